/*
 * Applies replacements through a context that keeps its text in memory and logs each deletion and
 * insertion. The checks compare the resulting text and, where the way there matters, the log.
 * Apply is tested with plain text, with a selection and with a text that is not reported;
 * replaceCurrentWord and the replacement of one character follow, and last what a kind of field
 * allows.
 */
#include "Core/Typing/TextInputContext.hpp"

#include "support/InMemoryTextInputContext.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace velk {
namespace {

using Edit = InMemoryTextInputContext::Edit;

// Each letter is one scalar above U+FFFF, so two UTF-16 units and four UTF-8 bytes. A count in
// bytes or units would not match the deletions expected below.
const std::string kick = "\U00010452", ash = "\U00010468", tot = "\U00010451", zoo = "\U0001045F";

TEST(TextInputContext, ApplyEditsOnlyWhenTheTextDiffersFromTheResult) {
    struct Case {
        const char* name;
        std::string before;
        // The count of letters to take from before the caret, then the text to insert. In
        // "replaces a word" two deletions leave "the " and one insertion adds all four letters,
        // even though the first two were already there.
        WordReplacement replacement;
        std::string expected;
        std::vector<Edit> edits;
    };
    const Case cases[] = {
        {"word already equals the suggestion",
         "a " + kick + ash + tot,
         {3, kick + ash + tot},
         "a " + kick + ash + tot,
         {}},
        {"deletes two letters and still inserts the empty text",
         kick + ash + tot,
         {2, ""},
         kick,
         {{Edit::Kind::deleteBackward, ""}, {Edit::Kind::deleteBackward, ""}, {Edit::Kind::insertText, ""}}},
        {"replaces a word",
         "the " + kick + ash,
         {2, kick + ash + tot + zoo},
         "the " + kick + ash + tot + zoo,
         {{Edit::Kind::deleteBackward, ""},
          {Edit::Kind::deleteBackward, ""},
          {Edit::Kind::insertText, kick + ash + tot + zoo}}},
        {"a precomposed letter is not its decomposed form",
         "caf\u00E9",
         {4, "cafe\u0301"},
         "cafe\u0301",
         {{Edit::Kind::deleteBackward, ""},
          {Edit::Kind::deleteBackward, ""},
          {Edit::Kind::deleteBackward, ""},
          {Edit::Kind::deleteBackward, ""},
          {Edit::Kind::insertText, "cafe\u0301"}}},
    };
    for (const Case& c : cases) {
        InMemoryTextInputContext context(c.before);
        context.apply(c.replacement);
        EXPECT_EQ(context.before(), c.expected) << c.name;
        // Deleting a word and typing it again would leave the same text, so only the log proves
        // that the first case makes no edit.
        EXPECT_EQ(context.edits(), c.edits) << c.name;
    }
}

TEST(TextInputContext, ApplyLeavesTheWordAndTheSelectionAloneWhileTextIsSelected) {
    // Deleting backward would take the selection first, so the word would lose its last letters to
    // the selection's place and the selected text would go with it.
    struct Case {
        const char* name;
        std::function<void(TextInputContext&)> edit;
    };
    const Case cases[] = {
        {"a replacement of the word",
         [](TextInputContext& c) {
             c.apply({2, kick + ash + tot});
         }},
        {"a replacement that only deletes",
         [](TextInputContext& c) {
             c.apply({1, ""});
         }},
        {"the current word", [](TextInputContext& c) { c.replaceCurrentWord(kick + ash + tot); }},
    };
    for (const Case& c : cases) {
        InMemoryTextInputContext context;
        context.setText("the " + kick + ash, zoo + zoo, " after");
        // Without a selection each of these edits would change the text, so the unchanged result
        // is due to the selection alone.
        c.edit(context);
        EXPECT_EQ(context.text(), "the " + kick + ash + zoo + zoo + " after") << c.name;
        EXPECT_EQ(context.selected(), zoo + zoo) << c.name;
        EXPECT_TRUE(context.edits().empty()) << c.name;
    }
}

TEST(TextInputContext, ApplyReadsAnAbsentTextAsEmpty) {
    InMemoryTextInputContext context;
    context.setReportsText(false);
    context.apply({0, ""});
    EXPECT_TRUE(context.edits().empty());
    // An empty insert already matched the empty text; a letter differs from it, so one insertion
    // follows, with no deletion.
    context.apply({0, kick});
    EXPECT_EQ(context.edits(), (std::vector<Edit>{{Edit::Kind::insertText, kick}}));
}

TEST(TextInputContext, ReplaceCurrentWordReplacesTheWordBeforeTheCaret) {
    struct Case {
        std::string before;
        std::string expected;
        // Shows where the word starts: the apostrophe in "can't" and a leading U+00B7 belong to
        // it, giving 5 and 3 deletions, while a space or an opening parenthesis stays outside.
        std::size_t deletions;
    };
    const std::string word = kick + ash + tot;
    const Case cases[] = {
        {"the " + kick + ash, "the " + word, 2},
        {"the ", "the " + word, 0},
        {"", word, 0},
        {"I can't", "I " + word, 5},
        {"\u00B7" + kick + ash, word, 3},
        {"(" + kick, "(" + word, 1},
    };
    for (const Case& c : cases) {
        // The text after the caret follows without a space and still must not be taken into the
        // word.
        InMemoryTextInputContext context(c.before, "after");
        context.replaceCurrentWord(word);
        EXPECT_EQ(context.text(), c.expected + "after") << c.before;
        EXPECT_EQ(context.count(Edit::Kind::deleteBackward), c.deletions) << c.before;
    }
}

TEST(TextInputContext, ReplacesTheCharacterBeforeTheCaretByDeletingAndInserting) {
    // A context that keeps the default replacement.
    struct DefaultReplacement : InMemoryTextInputContext {
        using InMemoryTextInputContext::InMemoryTextInputContext;
        void replaceCharacterBeforeInput(std::string_view text) override {
            // The qualified call runs the base version itself, whatever a class in between
            // overrides. Without the qualifier this function would call itself without end.
            TextInputContext::replaceCharacterBeforeInput(text);
        }
    };
    DefaultReplacement context(kick + "\U00010469");
    context.replaceCharacterBeforeInput("\U0001047C");
    EXPECT_EQ(context.before(), kick + "\U0001047C");
    EXPECT_EQ(context.edits(),
              (std::vector<Edit>{{Edit::Kind::deleteBackward, ""}, {Edit::Kind::insertText, "\U0001047C"}}));
}

TEST(TextInputContext, TheKindOfFieldSaysWhetherTextIsVerbatimAndCompletionsAreOffered) {
    struct Case {
        KeyboardType type;
        bool verbatim;
        bool completions;
    };
    // Web search is neither verbatim nor offers completions, so one answer cannot be derived from
    // the other.
    const Case cases[] = {
        {KeyboardType::defaultType, false, true},  {KeyboardType::url, true, false},
        {KeyboardType::emailAddress, true, false}, {KeyboardType::webSearch, false, false},
        {KeyboardType::other, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(takesVerbatimText(c.type), c.verbatim) << static_cast<int>(c.type);
        EXPECT_EQ(offersCompletions(c.type), c.completions) << static_cast<int>(c.type);
    }
}

}  // namespace
}  // namespace velk
