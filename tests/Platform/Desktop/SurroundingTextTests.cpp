#include "Platform/Desktop/SurroundingText.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velk {
namespace {

using Range = SurroundingText::Range;
using Deletion = SurroundingText::Deletion;

// Every Shavian letter is one code point and two UTF-16 units.
const std::string peep = "𐑐𐑰𐑐";

TEST(SurroundingText, CodePointPositionsReadAsUTF16Ranges) {
    struct Case {
        const char* name;
        std::string text;
        unsigned cursor;
        unsigned anchor;
        Range selection;
    };
    const Case cases[] = {
        {"caret after Shavian letters", peep, 2, 2, {4, 0}},
        {"caret after Latin letters", "abc", 1, 1, {1, 0}},
        {"a selection made forwards", "a" + peep, 3, 1, {1, 4}},
        {"a selection made backwards", "a" + peep, 1, 3, {1, 4}},
        {"positions past the end read as the end", peep, 9, 9, {6, 0}},
        {"no text", "", 0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SurroundingText(c.text, c.cursor, c.anchor).selectedRange(), c.selection) << c.name;
    }
}

TEST(SurroundingText, TextOfARangeIsItsUnitsEvenWhenItCutsAPair) {
    const SurroundingText text("a" + peep, 4, 4);
    EXPECT_EQ(text.text({1, 2}), u"𐑐");
    EXPECT_EQ(text.text({0, 7}), u"a𐑐𐑰𐑐");
    EXPECT_EQ(text.text({2, 1}), std::u16string(1, u"𐑐"[1])) << "half of a pair";
    EXPECT_EQ(text.text({7, 0}), u"");
    EXPECT_EQ(text.text({6, 2}), std::nullopt) << "past the end";
    EXPECT_EQ(text.text({8, 0}), std::nullopt);
}

TEST(SurroundingText, ARangeIsDeletedInCodePointsAroundTheCaret) {
    struct Case {
        const char* name;
        unsigned cursor;
        unsigned anchor;
        Range range;
        std::optional<Deletion> deletion;
    };
    // "a𐑐𐑰𐑐b": units a=0, 𐑐=1-2, 𐑰=3-4, 𐑐=5-6, b=7.
    const Case cases[] = {
        {"the letter before the caret", 3, 3, {3, 2}, Deletion{-1, 1}},
        {"a word before the caret", 4, 4, {1, 6}, Deletion{-3, 3}},
        {"the selection with the letter before it, caret at its end", 3, 2, {1, 4}, Deletion{-2, 2}},
        {"the selection with the letter before it, caret at its start", 2, 3, {1, 4}, Deletion{-1, 2}},
        {"after the caret", 1, 1, {3, 2}, Deletion{1, 1}},
        {"an empty range at the caret", 3, 3, {5, 0}, Deletion{0, 0}},
        {"an empty range before the caret", 3, 3, {3, 0}, Deletion{-1, 0}},
        {"a range that starts inside a pair", 3, 3, {2, 3}, std::nullopt},
        {"a range that ends inside a pair", 3, 3, {1, 3}, std::nullopt},
        {"a range past the text", 3, 3, {7, 2}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SurroundingText("a" + peep + "b", c.cursor, c.anchor).deletion(c.range), c.deletion) << c.name;
    }
}

}  // namespace
}  // namespace velk
