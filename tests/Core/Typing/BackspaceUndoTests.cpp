#include "Core/Typing/BackspaceUndo.hpp"

#include "Core/Typing/TextInputContext.hpp"
#include "support/InMemoryTextInputContext.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

// The stack is process-wide: every test starts and ends with it empty.
struct EmptyStack {
    EmptyStack() { BackspaceUndo::resetState(); }
    ~EmptyStack() { BackspaceUndo::resetState(); }
};

// A backspace as the key engine gives it: the undo replay, else one ordinary deletion.
bool backspace(InMemoryTextInputContext& context) {
    return BackspaceUndo::handleBackspace(context, [&] { context.deleteBackward(); });
}

// Types the text and records a step whose undo deletes it again.
void typeUndoably(InMemoryTextInputContext& context, const std::string& text) {
    const std::string before = context.before();
    context.insertText(text);
    BackspaceUndo::record(before, context, [](TextInputContext& c) { c.deleteBackward(); });
}

TEST(BackspaceUndo, ReplaysStepsWhileTheTextIsWhatTheyLeft) {
    const EmptyStack empty;
    InMemoryTextInputContext context("ab");
    typeUndoably(context, "c");
    typeUndoably(context, "d");
    EXPECT_TRUE(backspace(context));
    EXPECT_TRUE(backspace(context));
    EXPECT_EQ(context.before(), "ab");
    // The stack is used up: the next backspace deletes normally.
    EXPECT_FALSE(backspace(context));
    EXPECT_EQ(context.before(), "a");
}

TEST(BackspaceUndo, AStepThatDoesNotStartWhereTheLastEndedReplacesTheStack) {
    const EmptyStack empty;
    InMemoryTextInputContext context("ab");
    typeUndoably(context, "c");
    context.insertText("x");  // an edit that recorded nothing
    typeUndoably(context, "d");
    EXPECT_TRUE(backspace(context));
    EXPECT_EQ(context.before(), "abcx");
    EXPECT_FALSE(backspace(context));
    EXPECT_EQ(context.before(), "abc");
}

TEST(BackspaceUndo, RecordingWithoutATextEmptiesTheStack) {
    const EmptyStack empty;
    InMemoryTextInputContext context("ab");
    typeUndoably(context, "c");
    BackspaceUndo::record(std::nullopt, context, [](TextInputContext&) { FAIL() << "not recorded"; });
    EXPECT_FALSE(backspace(context));

    typeUndoably(context, "c");
    context.setReportsText(false);
    BackspaceUndo::record("abc", context, [](TextInputContext&) { FAIL() << "not recorded"; });
    context.setReportsText(true);
    EXPECT_FALSE(backspace(context));
    EXPECT_EQ(context.before(), "ab");
}

TEST(BackspaceUndo, DeletesNormallyWhenTheStepNoLongerApplies) {
    struct Case {
        const char* name;
        std::function<void(InMemoryTextInputContext&)> change;
        std::string expected;
    };
    const Case cases[] = {
        // The text before the caret matches the step, but the selection is what a backspace deletes.
        {"a selection", [](InMemoryTextInputContext& c) { c.setText("abc", "de", "f"); }, "abcf"},
        {"the caret moved", [](InMemoryTextInputContext& c) { c.adjustTextPosition(-1); }, "ac"},
        {"the client stopped reporting text", [](InMemoryTextInputContext& c) { c.setReportsText(false); }, "ab"},
    };
    for (const Case& c : cases) {
        const EmptyStack empty;
        InMemoryTextInputContext context("ab");
        typeUndoably(context, "c");
        c.change(context);
        EXPECT_FALSE(backspace(context)) << c.name;
        EXPECT_EQ(context.text(), c.expected) << c.name;
        // The stack was emptied: restoring the text does not bring the step back.
        context.setReportsText(true);
        context.setText("abc");
        EXPECT_FALSE(backspace(context)) << c.name;
        EXPECT_EQ(context.text(), "ab") << c.name;
    }
}

TEST(BackspaceUndo, TwoBackspacesTakeBackACorrectionAndItsSpace) {
    const EmptyStack empty;
    // What the key engine does when the space key corrects a word with backspace undo on.
    InMemoryTextInputContext context("I saw teh");
    const std::string typed = context.before();
    context.apply({3, "the"});
    BackspaceUndo::record(typed, context, [](TextInputContext& c) { c.apply({3, "teh"}); });
    typeUndoably(context, " ");
    ASSERT_EQ(context.before(), "I saw the ");

    EXPECT_TRUE(backspace(context));
    EXPECT_EQ(context.before(), "I saw the");
    EXPECT_TRUE(backspace(context));
    EXPECT_EQ(context.before(), "I saw teh");
    EXPECT_FALSE(backspace(context));
    EXPECT_EQ(context.before(), "I saw te");
}

TEST(BackspaceUndo, AnUndoMayRecordAStepOfItsOwn) {
    const EmptyStack empty;
    InMemoryTextInputContext context("a");
    const std::string before = context.before();
    context.insertText("bc");
    // Takes back "c" only and leaves a step that takes back "b".
    BackspaceUndo::record(before, context, [](TextInputContext& c) {
        c.deleteBackward();
        const auto left = c.documentContextBeforeInput();
        c.deleteBackward();
        c.insertText("b");
        BackspaceUndo::record(left, c, [](TextInputContext& d) { d.deleteBackward(); });
    });
    EXPECT_TRUE(backspace(context));
    EXPECT_EQ(context.before(), "ab");
    EXPECT_TRUE(backspace(context));
    EXPECT_EQ(context.before(), "a");
    EXPECT_FALSE(backspace(context));
    EXPECT_EQ(context.before(), "");
}

}  // namespace
}  // namespace velk
