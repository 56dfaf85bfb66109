/*
 * Exercises replacing the word at the caret: committing a chosen suggestion, applying an automatic
 * correction at the space key, and taking one back. caretWord reads the word from an in-memory
 * text context and attaches the corrections on offer; WordCommit then edits the context and can
 * leave an application or a rejection in AutoCorrectionRevert. That memory outlives each call, so
 * the outcome for the same text depends on what went before: wrd is corrected at first, kept when
 * retyped, and may be corrected again later. The last test runs the same calls as steps recorded
 * in BackspaceUndo.
 */
#include "Core/Suggestions/WordCommit.hpp"

#include "Core/Suggestions/AutoApplyConfidence.hpp"
#include "Core/Suggestions/AutoCorrectionRevert.hpp"
#include "Core/Typing/BackspaceUndo.hpp"
#include "Core/Typing/PunctuationSpacing.hpp"
#include "Wordmend/ShavianCharacters.hpp"
#include "support/InMemoryTextInputContext.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using Edit = InMemoryTextInputContext::Edit;

// The memories the word commit changes are process-wide: every test starts and ends with them empty.
struct CleanMemories {
    CleanMemories() { clear(); }
    ~CleanMemories() { clear(); }
    static void clear() {
        // A rejection clears any application, and reset clears the rejection.
        AutoCorrectionRevert::recordRejection({}, {});
        // Has to follow recordRejection: the other way round, the empty rejection would stay on
        // record.
        AutoCorrectionRevert::reset();
        PunctuationSpacing::resetState();
        BackspaceUndo::resetState();
    }
};

AutocompleteSuggestion suggestion(const std::string& text, bool isAutocomplete = false) {
    return AutocompleteSuggestion(text, std::nullopt, isAutocomplete, std::nullopt, false, false);
}

// The caret word of the context, with suggestions that offer each correction automatically when the
// confidence rule allows it for the typed word.
std::optional<CaretWord> caretWord(const InMemoryTextInputContext& context,
                                   const std::vector<SpellingCorrection>& corrections) {
    // With no space, find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is taken
    // as the typed word.
    return CaretWord::read(context.before(), ShavianCharacters::isWordCharacter, [&](const std::string& before) {
        // The tests' words stand after a space or at the start.
        const std::string typed = before.substr(before.find_last_of(' ') + 1);
        const int signals = AutoApplyConfidence::deliberateSignals(typed, false);
        std::vector<AutocompleteSuggestion> offered;
        for (const SpellingCorrection& correction : corrections) {
            offered.push_back(
                suggestion(correction.word, AutoApplyConfidence::appliesAutomatically(correction, signals)));
        }
        return offered;
    });
}

// The space key as the key engine handles it: the automatic correction, then the space.
bool typeSpaceWithCorrection(InMemoryTextInputContext& context, const CaretWord& word) {
    // The correction goes first because the word must still stand at the caret. A true result does
    // not mean the text changed: it is also true when a refused correction leaves wrd as typed.
    const bool carried = WordCommit::applyCorrection(context, word);
    context.insertText(" ");
    return carried;
}

const SpellingCorrection sure{"word", 1, 0, -3.0};      // one substitution: applied whatever its score
const SpellingCorrection doubtful{"world", 2, 0, 1.0};  // an extra substitution without the score for it
const std::string kick = "\U00010452", ash = "\U00010468", tot = "\U00010451";

TEST(WordCommit, CommittingASuggestionReplacesTheWordAndAddsOneSpace) {
    const CleanMemories clean;
    struct Case {
        const char* name;
        std::string before;
        std::string chosen;
        bool withCaretWord;
        std::string expected;
    };
    // In the quote rows the caret stands behind the closing quote, which has to survive the
    // replacement exactly once, whether or not the suggestion brings its own. The last two rows
    // have no word to replace, so the suggestion is simply inserted.
    const Case cases[] = {
        {"completes the caret word", "the wr", "word", true, "the word "},
        {"a Shavian word", "a " + kick + ash, kick + ash + tot, true, "a " + kick + ash + tot + " "},
        {"keeps a closing quote after the word", "say \u201Cwrd\u201D", "word", true, "say \u201Cword\u201D "},
        {"does not repeat a closing quote the suggestion ends with", "say \u201Cwrd\u201D", "word\u201D", true,
         "say \u201Cword\u201D "},
        {"without a caret word replaces the current word", "the wr", "word", false, "the word "},
        {"after a space still one space", "the ", "word", false, "the word "},
        {"into an empty field", "", "word", false, "word "},
    };
    for (const Case& c : cases) {
        InMemoryTextInputContext context(c.before);
        const std::optional<CaretWord> word = c.withCaretWord ? caretWord(context, {}) : std::nullopt;
        ASSERT_EQ(word.has_value(), c.withCaretWord) << c.name;
        WordCommit::commitSuggestion(context, c.chosen, word);
        EXPECT_EQ(context.before(), c.expected) << c.name;
        // The space must come as an edit of its own, after the word, not as part of the inserted
        // suggestion.
        EXPECT_EQ(context.edits().back(), (Edit{Edit::Kind::insertText, " "})) << c.name;
    }
}

TEST(WordCommit, AMarkTypedRightAfterACommittedSuggestionTakesItsSpace) {
    const CleanMemories clean;
    const auto type = [](InMemoryTextInputContext& context, const std::string& text) {
        (void)PunctuationSpacing::checkAndDeleteSpaceBeforePunctuation(text, context);
        context.insertText(text);
    };
    InMemoryTextInputContext context("say \u201Cwrd\u201D");
    WordCommit::commitSuggestion(context, "word", caretWord(context, {}));
    type(context, ",");
    EXPECT_EQ(context.before(), "say \u201Cword\u201D,");

    context.setText("the wr");
    WordCommit::commitSuggestion(context, "word", caretWord(context, {}));
    // The letter gives up the claim on the space: the comma after it leaves the one between "word"
    // and "a" in place.
    type(context, "a");
    type(context, ",");
    EXPECT_EQ(context.before(), "the word a,");
}

TEST(WordCommit, AConfidentCorrectionIsAppliedAndADoubtfulOneIsNot) {
    const CleanMemories clean;
    struct Case {
        const char* name;
        std::string before;
        SpellingCorrection correction;
        bool carried;
        std::string expected;
    };
    // The hyphen rows differ in score alone: 2.0 is turned down and 4.7 passes, so the limit lies
    // between them, while without the hyphen sure passes even at -3.0.
    const Case cases[] = {
        {"a sure correction", "the wrd", sure, true, "the word "},
        {"with its closing quote kept", "the wrd\u201D", sure, true, "the word\u201D "},
        {"a doubtful correction", "the wrd", doubtful, false, "the wrd "},
        // The hyphen is a sign the word was meant: one substitution now needs the score for it.
        {"a deliberate spelling", "the wr-d", SpellingCorrection{"word", 1, 0, 2.0}, false, "the wr-d "},
        {"a deliberate spelling, clearly wrong", "the wr-d", SpellingCorrection{"word", 1, 0, 4.7}, true, "the word "},
    };
    for (const Case& c : cases) {
        // Needed between rows: with the first row's application still on record, wrd after the
        // same "the " would count as retyped and be kept.
        CleanMemories::clear();
        InMemoryTextInputContext context(c.before);
        const std::optional<CaretWord> word = caretWord(context, {c.correction});
        ASSERT_TRUE(word) << c.name;
        EXPECT_EQ(typeSpaceWithCorrection(context, *word), c.carried) << c.name;
        EXPECT_EQ(AutoCorrectionRevert::hasApplied(), c.carried) << c.name;
        EXPECT_EQ(context.before(), c.expected) << c.name;
    }
}

TEST(WordCommit, ATakenBackCorrectionIsNotAppliedToTheSameWordAgain) {
    const CleanMemories clean;
    InMemoryTextInputContext context("the wrd");
    const std::optional<CaretWord> word = caretWord(context, {sure});
    typeSpaceWithCorrection(context, *word);
    ASSERT_EQ(context.before(), "the word ");

    // The second argument is the text typed since the correction. "word" plus " " must stand
    // before the caret, and the space is there again after wrd.
    WordCommit::takeBack(context, *AppliedCorrection::of(*word, " "));
    EXPECT_EQ(context.before(), "the wrd ");
    EXPECT_FALSE(AutoCorrectionRevert::hasApplied());

    // Typed again, the word keeps its spelling; the rejection is used up by that.
    context.setText("the wrd");
    // True although wrd stays: the rejection settles this space and is spent, so the identical
    // input below gets corrected again.
    EXPECT_TRUE(typeSpaceWithCorrection(context, *caretWord(context, {sure})));
    EXPECT_EQ(context.before(), "the wrd ");
    context.setText("the wrd");
    EXPECT_TRUE(typeSpaceWithCorrection(context, *caretWord(context, {sure})));
    EXPECT_EQ(context.before(), "the word ");
}

TEST(WordCommit, TakeBackDoesNothingOnceTheTextMovedOn) {
    const CleanMemories clean;
    InMemoryTextInputContext context("the wrd");
    const std::optional<CaretWord> word = caretWord(context, {sure});
    typeSpaceWithCorrection(context, *word);
    context.insertText("a");
    context.clearEdits();
    // Expects "word " before the caret but finds "word a", so it neither edits nor drops the
    // recorded application.
    WordCommit::takeBack(context, *AppliedCorrection::of(*word, " "));
    EXPECT_EQ(context.before(), "the word a");
    EXPECT_TRUE(context.edits().empty());
    EXPECT_TRUE(AutoCorrectionRevert::hasApplied());

    context.setReportsText(false);
    WordCommit::takeBack(context, *AppliedCorrection::of(*word, "a"));
    EXPECT_TRUE(context.edits().empty());
}

TEST(WordCommit, KeepingTheTypedWordRejectsItsCorrection) {
    const CleanMemories clean;
    InMemoryTextInputContext context("the wrd");
    WordCommit::commitSuggestion(context, "wrd", caretWord(context, {sure}));
    EXPECT_EQ(context.before(), "the wrd ");
    EXPECT_TRUE(AutoCorrectionRevert::isRejected("wrd", "word"));

    // Choosing another suggestion rejects nothing.
    context.setText("the wrd");
    WordCommit::commitSuggestion(context, "ward", caretWord(context, {sure}));
    EXPECT_EQ(context.before(), "the ward ");
    // No clear runs in between, so this also shows that the earlier rejection of the same pair no
    // longer stands after the second commit.
    EXPECT_FALSE(AutoCorrectionRevert::isRejected("wrd", "word"));
}

TEST(WordCommit, RetypingACorrectedWordAfterTheSameTextKeepsIt) {
    const CleanMemories clean;
    InMemoryTextInputContext context("the wrd");
    typeSpaceWithCorrection(context, *caretWord(context, {sure}));
    ASSERT_EQ(context.before(), "the word ");

    // The user deletes the correction and types the word again after the same text.
    context.setText("the wrd");
    // No take-back was called: the recorded application and the same text before the word are
    // enough to read the retyping as a refusal.
    EXPECT_TRUE(typeSpaceWithCorrection(context, *caretWord(context, {sure})));
    EXPECT_EQ(context.before(), "the wrd ");
    EXPECT_FALSE(AutoCorrectionRevert::hasApplied());
}

TEST(WordCommit, AWordWithoutAnAutomaticCorrectionIsLeftAlone) {
    const CleanMemories clean;
    InMemoryTextInputContext context("the wrd");
    // Built by hand with isAutocomplete left false, so "word" is offered but must not be applied
    // by itself.
    const CaretWord word{"wrd", "", "the ", {suggestion("word")}, 3};
    EXPECT_FALSE(WordCommit::applyCorrection(context, word));
    EXPECT_TRUE(context.edits().empty());
}

TEST(WordCommit, TextSelectedAfterTheWordIsNeverTakenWithIt) {
    // Deleting the word backwards would first delete the selection, then all but the word's first letter.
    struct Case {
        const char* name;
        std::function<void(InMemoryTextInputContext&)> commit;
        std::string before;
        std::string selected;
        bool applied;
    };
    // With plain backward deletions for wrd, the first would take the selected letters and the
    // next two d and r, leaving "the w". The rows therefore expect the selection and the text
    // after it untouched, except where the space replaces the selection.
    const Case cases[] = {
        {"a chosen suggestion",
         [](InMemoryTextInputContext& c) { WordCommit::commitSuggestion(c, "word", caretWord(c, {sure})); }, "the wrd",
         tot + kick, false},
        {"the word kept over its correction",
         [](InMemoryTextInputContext& c) { WordCommit::commitSuggestion(c, "wrd", caretWord(c, {sure})); }, "the wrd",
         tot + kick, false},
        // The space is the user's own key and takes the selection as any typed key does.
        {"an automatic correction by the space key",
         [](InMemoryTextInputContext& c) { EXPECT_TRUE(typeSpaceWithCorrection(c, *caretWord(c, {sure}))); },
         "the wrd ", "", false},
        {"a take-back",
         [](InMemoryTextInputContext& c) {
             // Starts over without a selection, since the correction would otherwise not be
             // applied; the selection is added only for the take-back.
             c.setText("the wrd");
             const CaretWord word = *caretWord(c, {sure});
             ASSERT_TRUE(WordCommit::applyCorrection(c, word));
             c.setText("the word", tot + kick, " after");
             c.clearEdits();
             WordCommit::takeBack(c, *AppliedCorrection::of(word, ""));
         },
         "the word", tot + kick, true},
    };
    for (const Case& c : cases) {
        CleanMemories::clear();
        InMemoryTextInputContext context;
        context.setText("the wrd", tot + kick, " after");
        c.commit(context);
        EXPECT_EQ(context.before(), c.before) << c.name;
        EXPECT_EQ(context.selected(), c.selected) << c.name;
        EXPECT_EQ(context.after(), " after") << c.name;
        // Only the take-back row has applied a correction, and its refused take-back leaves that
        // on record. In the space row the call returns true with nothing applied.
        EXPECT_EQ(AutoCorrectionRevert::hasApplied(), c.applied) << c.name;
        // Keeping wrd over a selection records no rejection either, unlike the same choice without
        // one.
        EXPECT_FALSE(AutoCorrectionRevert::isRejected("wrd", "word")) << c.name;
    }
}

TEST(WordCommit, TwoBackspacesAfterACorrectionGiveBackTheTypedWord) {
    const CleanMemories clean;
    InMemoryTextInputContext context("the wrd");
    const CaretWord word = *caretWord(context, {sure});

    // The key engine's space key with backspace undo on: a step for the correction, one for the space.
    const std::string beforeCorrection = context.before();
    ASSERT_TRUE(WordCommit::applyCorrection(context, word));
    ASSERT_TRUE(AutoCorrectionRevert::hasApplied());
    // The following text is empty because the space will already be undone when this step's turn
    // comes.
    const AppliedCorrection applied = *AppliedCorrection::of(word, "");
    BackspaceUndo::record(beforeCorrection, context,
                          [applied](TextInputContext& c) { WordCommit::takeBack(c, applied); });
    // Read after the correction, so the space's step starts at "the word", where the correction's
    // step ends.
    const std::string beforeSpace = context.before();
    context.insertText(" ");
    BackspaceUndo::record(beforeSpace, context, [](TextInputContext& c) { c.deleteBackward(); });

    // The inner lambda is the ordinary deletion, run when no recorded step is left; the result is
    // then false. Steps undo newest first: the space, then the correction.
    const auto backspace = [&] { return BackspaceUndo::handleBackspace(context, [&] { context.deleteBackward(); }); };
    EXPECT_TRUE(backspace());
    EXPECT_EQ(context.before(), "the word");
    EXPECT_TRUE(backspace());
    EXPECT_EQ(context.before(), "the wrd");
    EXPECT_FALSE(backspace());
    EXPECT_EQ(context.before(), "the wr");
}

}  // namespace
}  // namespace velk
