#include "Core/Typing/CurrentWordSpan.hpp"

#include "Platform/Foundation/Text.hpp"
#include "Wordmend/ShavianCharacters.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

const CurrentWordSpan::WordCharacterTest shavianWords = [](char32_t c) {
    return ShavianCharacters::isWordCharacter(c);
};

TEST(CurrentWordSpan, LocatesTheWordEndingAtTheCaret) {
    struct Case {
        const char* before;
        std::optional<CurrentWordSpan> span;
    };
    const Case cases[] = {
        {"\U0001045E \U00010452\U00010468\U00010451", CurrentWordSpan{"\U00010452\U00010468\U00010451", 3}},
        {"\U00010452\U00010468\U00010451 ", std::nullopt},
        {"", std::nullopt},
        // The namer dot belongs to the word; an apostrophe inside it too.
        {"\u00B7\U00010461\U0001046A\U0001046F", CurrentWordSpan{"\u00B7\U00010461\U0001046A\U0001046F", 4}},
        {"I can't", CurrentWordSpan{"can't", 5}},
        // A cluster of two scalars counts once.
        {"cafe\u0301", CurrentWordSpan{"cafe\u0301", 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CurrentWordSpan::locate(c.before, shavianWords), c.span) << c.before;
        EXPECT_EQ(CurrentWordSpan::atCaret(c.before, shavianWords), c.span.value_or(CurrentWordSpan{"", 0}))
            << c.before;
    }
}

TEST(CurrentWordSpan, UsesTheCallersWordCharacters) {
    const auto asciiLetters = [](char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    EXPECT_EQ(CurrentWordSpan::locate("ab12cd", asciiLetters), (CurrentWordSpan{"cd", 2}));
    EXPECT_EQ(CurrentWordSpan::locate("ab12", asciiLetters), std::nullopt);
}

TEST(CurrentWordSpan, CountsTheClustersOfATailTakenByItself) {
    const std::string text = "a\U0001F44D\U0001F3FDb";  // a, thumbs up with a skin tone, b
    EXPECT_EQ(CurrentWordSpan::clusterCountOfLast(0, text), 0u);
    EXPECT_EQ(CurrentWordSpan::clusterCountOfLast(3, text), 2u);
    // The tail starts inside the emoji: the lone modifier is a cluster of its own.
    EXPECT_EQ(CurrentWordSpan::clusterCountOfLast(2, text), 2u);
    EXPECT_EQ(CurrentWordSpan::clusterCountOfLast(10, text), text::graphemeCount(text));
}

TEST(CurrentWordSpan, ReplacementDeletesTheWordsClusters) {
    const CurrentWordSpan span{"\U00010452\U00010468\U00010451", 3};
    EXPECT_EQ(span.replacement("\U00010452\U00010468\U00010451\U0001045F"),
              (WordReplacement{3, "\U00010452\U00010468\U00010451\U0001045F"}));
}

}  // namespace
}  // namespace velk
