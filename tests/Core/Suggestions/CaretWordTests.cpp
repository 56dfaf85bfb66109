/*
 * Feeds CaretWord::read the text before a caret and checks how it is divided into preceding text,
 * word and trailing marks, and what it asks a suggestion search on the way. A scripted search
 * stands in for the dictionary: its answers decide whether a trailing apostrophe or hyphen belongs
 * to the word, and its record shows the queries in order. The last two tests build CaretWord
 * values by hand, without read, to check which suggestion applies itself and what text replaces
 * the word. The reading tests run through tables of named cases, and the name is printed when a
 * case fails.
 */
#include "Core/Suggestions/CaretWord.hpp"

#include "Wordmend/ShavianCharacters.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

AutocompleteSuggestion suggestion(const std::string& text, bool isAutocomplete = false) {
    return AutocompleteSuggestion(text, std::nullopt, isAutocomplete, std::nullopt, false, false);
}

// A suggestion search with fixed answers that remembers what it was asked.
struct Suggestions {
    std::map<std::string, std::vector<AutocompleteSuggestion>> answers;
    std::vector<std::string> asked;

    // The function returned keeps a pointer to this object, so the object must outlive it and stay
    // where it is. A query is recorded before it is looked up, so one without an answer still
    // appears in asked and gets an empty list.
    CaretWord::Suggestions function() {
        return [this](const std::string& before) {
            asked.push_back(before);
            const auto found = answers.find(before);
            return found == answers.end() ? std::vector<AutocompleteSuggestion>{} : found->second;
        };
    }
};

// Reduces suggestions to their texts, in order, so that a comparison leaves out ids and flags.
std::vector<std::string> texts(const std::vector<AutocompleteSuggestion>& suggestions) {
    std::vector<std::string> result;
    for (const AutocompleteSuggestion& s : suggestions) {
        result.push_back(s.text());
    }
    return result;
}

// Each letter is one character but four bytes in UTF-8, so the three together count as 3 in the
// tests, where counting bytes would give 12.
const std::string kick = "\U00010452", ash = "\U00010468", tot = "\U00010451";

// The last field of CaretWord counts characters as a reader sees them, over the word and its
// trailing marks: 3 + 1 = 4 for wrd with a closing quote. Café written with a combining accent and
// followed by a quote is six code points but counts as 5.
TEST(CaretWord, ReadsTheWordAndThePunctuationAroundIt) {
    struct Case {
        const char* name;
        std::string before;
        std::optional<CaretWord> expected;  // suggestions are checked in the tests below
        std::vector<std::string> asked;
    };
    // Text rejected for its marks never reaches the search, hence the empty lists. "wrd-" does
    // reach it, as a hyphen may belong to a known spelling, and is rejected because the answer is
    // empty. An opening quote is kept in preceding but left out of the query.
    const Case cases[] = {
        {"empty text", "", std::nullopt, {}},
        {"after a space", "word ", std::nullopt, {}},
        {"only marks", "a \u201C)", std::nullopt, {}},
        {"a plain word", "the wrd", CaretWord{"wrd", "", "the ", {}, 3}, {"the wrd"}},
        {"a Shavian word",
         "a " + kick + ash + tot,
         CaretWord{kick + ash + tot, "", "a ", {}, 3},
         {"a " + kick + ash + tot}},
        {"after a line break", "one\nwrd", CaretWord{"wrd", "", "one\n", {}, 3}, {"one\nwrd"}},
        {"an opening quote stays in preceding",
         "say \u201Cwrd",
         CaretWord{"wrd", "", "say \u201C", {}, 3},
         {"say wrd"}},
        {"a comma leading the token", "one ,wrd", std::nullopt, {}},
        {"a comma inside the token", "one,wrd", std::nullopt, {}},
        {"a closing quote after the word", "the wrd\u201D", CaretWord{"wrd", "\u201D", "the ", {}, 4}, {"the wrd"}},
        {"a comma closes the word", "wrd,", CaretWord{"wrd", ",", "", {}, 4}, {"wrd"}},
        {"a per cent sign does not", "wrd%", std::nullopt, {}},
        {"an apostrophe inside", "I can't", CaretWord{"can't", "", "I ", {}, 5}, {"I can't"}},
        {"a full stop inside", "e.g", std::nullopt, {}},
        {"a hyphen after the word", "wrd-", std::nullopt, {"wrd-"}},
        {"a combining mark counts in its cluster",
         "cafe\u0301\u201D",
         CaretWord{"cafe\u0301", "\u201D", "", {}, 5},
         {"cafe\u0301"}},
        {"a closing mark with a text presentation selector",
         "wrd!\uFE0E",
         CaretWord{"wrd", "!\uFE0E", "", {}, 4},
         {"wrd"}},
    };
    for (const Case& c : cases) {
        Suggestions search;
        const std::optional<CaretWord> read =
            CaretWord::read(c.before, ShavianCharacters::isWordCharacter, search.function());
        EXPECT_EQ(read, c.expected) << c.name;
        // Comparing the whole list also catches a query made twice or in another order.
        EXPECT_EQ(search.asked, c.asked) << c.name;
    }
}

TEST(CaretWord, ATrailingApostropheJoinsTheWordOnlyWhenAnAutomaticSuggestionGoesOnWithIt) {
    struct Case {
        const char* name;
        std::string before;
        std::map<std::string, std::vector<AutocompleteSuggestion>> answers;
        std::optional<std::string> word;
        std::string trailing;
        std::vector<std::string> suggestions;
    };
    // In the third case the automatic answer for "the dogs'" is dog, which does not begin with
    // dogs', so the word falls back to dogs with the apostrophe trailing, and dog is put before
    // the word's own suggestion.
    const Case cases[] = {
        {"the spelling with the apostrophe is known",
         "the dogs'",
         {{"the dogs'", {suggestion("dogs'", true), suggestion("dog's")}}, {"the dogs", {suggestion("dogs")}}},
         "dogs'",
         "",
         {"dogs'", "dog's"}},
        {"and a closing quote after it",
         "the dogs'\u201D",
         {{"the dogs'", {suggestion("dogs'", true)}}},
         "dogs'",
         "\u201D",
         {"dogs'"}},
        {"an automatic suggestion not going on with the apostrophe",
         "the dogs'",
         {{"the dogs'", {suggestion("dog", true), suggestion("dogs'")}}, {"the dogs", {suggestion("dogs", true)}}},
         "dogs",
         "'",
         {"dog", "dogs"}},
        {"no automatic suggestion: the first is put before the word's own",
         "the dogs'",
         {{"the dogs'", {suggestion("dog's"), suggestion("dogs'")}}, {"the dogs", {suggestion("dogs")}}},
         "dogs",
         "'",
         {"dog's", "dogs"}},
        {"more than the apostrophe after the word: only the word's own",
         "the dogs'\u201D",
         {{"the dogs'", {suggestion("dog's")}}, {"the dogs", {suggestion("dogs")}}},
         "dogs",
         "'\u201D",
         {"dogs"}},
        {"a hyphen that a known spelling goes on with",
         "a well-",
         {{"a well-", {suggestion("well-known", true)}}},
         "well-",
         "",
         {"well-known"}},
        {"a known spelling with a mark that does not close after it",
         "the dogs'%",
         {{"the dogs'", {suggestion("dogs'", true)}}},
         std::nullopt,
         "",
         {}},
    };
    for (const Case& c : cases) {
        Suggestions search{c.answers, {}};
        const std::optional<CaretWord> read =
            CaretWord::read(c.before, ShavianCharacters::isWordCharacter, search.function());
        // An assertion that ends the test, because the checks below dereference both optionals.
        ASSERT_EQ(read.has_value(), c.word.has_value()) << c.name;
        if (!read) {
            continue;
        }
        EXPECT_EQ(read->word, *c.word) << c.name;
        EXPECT_EQ(read->trailing, c.trailing) << c.name;
        EXPECT_EQ(read->preceding, c.before.substr(0, c.before.size() - c.word->size() - c.trailing.size())) << c.name;
        EXPECT_EQ(texts(read->suggestions), c.suggestions) << c.name;
    }
}

TEST(CaretWord, AutoAppliedIsTheFirstAutomaticSuggestion) {
    CaretWord caretWord{"wrd", "", "", {suggestion("wed"), suggestion("word")}, 3};
    EXPECT_EQ(caretWord.autoApplied(), std::nullopt);
    // The first entry is not automatic and the third comes later, so the second is chosen.
    caretWord.suggestions = {suggestion("wed"), suggestion("word", true), suggestion("ward", true)};
    ASSERT_TRUE(caretWord.autoApplied());
    EXPECT_EQ(caretWord.autoApplied()->text(), "word");
    EXPECT_EQ(caretWord.autoApplied()->id(), caretWord.suggestions[1].id());
}

// The count covers the trailing marks, so they are deleted with the word and have to be put back:
// 4 characters go and word with its quote comes in. A suggestion already ending in the marks gets
// no second copy.
TEST(CaretWord, ReplacementKeepsTheTrailingMarksOnce) {
    const CaretWord caretWord{"wrd", "\u201D", "say \u201C", {}, 4};
    EXPECT_EQ(caretWord.replacement("word"), (WordReplacement{4, "word\u201D"}));
    EXPECT_EQ(caretWord.replacement("word\u201D"), (WordReplacement{4, "word\u201D"}));
    const CaretWord bare{"wrd", "", "", {}, 3};
    EXPECT_EQ(bare.replacement("word"), (WordReplacement{3, "word"}));
}

}  // namespace
}  // namespace velk
