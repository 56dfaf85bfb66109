/*
 * Drives a pair of undo and redo buttons over an editing session and checks their enabled state,
 * their shortcuts and the edits they make. The session lives in an owner object, and the buttons
 * reach it through the owner's binding. A press of a button writes through that binding, and the
 * owner's write callback refreshes the buttons. Edits that the tests make go straight to the
 * session, so they need a refresh by hand, which `change` does. The window has to be shown and
 * active before any key is sent, as Qt delivers shortcuts only to an active window.
 */
#include "EditorViews/UndoButtons.hpp"

#include "EditorViews/EditorColor.hpp"
#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/SymbolButton.hpp"
#include "support/ProcessEventsUntil.hpp"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QTest>

#include <memory>

namespace velk {
namespace {

using namespace velk::testing;

// One character outside the Basic Multilingual Plane: a single code point, but four bytes in UTF-8
// and two units in a QString.
const std::string peep = "\U00010450";

// Undo and Redo as icon buttons over a session that the test owns as the editor screen would.
class UndoButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        offscreenApplication();
        // Widgets need a running application, so this comes after offscreenApplication().
        buttons_ = std::make_unique<UndoButtons>(
            owner_.binding(), false, [](const QString& /*title*/, std::string_view symbol, QWidget* parent) {
                return new SymbolButton(
                    symbol, 16, [](const QPalette& palette) { return EditorColor::primary(palette); }, 12, parent);
            });
        // Set once the buttons exist, because the callback dereferences buttons_. Without it a
        // click would change the history and leave the enabled states as they were.
        owner_.onWrite = [this] { buttons_->refresh(); };
        buttons_->show();
        buttons_->activateWindow();
        // A failed wait ends the set-up here, so no test body runs against a window that cannot
        // receive its shortcuts.
        ASSERT_TRUE(QTest::qWaitForWindowActive(buttons_.get()));
    }

    // A change of the session made elsewhere in the editor, followed by the redraw.
    template <class Change>
    void change(Change&& edit) {
        // Goes past the binding, so the owner does not count it as a write and does not call
        // onWrite.
        edit(owner_.session());
        buttons_->refresh();
    }

    [[nodiscard]] QAbstractButton& undo() const { return buttons_->undoButton(); }
    [[nodiscard]] QAbstractButton& redo() const { return buttons_->redoButton(); }

    // Declared before buttons_, so it is destroyed after them and the binding they were given does
    // not outlive its owner.
    SessionOwner owner_{unsavedSession(Layout::igc)};
    std::unique_ptr<UndoButtons> buttons_;
};

TEST_F(UndoButtonsTest, AFreshEditorHasNothingToUndoOrRedo) {
    EXPECT_FALSE(undo().isEnabled());
    EXPECT_FALSE(redo().isEnabled());
    EXPECT_EQ(buttons_->findChild<QAbstractButton*>("layoutEditorUndo"), &undo());
    EXPECT_EQ(redo().accessibleName(), "layoutEditorRedo");
    EXPECT_EQ(undo().toolTip(), "Undo");
    EXPECT_EQ(redo().accessibleDescription(), "Redo");
    EXPECT_EQ(undo().shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(redo().shortcut(), QKeySequence("Ctrl+Shift+Z"));
}

TEST_F(UndoButtonsTest, ButtonsAndKeysUndoAndRedoAsTheHistorySays) {
    change([](Session& session) {
        session.tap(Target::key("q"));
        session.type(peep);
        ASSERT_TRUE(session.leaveFocus());
    });
    // Tapping, typing and leaving the field together make one step, so a single undo takes the
    // whole edit back.
    ASSERT_EQ(owner_.session().history().undoable.size(), 1U);
    EXPECT_TRUE(undo().isEnabled());
    EXPECT_FALSE(redo().isEnabled());
    renderInBothSchemes(*buttons_, "undo-buttons");

    QTest::mouseClick(&undo(), Qt::LeftButton);
    EXPECT_NE(shownFace(owner_.session(), "q"), peep);
    EXPECT_FALSE(undo().isEnabled());
    EXPECT_TRUE(redo().isEnabled());

    QTest::mouseClick(&redo(), Qt::LeftButton);
    EXPECT_EQ(shownFace(owner_.session(), "q"), peep);
    EXPECT_TRUE(undo().isEnabled());
    EXPECT_FALSE(redo().isEnabled());

    // A shortcut presses its button briefly, as a click does.
    QTest::keyClick(buttons_->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    // Waits for the face to change, as the press a shortcut makes may not have finished when
    // keyClick returns.
    EXPECT_TRUE(processEventsUntil([&] { return shownFace(owner_.session(), "q") != peep; }));
    QTest::keyClick(buttons_->windowHandle(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(processEventsUntil([&] { return shownFace(owner_.session(), "q") == peep; }));
    // Two clicks and two shortcuts make four writes. The edit made through `change` is not among
    // them.
    EXPECT_EQ(owner_.writes(), 4);
}

TEST_F(UndoButtonsTest, WhileAGlyphIsTypedTheFieldKeepsTheShortcuts) {
    change([](Session& session) { session.tap(Target::key("q")); });
    ASSERT_TRUE(owner_.session().fieldText());
    // The field is open but holds nothing new: Ctrl+Z still undoes the history (here, nothing).
    EXPECT_EQ(undo().shortcut(), QKeySequence("Ctrl+Z"));

    change([](Session& session) { session.type(peep); });
    // The typed glyph is not a step in the history yet, but it already counts as something to
    // undo.
    EXPECT_TRUE(undo().isEnabled());
    // With an empty shortcut the button no longer claims the key, which leaves it to the text
    // field.
    EXPECT_TRUE(undo().shortcut().isEmpty());
    EXPECT_FALSE(redo().isEnabled());
    EXPECT_TRUE(redo().shortcut().isEmpty());

    // A click still undoes: the typed glyph becomes a step, and that step is undone.
    QTest::mouseClick(&undo(), Qt::LeftButton);
    EXPECT_NE(shownFace(owner_.session(), "q"), peep);
    // Undoing also closes the field, which is why both shortcuts are back just below.
    EXPECT_EQ(owner_.session().fieldText(), std::nullopt);
    EXPECT_TRUE(redo().isEnabled());
    EXPECT_EQ(undo().shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(redo().shortcut(), QKeySequence("Ctrl+Shift+Z"));
}

TEST_F(UndoButtonsTest, WhileTheDetailsAreEditedNeitherHasAShortcutYetBothStillWork) {
    change([](Session& session) {
        session.tap(Target::key("q"));
        session.type(peep);
        ASSERT_TRUE(session.leaveFocus());
    });
    // The history holds one step here, so the shortcuts are empty because of this flag and not
    // because there is nothing to undo.
    buttons_->setEditingDetails(true);
    EXPECT_TRUE(undo().shortcut().isEmpty());
    EXPECT_TRUE(redo().shortcut().isEmpty());
    QTest::keyClick(buttons_->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    // That nothing happens cannot be waited for with a condition, so the test gives a stray
    // shortcut a fixed 200 ms to show itself.
    QTest::qWait(200);
    EXPECT_EQ(shownFace(owner_.session(), "q"), peep);
    QTest::mouseClick(&undo(), Qt::LeftButton);
    EXPECT_NE(shownFace(owner_.session(), "q"), peep);
    QTest::mouseClick(&redo(), Qt::LeftButton);
    EXPECT_EQ(shownFace(owner_.session(), "q"), peep);

    buttons_->setEditingDetails(false);
    EXPECT_EQ(undo().shortcut(), QKeySequence("Ctrl+Z"));
}

}  // namespace
}  // namespace velk
