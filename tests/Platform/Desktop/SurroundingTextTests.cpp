/*
 * Checks the conversion between a client's positions in its text and UTF-16 ranges. Clients count
 * either code points or UTF-16 units, and Shavian letters make the two differ, so the tables run
 * the same situations in both counts. Positions are read into a selection, ranges are read as
 * text, and a range is turned into a deletion relative to the caret.
 */
#include "Platform/Desktop/SurroundingText.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velk {
namespace {

using Range = SurroundingText::Range;
using Deletion = SurroundingText::Deletion;
constexpr TextCount gtk = TextCount::codePoints;
constexpr TextCount qt = TextCount::utf16Units;

// Every Shavian letter is one code point and two UTF-16 units.
const std::string peep = "𐑐𐑰𐑐";

TEST(SurroundingText, PositionsInTheClientsCountReadAsUTF16Ranges) {
    struct Case {
        const char* name;
        std::string text;
        unsigned cursor;
        unsigned anchor;
        TextCount count;
        Range selection;
    };
    // Two letters in code points are four units, so the caret at 2 reads as 4. For the selection
    // from 1 to 3 after the "a", the start is unit 1 and the length 4, whichever end the cursor is
    // at. Positions past the end are clamped, here to 6.
    const Case cases[] = {
        {"caret after Shavian letters", peep, 2, 2, gtk, {4, 0}},
        {"caret after Shavian letters, counted in units", peep, 4, 4, qt, {4, 0}},
        {"caret after Latin letters", "abc", 1, 1, gtk, {1, 0}},
        {"caret after Latin letters, counted in units", "abc", 1, 1, qt, {1, 0}},
        {"a selection made forwards", "a" + peep, 3, 1, gtk, {1, 4}},
        {"a selection made forwards, counted in units", "a" + peep, 5, 1, qt, {1, 4}},
        {"a selection made backwards", "a" + peep, 1, 3, gtk, {1, 4}},
        {"positions past the end read as the end", peep, 9, 9, gtk, {6, 0}},
        {"positions past the end read as the end, counted in units", peep, 9, 9, qt, {6, 0}},
        {"no text", "", 0, 0, gtk, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SurroundingText(c.text, c.cursor, c.anchor, c.count).selectedRange(), c.selection) << c.name;
    }
}

// Unlike the selection, this lookup does not clamp: a position past the end or between the two
// units of a pair gives no offset. Two code points into the text are 1 + 2 = 3 units.
TEST(SurroundingText, APositionFitsTheTextWhereItNamesAPlaceInIt) {
    struct Case {
        const char* name;
        std::size_t position;
        TextCount count;
        std::optional<std::size_t> unit;
    };
    // "a𐑐𐑰": units a=0, 𐑐=1-2, 𐑰=3-4.
    const Case cases[] = {
        {"the start", 0, gtk, 0},
        {"after a Shavian letter", 2, gtk, 3},
        {"the end", 3, gtk, 5},
        {"past the end", 4, gtk, std::nullopt},
        {"after a Shavian letter, counted in units", 3, qt, 3},
        {"inside a pair", 2, qt, std::nullopt},
        {"the end, counted in units", 5, qt, 5},
        {"past the end, counted in units", 6, qt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SurroundingText::unitOffset(u"a𐑐𐑰", c.position, c.count), c.unit) << c.name;
    }
}

// The text has 7 units. An empty range at 7 is still in the text, but one at 8 is not, and {6, 2}
// would end at 8. Cutting a pair is allowed here, unlike in a deletion.
TEST(SurroundingText, TextOfARangeIsItsUnitsEvenWhenItCutsAPair) {
    const SurroundingText text("a" + peep, 4, 4, gtk);
    EXPECT_EQ(text.text({1, 2}), u"𐑐");
    EXPECT_EQ(text.text({0, 7}), u"a𐑐𐑰𐑐");
    EXPECT_EQ(text.text({2, 1}), std::u16string(1, u"𐑐"[1])) << "half of a pair";
    EXPECT_EQ(text.text({7, 0}), u"");
    EXPECT_EQ(text.text({6, 2}), std::nullopt) << "past the end";
    EXPECT_EQ(text.text({8, 0}), std::nullopt);
}

// A deletion is an offset from the cursor and a length, both in the client's count. With the
// cursor at code point 3, the range {3, 2} starts at code point 2, so the result is {-1, 1}; in
// units it is 3 - 5 = -2 with length 2. The anchor plays no part: the same range gives -2 or -1
// depending on which end of the selection the cursor is at. A range that cuts a pair is refused in
// both counts.
TEST(SurroundingText, ARangeIsDeletedAroundTheCaretInTheClientsCount) {
    struct Case {
        const char* name;
        unsigned cursor;
        unsigned anchor;
        TextCount count;
        Range range;
        std::optional<Deletion> deletion;
    };
    // "a𐑐𐑰𐑐b": units a=0, 𐑐=1-2, 𐑰=3-4, 𐑐=5-6, b=7.
    const Case cases[] = {
        {"the letter before the caret", 3, 3, gtk, {3, 2}, Deletion{-1, 1}},
        {"the letter before the caret, counted in units", 5, 5, qt, {3, 2}, Deletion{-2, 2}},
        {"a word before the caret", 4, 4, gtk, {1, 6}, Deletion{-3, 3}},
        {"a word before the caret, counted in units", 7, 7, qt, {1, 6}, Deletion{-6, 6}},
        {"the selection with the letter before it, caret at its end", 3, 2, gtk, {1, 4}, Deletion{-2, 2}},
        {"the selection with the letter before it, caret at its start", 2, 3, gtk, {1, 4}, Deletion{-1, 2}},
        {"the selection with the letter before it, counted in units", 5, 3, qt, {1, 4}, Deletion{-4, 4}},
        {"after the caret", 1, 1, gtk, {3, 2}, Deletion{1, 1}},
        {"after the caret, counted in units", 1, 1, qt, {3, 2}, Deletion{2, 2}},
        {"an empty range at the caret", 3, 3, gtk, {5, 0}, Deletion{0, 0}},
        {"an empty range before the caret", 3, 3, gtk, {3, 0}, Deletion{-1, 0}},
        {"a range that starts inside a pair", 3, 3, gtk, {2, 3}, std::nullopt},
        {"a range that ends inside a pair", 3, 3, gtk, {1, 3}, std::nullopt},
        {"a range that ends inside a pair, counted in units", 5, 5, qt, {1, 3}, std::nullopt},
        {"a range past the text", 3, 3, gtk, {7, 2}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SurroundingText("a" + peep + "b", c.cursor, c.anchor, c.count).deletion(c.range), c.deletion)
            << c.name;
    }
}

}  // namespace
}  // namespace velk
