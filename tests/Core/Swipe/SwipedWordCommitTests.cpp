/*
 * Commits, replaces and deletes swiped words in an in-memory text field and checks the resulting
 * text. A commit puts in the word, with a space before it where one is needed; replacing and
 * deleting then work from a SwipedWord, which carries the reading, its candidates and the text
 * right after the commit. That record holds only as long as the text can be read back, so a
 * replacement without it returns nothing.
 */
#include "Core/Swipe/SwipedWordCommit.hpp"

#include "support/InMemoryTextInputContext.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velk {
namespace {

using Edit = InMemoryTextInputContext::Edit;

const std::string kick = "\U00010452", ash = "\U00010468", tot = "\U00010451";

// The expected text is taken from the field itself, which still holds it when the client is set to
// report none. In that case the commit cannot see that a word precedes, so it adds no space.
TEST(SwipedWordCommit, ASwipedWordGetsASpaceBeforeItWhereOneIsNeeded) {
    struct Case {
        const char* name;
        std::string before;
        KeyboardType type;
        bool reportsText;
        std::string expected;
    };
    const Case cases[] = {
        {"after a word", "the", KeyboardType::defaultType, true, "the " + kick + ash},
        {"after a space", "the ", KeyboardType::defaultType, true, "the " + kick + ash},
        {"at the start", "", KeyboardType::defaultType, true, kick + ash},
        {"in a web address", "the", KeyboardType::url, true, "the" + kick + ash},
        {"in an e-mail address", "the", KeyboardType::emailAddress, true, "the" + kick + ash},
        {"a client without text", "the", KeyboardType::defaultType, false, "the" + kick + ash},
    };
    for (const Case& c : cases) {
        InMemoryTextInputContext context(c.before, "", c.type);
        context.setReportsText(c.reportsText);
        SwipedWordCommit::commitSwipedWord(context, kick + ash);
        EXPECT_EQ(context.before(), c.expected) << c.name;
    }
}

TEST(SwipedWordCommit, ASwipedWordIsReplacedByAnotherReadingAndDeletedWhole) {
    InMemoryTextInputContext context("a");
    SwipedWordCommit::commitSwipedWord(context, kick + ash);
    // The text is captured right after the commit, so it includes the space put in before the
    // word: "a " and two letters.
    const SwipedWord swiped{kick + ash, {kick + ash, kick + tot + ash}, context.before()};

    const std::optional<SwipedWord> replaced = SwipedWordCommit::replaceSwipedWord(context, swiped, kick + tot + ash);
    EXPECT_EQ(context.before(), "a " + kick + tot + ash);
    // The result keeps the candidates and takes the new text, so the word can be replaced again.
    EXPECT_EQ(replaced, (SwipedWord{kick + tot + ash, swiped.candidates, "a " + kick + tot + ash}));

    // Clears the record of the commit and the replacement, so the counts below belong to the
    // deletion alone.
    context.clearEdits();
    SwipedWordCommit::deleteSwipedWord(context, *replaced);
    EXPECT_EQ(context.before(), "a ");
    // The reading has three letters, so three deletions remove it and the space stays. The equal
    // total shows that no other edit was made.
    EXPECT_EQ(context.count(Edit::Kind::deleteBackward), 3u);
    EXPECT_EQ(context.edits().size(), 3u);

    // Without a text to read back there is no swiped word to follow.
    context.setText("a " + kick + ash);
    // The text matches the swiped word again, so the missing report is the one reason left for
    // refusing.
    context.setReportsText(false);
    EXPECT_EQ(SwipedWordCommit::replaceSwipedWord(context, swiped, kick + tot + ash), std::nullopt);
}

TEST(SwipedWordCommitDeathTest, ReplacingASwipedWordByAReadingItDidNotOfferStops) {
    InMemoryTextInputContext context(kick + ash);
    const SwipedWord swiped{kick + ash, {kick + ash}, kick + ash};
    EXPECT_DEATH((void)SwipedWordCommit::replaceSwipedWord(context, swiped, tot), "not one of its candidates");
}

}  // namespace
}  // namespace velk
