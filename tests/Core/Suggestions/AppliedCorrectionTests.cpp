/*
 * Checks the record made when an automatic correction replaces the word at the caret. It is built
 * from the caret word, whose suggestions include the correction, and from the text typed after it,
 * and it holds both the text put in and the text that it replaced.
 */
#include "Core/Suggestions/AppliedCorrection.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velk {
namespace {

AutocompleteSuggestion suggestion(const std::string& text, bool isAutocomplete) {
    return AutocompleteSuggestion(text, std::nullopt, isAutocomplete, std::nullopt, false, false);
}

TEST(AppliedCorrection, RecordsWhatTheAutomaticCorrectionInsertedAndReplaced) {
    struct Case {
        const char* name;
        std::string trailing;
        std::string correction;
        std::string typedAfter;
        std::string inserted;
        std::string replaced;
    };
    // Inserted is the correction, the trailing text and the text typed after; replaced is the same
    // with the typed word. In the last row the correction already ends with the quote, so the
    // quote is not added twice.
    const Case cases[] = {
        {"for the backspace-undo step", "", "word", "", "word", "wrd"},
        {"for the take-back offer", "", "word", " ", "word ", "wrd "},
        {"with a closing quote", "\u201D", "word", " ", "word\u201D ", "wrd\u201D "},
        {"a correction already ending with the quote", "\u201D", "word\u201D", " ", "word\u201D ", "wrd\u201D "},
    };
    for (const Case& c : cases) {
        // "ward" comes first but is not automatic, so taking the first suggestion would fail.
        const CaretWord caretWord{
            "wrd", c.trailing, "the ", {suggestion("ward", false), suggestion(c.correction, true)}, 4};
        EXPECT_EQ(AppliedCorrection::of(caretWord, c.typedAfter),
                  (AppliedCorrection{"wrd", c.correction, c.inserted, c.replaced}))
            << c.name;
    }
}

TEST(AppliedCorrection, NoneWithoutAnAutomaticSuggestion) {
    const CaretWord caretWord{"wrd", "", "", {suggestion("word", false)}, 3};
    EXPECT_EQ(AppliedCorrection::of(caretWord, " "), std::nullopt);
}

}  // namespace
}  // namespace velk
