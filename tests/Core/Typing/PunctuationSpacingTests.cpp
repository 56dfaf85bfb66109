/*
 * Checks that a punctuation mark typed right after an automatically added completion space takes
 * the place of that space. Marking a completion stores its word in process-wide state, and the
 * next check compares it with the text before the caret, deletes the space if word, space and mark
 * all fit, and forgets the word either way. Each test therefore clears the state at both ends and
 * follows the order mark, check, insert.
 */
#include "Core/Typing/PunctuationSpacing.hpp"

#include "support/InMemoryTextInputContext.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velk {
namespace {

// The remembered word is process-wide: every test starts and ends without one.
struct NoRememberedWord {
    NoRememberedWord() { PunctuationSpacing::resetState(); }
    ~NoRememberedWord() { PunctuationSpacing::resetState(); }
};

// A keystroke as the key engine types it: the spacing check, then the insertion.
bool type(InMemoryTextInputContext& context, const std::string& text) {
    // The check must run while the space is still the last character; once the mark is inserted,
    // the space is no longer at the caret.
    const bool deleted = PunctuationSpacing::checkAndDeleteSpaceBeforePunctuation(text, context);
    context.insertText(text);
    return deleted;
}

const std::string kick = "\U00010452", ash = "\U00010468", tot = "\U00010451";

TEST(PunctuationSpacing, AMarkTypedRightAfterACompletionSpaceTakesItsPlace) {
    struct Case {
        const char* name;
        std::optional<std::string> remembered;
        std::string before;
        std::string typed;
        std::string expected;
    };
    // The remembered word must be followed by exactly one space at the caret. The typed text must
    // be a single mark: "..." as one text keeps the space.
    const Case cases[] = {
        {"comma", "the", "the ", ",", "the,"},
        {"full stop after a Shavian word", kick + ash + tot, "a " + kick + ash + tot + " ", ".",
         "a " + kick + ash + tot + "."},
        {"ellipsis character", "the", "the ", "\u2026", "the\u2026"},
        {"interrobang", "the", "the ", "\u203D", "the\u203D"},
        {"question mark", "the", "the ", "?", "the?"},
        {"three full stops in one text", "the", "the ", "...", "the ..."},
        {"letter", "the", "the ", "a", "the a"},
        {"dash is no space-eating mark", "the", "the ", "-", "the -"},
        {"nothing remembered", std::nullopt, "the ", ",", "the ,"},
        {"another word before the space", "then", "the ", ",", "the ,"},
        {"two spaces after the word", "the", "the  ", ",", "the  ,"},
        {"space already gone", "the", "the", ",", "the,"},
    };
    for (const Case& c : cases) {
        const NoRememberedWord clean;
        if (c.remembered) {
            PunctuationSpacing::markCompletionSpaceInserted(*c.remembered);
        }
        InMemoryTextInputContext context(c.before);
        const bool deleted = type(context, c.typed);
        EXPECT_EQ(context.before(), c.expected) << c.name;
        // A deleted space shows as one missing byte: "the " and "," are 5 bytes together, "the,"
        // is 4, so true is expected.
        EXPECT_EQ(deleted, c.expected.size() < c.before.size() + c.typed.size()) << c.name;
    }
}

TEST(PunctuationSpacing, TheWordLivesForExactlyOneKeystroke) {
    const NoRememberedWord clean;
    PunctuationSpacing::markCompletionSpaceInserted("the");
    InMemoryTextInputContext context("the ");
    EXPECT_FALSE(type(context, "a"));
    // The letter has already used the word up, so this comma has nothing to match.
    EXPECT_FALSE(type(context, ","));
    EXPECT_EQ(context.before(), "the a,");

    // A comma that found the space still uses the word up.
    PunctuationSpacing::markCompletionSpaceInserted("the");
    context.setText("the ");
    EXPECT_TRUE(type(context, ","));
    // The same text is set again without marking a completion, so the space now counts as an
    // ordinary one and stays.
    context.setText("the ");
    EXPECT_FALSE(type(context, ","));
}

TEST(PunctuationSpacing, ResetAndAnAbsentTextForgetTheWord) {
    const NoRememberedWord clean;
    InMemoryTextInputContext context("the ");

    PunctuationSpacing::markCompletionSpaceInserted("the");
    PunctuationSpacing::resetState();
    EXPECT_FALSE(type(context, ","));

    PunctuationSpacing::markCompletionSpaceInserted("the");
    context.setText("the ");
    context.setReportsText(false);
    EXPECT_FALSE(PunctuationSpacing::checkAndDeleteSpaceBeforePunctuation(",", context));
    context.setReportsText(true);
    // The check without text already consumed the word, so reporting the text again does not
    // revive it.
    EXPECT_FALSE(PunctuationSpacing::checkAndDeleteSpaceBeforePunctuation(",", context));
    EXPECT_EQ(context.count(InMemoryTextInputContext::Edit::Kind::deleteBackward), 0u);
}

}  // namespace
}  // namespace velk
