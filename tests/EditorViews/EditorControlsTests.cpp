/*
 * Exercises the row that chooses the shown keyboard, the scope and the key count, with undo
 * buttons in the place of the editor's actions. Clicks write through the binding, and onWrite then
 * redraws the row. Changes made straight on the session skip that path, so the tests call redraw
 * after those that should show. The expectations compare the widgets with the session both ways:
 * what a click does to the session, and what the session makes the widgets show.
 */
#include "EditorViews/EditorControls.hpp"

#include "Editor/MobileGeometryName.hpp"
#include "EditorViews/EditorColor.hpp"
#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/SymbolButton.hpp"
#include "EditorViews/UndoButtons.hpp"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace velk {
namespace {

using namespace velk::testing;

// U+10450 takes four bytes in UTF-8 (F0 90 91 90) and two units in UTF-16, so the tests also show
// that such a glyph survives the conversions whole.
const std::string peep = "\U00010450";

// The controls with undo buttons standing in for the editor's actions, over a session the test owns.
class EditorControlsTest : public ::testing::Test {
protected:
    // The undo buttons are made first because the controls take them as an argument. The hook is
    // set once both exist, since redraw dereferences both.
    void SetUp() override {
        offscreenApplication();
        actions_ =
            new UndoButtons(owner_.binding(), false, [](const QString&, std::string_view symbol, QWidget* parent) {
                return new SymbolButton(
                    symbol, 16, [](const QPalette& palette) { return EditorColor::primary(palette); }, 12, parent);
            });
        controls_ = std::make_unique<EditorControls>(owner_.binding(), false, actions_);
        owner_.onWrite = [this] { redraw(); };
        showAt(*controls_, QSize(640, EditorControls::rowHeight));
    }

    void redraw() {
        controls_->refresh();
        actions_->refresh();
    }

    // Matches by the shown text, as this is what ties a menu item to its geometry here; gives null
    // when no item has that name.
    [[nodiscard]] QAction* keyCountItem(MobileGeometry geometry) const {
        for (QAction* item : controls_->keyCount().menu()->actions()) {
            if (item->text().toStdString() == MobileGeometryName::of(geometry)) return item;
        }
        return nullptr;
    }

    // Declared first, so that the session outlives the controls bound to it.
    SessionOwner owner_{unsavedSession(Layout::igc)};
    // Handed to the controls for their row; the fixture keeps the pointer to refresh and measure
    // the buttons.
    UndoButtons* actions_ = nullptr;
    std::unique_ptr<EditorControls> controls_;
};

// The compact and mid-size choices share one sentence, so the identifier is what tells them apart
// in the table.
TEST_F(EditorControlsTest, TheSelectorShowsAndChoosesTheShownKeyboard) {
    const struct {
        ShownKeyboard keyboard;
        const char* identifier;
        const char* mouseover;
    } choices[] = {
        {ShownKeyboard::device(KeyboardSize::compact), "layoutEditorSize-compact", "Phone & small iPad"},
        {ShownKeyboard::device(KeyboardSize::midSize), "layoutEditorSize-mid-size", "Phone & small iPad"},
        {ShownKeyboard::device(KeyboardSize::fullSize), "layoutEditorSize-full-size", "Full-size iPad"},
        {ShownKeyboard::desktop(), "layoutEditorSize-desktop", "Desktop: the Mac's keyboard"},
    };
    for (const auto& c : choices) {
        SCOPED_TRACE(c.identifier);
        QAbstractButton& choice = controls_->choice(c.keyboard);
        EXPECT_EQ(controls_->findChild<QAbstractButton*>(c.identifier), &choice);
        EXPECT_EQ(choice.toolTip(), c.mouseover);
        EXPECT_EQ(choice.accessibleDescription(), c.mouseover);
        EXPECT_EQ(choice.height(), 34);
        EXPECT_GE(choice.width(), 26);
        EXPECT_LE(choice.width(), 42);
        QTest::mouseClick(&choice, Qt::LeftButton);
        EXPECT_EQ(owner_.session().keyboard(), c.keyboard);
        // Goes through all four after each click, so a choice that stays checked beside the new
        // one is caught as well.
        for (const auto& other : choices) {
            EXPECT_EQ(controls_->choice(other.keyboard).isChecked(), other.keyboard == c.keyboard);
        }
    }

    // The editor may change the shown keyboard by itself, following the device.
    owner_.session().followDevice(KeyboardSize::midSize);
    // The loop ended on the desktop, so the check has to move from there to mid-size. The session
    // was changed directly, hence the redraw.
    redraw();
    EXPECT_TRUE(controls_->choice(ShownKeyboard::device(KeyboardSize::midSize)).isChecked());
    EXPECT_FALSE(controls_->choice(ShownKeyboard::desktop()).isChecked());
}

// Switching the scope ends the editing of a key first. An accepted glyph is committed and the
// switch goes through; a refused one leaves the scope, and with it the padlock, as it was.
TEST_F(EditorControlsTest, ThePadlockSwitchesTheScopeOnceAGlyphBeingTypedIsCommitted) {
    QAbstractButton& padlock = controls_->padlock();
    EXPECT_EQ(padlock.accessibleName(), "layoutEditorScope");
    EXPECT_EQ(padlock.toolTip(), EditorControls::scopeMouseover);
    EXPECT_EQ(padlock.text(), "Closed");
    EXPECT_EQ(padlock.size(), QSize(40, 40));

    owner_.session().tap(Target::key("q"));
    owner_.session().type(peep);
    QTest::mouseClick(&padlock, Qt::LeftButton);
    EXPECT_EQ(owner_.session().scope(), Scope::thisVariant);
    // The glyph was typed before the switch and must not be lost by it.
    EXPECT_EQ(shownFace(owner_.session(), "q"), peep);
    EXPECT_EQ(padlock.text(), "Open");
    renderInBothSchemes(*controls_, "editor-controls-open");

    // A refused glyph stops the switch.
    owner_.session().tap(Target::key("w"));
    owner_.session().type("");
    // The scope is thisVariant by now, so a switch that went through would show as allSizes and
    // "Closed".
    QTest::mouseClick(&padlock, Qt::LeftButton);
    EXPECT_EQ(owner_.session().scope(), Scope::thisVariant);
    EXPECT_TRUE(owner_.session().refusal());
    EXPECT_EQ(padlock.text(), "Open");

    // Replaces the refused text with something acceptable: w's own face, or U+10451 in case w
    // already shows the peep glyph. The same click then succeeds.
    owner_.session().type(peep == shownFace(owner_.session(), "w") ? "\U00010451" : *shownFace(owner_.session(), "w"));
    QTest::mouseClick(&padlock, Qt::LeftButton);
    EXPECT_EQ(owner_.session().scope(), Scope::allSizes);
    EXPECT_EQ(padlock.text(), "Closed");
}

// The places are noted before the switch, because hiding widgets in a row would by default let
// their neighbours move into the gap.
TEST_F(EditorControlsTest, OptionFacesHideThePadlockAndKeyCountWithoutMovingTheRest) {
    const QRect selector = controls_->choice(ShownKeyboard::desktop()).geometry();
    const QRect actions = actions_->geometry();
    owner_.session().switchFace(Face::option);
    redraw();
    EXPECT_FALSE(controls_->padlock().isVisible());
    EXPECT_FALSE(controls_->keyCount().isVisible());
    EXPECT_EQ(controls_->choice(ShownKeyboard::desktop()).geometry(), selector);
    EXPECT_EQ(actions_->geometry(), actions);
    renderInBothSchemes(*controls_, "editor-controls-option-face");

    owner_.session().switchFace(Face::tap);
    redraw();
    EXPECT_TRUE(controls_->padlock().isVisible());
    EXPECT_TRUE(controls_->keyCount().isVisible());
}

// The menu has to show what the editor holds, not what was clicked last. The two differ as soon as
// a write has no effect, which the second half brings about.
TEST_F(EditorControlsTest, TheKeyCountMenuReadsTheEditor) {
    QToolButton& keyCount = controls_->keyCount();
    EXPECT_EQ(keyCount.accessibleName(), "layoutEditorMobileLayout");
    EXPECT_EQ(keyCount.toolTip(), EditorControls::keyCountMouseover);
    EXPECT_EQ(keyCount.text(), "12 key");
    ASSERT_EQ(keyCount.menu()->actions().size(), 3);
    EXPECT_TRUE(keyCountItem(MobileGeometry::imperial)->isChecked());

    // Triggering writes through the binding, so the new text and check mark appear without a call
    // to redraw.
    keyCountItem(MobileGeometry::tenColumn)->trigger();
    EXPECT_EQ(owner_.session().editor().mobileGeometry(), MobileGeometry::tenColumn);
    EXPECT_EQ(keyCount.text(), "10 \u00BD key");
    EXPECT_TRUE(keyCountItem(MobileGeometry::tenColumn)->isChecked());
    EXPECT_FALSE(keyCountItem(MobileGeometry::imperial)->isChecked());
    renderInBothSchemes(*controls_, "editor-controls");

    // A count the session does not take leaves the menu where the editor is.
    EditorControls refusing({owner_.binding().read, [](const LayoutEditingSession&) {}}, false, nullptr);
    // These controls read the same session but drop what they write. Qt checks a checkable action
    // as soon as it is triggered, so refresh has to take the mark off again and keep the text at
    // the editor's count.
    refusing.keyCount().menu()->actions().front()->trigger();
    refusing.refresh();
    EXPECT_EQ(refusing.keyCount().text(), "10 \u00BD key");
    EXPECT_FALSE(refusing.keyCount().menu()->actions().front()->isChecked());
}

TEST_F(EditorControlsTest, ANarrowScreenShrinksTheSpacing) {
    // The distance from the selector's right edge to the padlock. QRect::right() is one less than
    // x + width, but that cancels out when the two distances are subtracted.
    const int wide = controls_->padlock().x() - controls_->choice(ShownKeyboard::desktop()).geometry().right();
    const int wideCount = controls_->keyCount().width();
    controls_->setNarrow(true);
    // The new spacing takes effect when the layout runs, so events are processed before measuring
    // again.
    QApplication::processEvents();
    const int narrow = controls_->padlock().x() - controls_->choice(ShownKeyboard::desktop()).geometry().right();
    EXPECT_EQ(wide - narrow, 12);  // 8 of padding and 4 of spacing fewer
    EXPECT_LT(controls_->keyCount().width(), wideCount);
    renderInBothSchemes(*controls_, "editor-controls-narrow");
}

}  // namespace
}  // namespace velk
