#include "Core/Typing/GraphemeCursorOffset.hpp"

#include "support/InMemoryTextInputContext.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velk {
namespace {

TEST(GraphemeCursorOffset, CountsTheUTF16UnitsOfTheClustersCrossed) {
    struct Case {
        std::ptrdiff_t clusters;
        std::optional<std::string_view> before;
        std::optional<std::string_view> after;
        std::ptrdiff_t offset;
    };
    const Case cases[] = {
        {0, "abc", "def", 0},
        // Every Shavian letter is two units.
        {-2, "\U00010452\U00010468\U00010451", std::nullopt, -4},
        // A Latin letter and an emoji with a skin tone: 1 + 4.
        {-2, "a\U0001F44D\U0001F3FD", std::nullopt, -5},
        {2, std::nullopt, "e\u0301\U00010451x", 4},
        // The walk stops at either end of the text.
        {5, std::nullopt, "abc", 3},
        {-3, "\U00010451", std::nullopt, -2},
        {3, "abc", std::nullopt, 0},
        {-1, std::nullopt, "abc", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GraphemeCursorOffset::utf16Offset(c.clusters, c.before, c.after), c.offset)
            << c.clusters << " clusters";
    }
}

TEST(GraphemeCursorOffset, MovesACaretByWholeClusters) {
    InMemoryTextInputContext context("\U00010450a\U0001F44D\U0001F3FD", "e\u0301\U00010451");
    context.adjustTextPosition(GraphemeCursorOffset::utf16Offset(-2, context.documentContextBeforeInput(),
                                                                 context.documentContextAfterInput()));
    EXPECT_EQ(context.before(), "\U00010450");
    context.adjustTextPosition(GraphemeCursorOffset::utf16Offset(3, context.documentContextBeforeInput(),
                                                                 context.documentContextAfterInput()));
    EXPECT_EQ(context.before(), "\U00010450a\U0001F44D\U0001F3FDe\u0301");
    EXPECT_EQ(context.after(), "\U00010451");
    // One unit short of a whole letter would split its surrogate pair.
    EXPECT_THROW(context.adjustTextPosition(1), std::out_of_range);
}

}  // namespace
}  // namespace velk
