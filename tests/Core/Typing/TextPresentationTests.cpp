#include "Core/Typing/TextPresentation.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(TextPresentation, AsksForTextFormOfALoneCharacterThatIsNotAnEmojiByDefault) {
    struct Case {
        const char* text;
        const char* typed;
    };
    const Case cases[] = {
        {"\u2764", "\u2764\uFE0E"},  // heavy black heart
        {"\u00A9", "\u00A9\uFE0E"},  // copyright sign
        {"A", "A"},
        {"#", "#"},  // an emoji scalar, but ASCII
        {"7", "7"},
        {"\U0001F600", "\U0001F600"},  // drawn as an emoji by default
        {"\U00010450", "\U00010450"},
        {"\u2764\u2764", "\u2764\u2764"},  // two scalars
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextPresentation::typed(c.text), c.typed) << c.text;
    }
}

}  // namespace
}  // namespace velk
