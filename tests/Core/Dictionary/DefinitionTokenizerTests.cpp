/*
 * Checks how definition text becomes tokens: it is split at white space, and each word keeps its
 * display text unchanged beside a bare key for lookup. The key is absent when nothing is left to
 * look up.
 */
#include "Core/Dictionary/DefinitionTokenizer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

using Tokens = std::vector<DefinitionToken>;

TEST(DefinitionTokenizer, SplitsAtWhiteSpace) {
    EXPECT_EQ(DefinitionTokenizer::tokenize("make  sense\n"), (Tokens{{"make", "make"}, {"sense", "sense"}}));
    // Unicode spaces such as U+2003 and U+2028 split words too, and white space at the ends or in
    // runs yields no empty tokens.
    EXPECT_EQ(DefinitionTokenizer::tokenize("\ta\u2003b\u2028c "), (Tokens{{"a", "a"}, {"b", "b"}, {"c", "c"}}));
    EXPECT_EQ(DefinitionTokenizer::tokenize(""), Tokens{});
    EXPECT_EQ(DefinitionTokenizer::tokenize(" \n\t "), Tokens{});
}

TEST(DefinitionTokenizer, GivesEachWordItsBareLookupKey) {
    // Outer punctuation goes first, then one leading U+00B7 dot. That order explains the pair of
    // rows with brackets: in the first the bracket goes and then the dot, while in the second the
    // dot shields the opening bracket and only the closing one is stripped. Marks inside a word
    // stay, but soft hyphens (U+00AD) are dropped.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"word,", "word"},
        {"(word).", "word"},
        {"don't", "don't"},
        {"well-known;", "well-known"},
        {"\u2018quoted\u2019", "quoted"},
        {"\"said\u201D", "said"},
        {"dic\u00ADtion\u00ADary", "dictionary"},
        {"(\u00B7\U00010461\U00010470\U0001046F)", "\U00010461\U00010470\U0001046F"},
        {"\u00B7(\U00010461\U00010470\U0001046F)", "(\U00010461\U00010470\U0001046F"},  // no stripping after the dot
        {"\u00B7\u00B7name", "\u00B7name"},
        {"-", std::nullopt},
        {"...", std::nullopt},
        {"&", std::nullopt},
        {"\u00B7", std::nullopt},
        {"\u2014", std::nullopt},
        {"50%", "50"},
        {"(e\u0301)", "e\u0301"},
        {"'\u0301x", "'\u0301x"},  // an apostrophe with a combining mark is another character
        {"Word", "Word"},
    };
    for (const auto& [word, key] : cases) {
        const Tokens tokens = DefinitionTokenizer::tokenize(word);
        ASSERT_EQ(tokens.size(), 1U) << word;
        EXPECT_EQ(tokens[0].display, word);
        EXPECT_EQ(tokens[0].lookupKey, key) << word;
    }
}

TEST(DefinitionTokenizer, TokensAreEqualByDisplayAndKey) {
    EXPECT_EQ((DefinitionToken{"-", std::nullopt}), (DefinitionToken{"-", std::nullopt}));
    // An absent key and an empty key are different values.
    EXPECT_NE((DefinitionToken{"-", std::nullopt}), (DefinitionToken{"-", ""}));
    EXPECT_NE((DefinitionToken{"a,", "a"}), (DefinitionToken{"a.", "a"}));
}

}  // namespace
}  // namespace velk
