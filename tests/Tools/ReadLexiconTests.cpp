/*
 * Checks how one line of the lexicon becomes an entry of Latin words, an optional tag and a
 * Shavian spelling, or no entry at all. Each case is a line with the entry wanted from it, and all
 * go through the same parser.
 */
#include "tools/trie-builder/ReadLexicon.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

// An absent tag and an empty one are different results: "the" has no tag, while "adhd_" has the
// tag "".
TEST(ReadLexicon, ParsesWordsPhrasesAndTagsButNotRules) {
    struct Case {
        std::string line;
        // No value means that the line must be passed over, as with the rules that begin with "^"
        // or "$", the quoted line and the empty one.
        std::optional<ReadLexiconEntry> entry;
    };
    const std::vector<Case> cases = {
        {"the \U0001045E", ReadLexiconEntry{{"the"}, std::nullopt, "\U0001045E"}},
        {"read_VBD \U0001046E\U00010467\U0001045B",
         ReadLexiconEntry{{"read"}, "VBD", "\U0001046E\U00010467\U0001045B"}},
        {"a bit \U00010469 \U0001045A\U00010466\U00010451",
         ReadLexiconEntry{{"a", "bit"}, std::nullopt, "\U00010469 \U0001045A\U00010466\U00010451"}},
        // "'s" joins the word before it; a tab separates the addendum's columns.
        {"let 's \U00010464\U00010467\U00010451\U00010455",
         ReadLexiconEntry{{"let's"}, std::nullopt, "\U00010464\U00010467\U00010451\U00010455"}},
        {"Alisha\t\U00010469\U00010464", ReadLexiconEntry{{"Alisha"}, std::nullopt, "\U00010469\U00010464"}},
        // A bare "_" marks an acronym; the acrophony dot keeps one word joiner.
        {"adhd_ \u2E30\u2060\u2060\U00010469\U0001045B",
         ReadLexiconEntry{{"adhd"}, "", "\u2E30\u2060\U00010469\U0001045B"}},
        {"^multi \U00010465\U00010473", std::nullopt},
        {"$'s \U0001045F:", std::nullopt},
        {"'hz hz'", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ReadLexicon::parseLine(test.line), test.entry) << test.line;
    }
}

}  // namespace
}  // namespace velk
