/*
 * Drives the focus editing as a user would, with clicks, key presses and input-method commits sent
 * to real widgets, and then checks both the session and what is drawn. The fixture's open() builds
 * a screen around one SessionOwner, and a write through that owner refreshes the keyboard, the
 * ligature list and the editing laid over them. Redraws, focus requests and deletions are
 * deferred, so the helpers that act on widgets settle the event queue before a test looks at the
 * result. Tests that need a letter their key will accept get it from freeLetter() before the
 * session is moved into open().
 */
#include "EditorViews/FocusEditing.hpp"

#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "EditorViews/EditorKeyboard.hpp"
#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/GlyphFieldPlacement.hpp"
#include "EditorViews/GlyphKeyTranslation.hpp"
#include "EditorViews/GlyphTextField.hpp"
#include "EditorViews/LigatureListView.hpp"
#include "EditorViews/LigatureSlotView.hpp"
#include "EditorViews/PalettePopup.hpp"
#include "EditorViews/TargetKeys.hpp"
#include "KeyboardViews/KeyButtonView.hpp"
#include "KeyboardViews/KeyboardFacesView.hpp"
#include "Platform/Foundation/Text.hpp"
#include "support/ProcessEventsUntil.hpp"

#include <gtest/gtest.h>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

namespace velk {
namespace {

using testing::Face;
using testing::Layout;
using testing::Slot;
using testing::Target;

// The width is the largest of 36, the target's width and the text's width, cut to the overlay. The
// frame is centred on the target and then shifted inside. The narrow slot has its centre at 100 +
// 23 / 2 = 111.5, so a 36 wide field starts at 93.5. At the right edge the centre 795 would give
// 777 to 813, so the frame moves back to 800 - 36 = 764.
TEST(GlyphFieldPlacement, TheFieldIsAtLeast36WideHoldsItsTextAndStaysInside) {
    struct Case {
        const char* name;
        Rect target;
        double overlayWidth;
        // Width the text needs; with 0 the target and the minimum of 36 decide alone.
        double naturalWidth;
        Rect frame;
    };
    const Case cases[] = {
        {"a narrow slot", {100, 50, 23, 26}, 800, 0, {93.5, 50, 36, 26}},
        {"a wide key keeps its width", {100, 50, 60, 40}, 800, 0, {100, 50, 60, 40}},
        {"an option face's long text", {100, 50, 40, 40}, 800, 130, {55, 50, 130, 40}},
        {"at the left edge", {0, 10, 20, 30}, 800, 0, {0, 10, 36, 30}},
        {"at the right edge", {790, 10, 10, 30}, 800, 0, {764, 10, 36, 30}},
        {"wider than the overlay", {10, 10, 40, 30}, 100, 400, {0, 10, 100, 30}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GlyphFieldPlacement::frame(c.target, c.overlayWidth, c.naturalWidth), c.frame) << c.name;
    }
    // A target 36 high gives a font size of 18, half its height.
    EXPECT_EQ(GlyphFieldPlacement::fontSize({0, 0, 40, 36}), 18);
}

// A letter no tap face of the session's layout types, which the key can take.
std::string freeLetter(const LayoutEditingSession& session, const std::string& token) {
    // Goes through the 48 code points of Unicode's Shavian block in order, so the same session
    // gives the same letter on each run.
    for (char32_t letter = 0x10450; letter <= 0x1047F; ++letter) {
        const std::string glyph = text::utf8(letter);
        // Each letter is tried on a fresh copy, so neither the caller's session nor the next
        // attempt sees what this one typed.
        auto trial = session;
        trial.tap(Target::key(token));
        trial.type(glyph);
        // leaveFocus() is false when the session refuses the commit, for instance over a face it
        // does not allow. The face is compared as well, since a letter counts only if the key
        // really ends up with it.
        if (trial.leaveFocus() && trial.face(token) && trial.face(token)->face == glyph) {
            return glyph;
        }
    }
    // An empty string means that the key took no letter of the block.
    return {};
}

// A screen as the editor's: the keyboard above the ligature list, with the focus editing over both.
class FocusEditingTest : public ::testing::Test {
protected:
    // Qt needs its application object before the first widget is made.
    void SetUp() override { testing::offscreenApplication(); }
    // The widgets go while the session owner still exists, because their bindings hold its
    // address.
    void TearDown() override { screen_.reset(); }

    void open(LayoutEditingSession session, std::optional<GlyphKeyTranslation> translation = std::nullopt) {
        // A second open() in one test must drop the old screen before its owner is replaced, or
        // the old views' bindings would point to a destroyed owner.
        screen_.reset();
        owner_ = std::make_unique<testing::SessionOwner>(std::move(session));
        screen_ = std::make_unique<QWidget>();
        screen_->resize(800, 620);
        // Placed on the screen, the translation is found by the glyph fields created below it,
        // which search upwards through their parents.
        if (translation) GlyphKeyTranslation::place(std::move(translation), *screen_);
        keyboard_ = new EditorKeyboard(owner_->binding(), std::nullopt, {}, 720, screen_.get());
        keyboard_->setGeometry(40, 20, 720, keyboard_->sizeHint().height());
        // The function passed here runs an action on the spot, so what the list hands to it is not
        // put off to a later turn.
        list_ = new LigatureListView(
            owner_->binding(), 20, KeyboardOutline{20, 10}, true, [](const std::function<void()>& action) { action(); },
            30, screen_.get());
        // The list starts at y 280, which leaves a strip below the keyboard that belongs to
        // neither view. A later test clicks there.
        list_->setGeometry(0, 280, 800, 340);
        editing_ = new FocusEditing(
            owner_->binding(),
            [this] {
                // The anchors are collected anew on each call, so the field and palette follow the
                // keys and slots after a redraw. Keys and slots come from different views and are
                // merged into one set.
                FocusAnchors anchors = keyboard_->focusAnchors();
                anchors.merge(list_->focusAnchors());
                return anchors;
            },
            *screen_);
        // The editing is refreshed last because it places itself by the anchors of the other two,
        // which must already show the changed session.
        owner_->onWrite = [this] {
            keyboard_->refresh();
            list_->refresh();
            editing_->refresh();
        };
        // Anchors can also move without a write to the session, and then this callback is what
        // moves the field and the palette along.
        keyboard_->setOnFocusAnchorsChanged([this] { editing_->refresh(); });
        list_->setOnFocusAnchorsChanged([this] { editing_->refresh(); });
        screen_->show();
        screen_->activateWindow();
        // Qt gives keyboard focus to widgets of the active window, so the hasFocus() checks depend
        // on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen_.get()));
        settle();
    }

    // Runs the deferred redraws and focus requests, and drops what was let go of.
    static void settle() {
        // processEvents() called outside an event loop leaves deleteLater() requests pending, so
        // they are sent by hand; otherwise findChild() could still return a field that was let go
        // of. Several turns are run because one deferred call may queue another.
        for (int turn = 0; turn < 4; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    [[nodiscard]] const LayoutEditingSession& session() const { return owner_->session(); }
    // Looked up on each call instead of being kept, so it is null once the field has been deleted.
    [[nodiscard]] GlyphTextField* field() const {
        return screen_->findChild<GlyphTextField*>("layoutEditorGlyphField");
    }
    [[nodiscard]] QRect onScreen(const QWidget& widget) const {
        return {widget.mapTo(screen_.get(), QPoint(0, 0)), widget.size()};
    }
    // The key's cap on the screen, as the keyboard reports its place.
    [[nodiscard]] QRect capOf(const std::string& token) const {
        // A token without an anchor gives an empty rectangle. Fractional bounds are widened to
        // whole pixels, so the result can be slightly larger than the cap.
        return keyboard_->focusAnchors().bounds(Target::key(token), *screen_).value_or(QRectF()).toAlignedRect();
    }
    [[nodiscard]] KeyButtonView* key(const std::string& token) const {
        return keyboard_->findChild<KeyButtonView*>(QString::fromStdString("layoutKey-" + token));
    }

    // A press and release where the pointer is, reaching the widget under it as a user's click does.
    void click(QPoint at) {
        // childAt() finds the topmost visible child at the point, so a widget lying over the
        // keyboard receives the press instead of the key below it. The position is then mapped
        // into that widget's own coordinates.
        QWidget* under = screen_->childAt(at);
        ASSERT_NE(under, nullptr);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(screen_.get(), at));
        settle();
    }
    // Goes through the hit test of click(), so an overlay may take the press first. clickSlot()
    // instead sends the event straight to the slot's view.
    void clickKey(const std::string& token) { click(onScreen(*key(token)).center()); }
    void clickSlot(std::size_t row, Slot slot) {
        auto* view = list_->findChild<LigatureSlotView*>(LigatureSlotView::identifier(row, slot));
        ASSERT_NE(view, nullptr);
        QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
        settle();
    }
    // Null while the palette is closed, and also when the open palette has no cell for the glyph.
    [[nodiscard]] QAbstractButton* paletteCell(const std::string& glyph) const {
        return editing_->palette() == nullptr
                   ? nullptr
                   : editing_->palette()->findChild<QAbstractButton*>(QString::fromStdString("paletteGlyph-" + glyph));
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Keys go to the open field. Without one the helper stops here, before the click would be
        // sent to a null widget.
        ASSERT_NE(field(), nullptr);
        QTest::keyClick(field(), key, modifiers);
        settle();
    }
    // Delivers text as an input method does when a composition ends: a commit string and no
    // composing text.
    void commit(const std::string& text) {
        QInputMethodEvent committed;
        committed.setCommitString(QString::fromStdString(text));
        QApplication::sendEvent(field(), &committed);
        settle();
    }

    // Declared before the owner and so destroyed after it, because live sessions are opened from
    // this folder.
    testing::CustomLayoutLibraryFolder folder_;
    std::unique_ptr<testing::SessionOwner> owner_;
    std::unique_ptr<QWidget> screen_;
    // The three views are children of screen_, which deletes them; these pointers are valid from
    // open() until the screen is reset.
    EditorKeyboard* keyboard_ = nullptr;
    LigatureListView* list_ = nullptr;
    FocusEditing* editing_ = nullptr;
};

TEST_F(FocusEditingTest, AClickedKeyOpensTheFieldOverItWithItsGlyphSelected) {
    open(testing::liveSession(folder_, Layout::igc));
    const std::string token = session().focusTargets().at(20).token() ? *session().focusTargets().at(20).token() : "";
    clickKey(token);
    ASSERT_EQ(session().focus(), Target::key(token));
    EXPECT_TRUE(session().isPaletteOpen());
    ASSERT_NE(field(), nullptr);
    EXPECT_TRUE(field()->hasFocus());
    EXPECT_EQ(field()->text().toStdString(), session().focusedValue());
    EXPECT_EQ(field()->selectedText(), field()->text());
    // Over the key's cap, as high as it, at least 36 points wide.
    const QRect keyFrame = capOf(token);
    // The frame is measured on the field's parent, the widget that is laid over the key; the text
    // field itself sits inside it.
    const QRect fieldFrame = onScreen(*field()->parentWidget());
    EXPECT_EQ(fieldFrame.center().x(), keyFrame.center().x());
    EXPECT_NEAR(fieldFrame.height(), keyFrame.height(), 2);
    EXPECT_GE(fieldFrame.width(), 36);
    // An open field takes the keys itself, so the widget that stands in for it does not exist.
    EXPECT_EQ(editing_->targetKeys(), nullptr);
}

TEST_F(FocusEditingTest, AGlyphTypedIntoAKeyBecomesItsFaceOnTheDrawnKeyboard) {
    bool velkKeys = true;
    const std::string token = "q";
    auto live = testing::liveSession(folder_, Layout::velkQWERTY);
    // Found on the session before it is moved into open(), as afterwards the local one must not be
    // used.
    const std::string glyph = freeLetter(live, token);
    ASSERT_FALSE(glyph.empty());
    open(std::move(live), GlyphKeyTranslation{.isVelkKeysSelected = [&velkKeys] { return velkKeys; },
                                              .face =
                                                  [&glyph](const GlyphKeyTranslation::KeyDown& down) {
                                                      // The kernel's code is the native scan code less 8,
                                                      // so the event's 38 below arrives here as 30.
                                                      return down.evdevCode == 30 ? std::optional(glyph) : std::nullopt;
                                                  }});
    clickKey(token);
    ASSERT_NE(field(), nullptr);
    // The event carries the text "a", so finding the layout's glyph in the field proves that the
    // translation was used and not the event's own text.
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 38, 0, 0, "a");
    QApplication::sendEvent(field(), &a);
    settle();
    EXPECT_EQ(session().fieldText(), glyph);
    // The face changes while the typing is still going on; Return is not needed for the keyboard
    // to show it.
    EXPECT_EQ(testing::shownFace(session(), token), glyph);
    EXPECT_EQ(key(token)->button().key.displayLabel(ShiftState::base), glyph);
    EXPECT_FALSE(session().isPaletteOpen());  // typing closes the palette
    testing::renderInBothSchemes(*screen_, "focus-editing-typed");

    // Return ends the typing as one step, and the focus goes.
    press(Qt::Key_Return);
    EXPECT_EQ(session().focus(), std::nullopt);
    EXPECT_EQ(field(), nullptr);
    EXPECT_TRUE(session().canUndo());
    EXPECT_EQ(testing::shownFace(session(), token), glyph);
}

TEST_F(FocusEditingTest, OnlyWhatAnInputMethodCommitsIsTyped) {
    auto unsaved = testing::unsavedSession(Layout::igc);
    const std::string token = *unsaved.focusTargets().at(5).token();
    const std::string glyph = freeLetter(unsaved, token);
    open(std::move(unsaved));
    clickKey(token);
    const std::string before = session().focusedValue();
    // Composing text may be visible in the field, but the session must keep the old value until
    // something is committed.
    QInputMethodEvent composing("x", {});
    QApplication::sendEvent(field(), &composing);
    settle();
    EXPECT_EQ(session().fieldText(), before);
    commit(glyph);
    EXPECT_EQ(session().fieldText(), glyph);
    // Two letters typed leave the last.
    const std::string other = text::utf8(0x10450) == glyph ? text::utf8(0x10451) : text::utf8(0x10450);
    commit(other + glyph);
    EXPECT_EQ(session().fieldText(), glyph);
    EXPECT_EQ(field()->text().toStdString(), glyph);
}

TEST_F(FocusEditingTest, AGlyphTypedIntoALigatureSlotChangesTheRow) {
    open(testing::unsavedSession(Layout::igc));
    clickSlot(0, Slot::second);
    ASSERT_EQ(session().focus(), Target::ligature(0, Slot::second));
    ASSERT_NE(field(), nullptr);
    const QRect slotFrame =
        onScreen(*list_->findChild<LigatureSlotView*>(LigatureSlotView::identifier(0, Slot::second)));
    EXPECT_EQ(onScreen(*field()->parentWidget()).center().x(), slotFrame.center().x());
    EXPECT_EQ(onScreen(*field()->parentWidget()).width(), 36);  // wider than the slot

    // freeLetter() tries tap faces and says nothing about ligatures, so the slot is given a fixed
    // letter.
    const std::string glyph = "\U0001047E";
    commit(glyph);
    press(Qt::Key_Return);
    EXPECT_EQ(session().ligatureRows()[0][Slot::second], glyph);
}

TEST_F(FocusEditingTest, TabPastTheLastSlotStartsOneBlankRow) {
    open(testing::unsavedSession(Layout::igc));
    const std::size_t rows = session().ligatureRows().size();
    // The third slot of the last row is the end of the focus order, so Tab has no existing target
    // to go to.
    clickSlot(rows - 1, Slot::ligature);
    press(Qt::Key_Tab);
    ASSERT_EQ(session().ligatureRows().size(), rows + 1);
    EXPECT_EQ(session().focus(), Target::ligature(rows, Slot::first));
    EXPECT_EQ(session().fieldText(), "");
    ASSERT_NE(field(), nullptr);
    EXPECT_TRUE(field()->hasFocus());
    // From the blank row's first slot Tab moves on within the row, and the number of rows must
    // stay as it is.
    press(Qt::Key_Tab);
    EXPECT_EQ(session().focus(), Target::ligature(rows, Slot::second));
    EXPECT_EQ(session().ligatureRows().size(), rows + 1);
    // Back across the rows with the arrows.
    press(Qt::Key_Left);
    // Up steps one target back, just as Left does, so from the blank row's first slot it reaches
    // the last slot of the row above.
    press(Qt::Key_Up);
    EXPECT_EQ(session().focus(), Target::ligature(rows - 1, Slot::ligature));
    // The blank row stays while the ligatures have the focus, and goes with it.
    EXPECT_EQ(session().ligatureRows().size(), rows + 1);
    // With the palette open, the Escape below would close the palette and leave the focus and the
    // blank row in place.
    ASSERT_FALSE(session().isPaletteOpen());
    press(Qt::Key_Escape);
    EXPECT_EQ(session().focus(), std::nullopt);
    EXPECT_EQ(session().ligatureRows().size(), rows);
}

TEST_F(FocusEditingTest, EscapeClosesThePaletteThenLeavesTheFocus) {
    open(testing::unsavedSession(Layout::igc));
    const std::string token = *session().focusTargets().front().token();
    clickKey(token);
    ASSERT_TRUE(session().isPaletteOpen());
    press(Qt::Key_Escape);
    EXPECT_FALSE(session().isPaletteOpen());
    EXPECT_EQ(session().focus(), Target::key(token));
    // The first Escape takes away the palette alone, and the typing can go on in the same field.
    ASSERT_NE(field(), nullptr);
    press(Qt::Key_Escape);
    EXPECT_EQ(session().focus(), std::nullopt);
    EXPECT_EQ(field(), nullptr);
    EXPECT_EQ(editing_->targetKeys(), nullptr);
}

TEST_F(FocusEditingTest, AFocusWithoutAFieldStillTakesTabAndEscape) {
    open(testing::unsavedSession(Layout::igc, ShownKeyboard::desktop(), false));  // no hardware keyboard
    const auto targets = session().focusTargets();
    clickKey(*targets.front().token());
    // No value means that nothing is being typed; an open field with no text would give an empty
    // string instead.
    ASSERT_EQ(session().fieldText(), std::nullopt);
    EXPECT_EQ(field(), nullptr);
    // With a focus but no field, this widget receives the keys that step or leave the focus.
    ASSERT_NE(editing_->targetKeys(), nullptr);
    // The widget asks for the focus in a later turn, and a key sent earlier would not show that it
    // really gets it.
    ASSERT_TRUE(testing::processEventsUntil([&] { return editing_->targetKeys()->hasFocus(); }));
    QTest::keyClick(editing_->targetKeys(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(session().focus(), targets[1]);
    ASSERT_NE(field(), nullptr);  // stepping starts typing
}

TEST_F(FocusEditingTest, WithThePaletteOpenAClickOnAnotherKeyClosesItAndReachesTheKey) {
    open(testing::unsavedSession(Layout::igc));
    const auto targets = session().focusTargets();
    clickKey(*targets[0].token());
    ASSERT_TRUE(session().isPaletteOpen());
    const int writes = owner_->writes();
    clickKey(*targets[3].token());
    EXPECT_EQ(owner_->writes(), writes + 2);  // the palette closed, then the key was clicked
    EXPECT_EQ(session().focus(), targets[3]);
    // The palette is open again, now for the second key, although the click began by closing it.
    EXPECT_TRUE(session().isPaletteOpen());
    EXPECT_EQ(field()->text().toStdString(), session().focusedValue());
}

TEST_F(FocusEditingTest, ARefusedCommitKeepsTheFieldOpen) {
    open(testing::unsavedSession(Layout::igc));
    const std::string first = *session().focusTargets()[0].token();
    clickKey(first);
    // Every key must type something when tapped.
    press(Qt::Key_Backspace);
    // The field opens with its glyph selected, so a single Backspace empties it.
    EXPECT_EQ(session().fieldText(), "");
    press(Qt::Key_Return);
    // Return tries to commit the empty face. The session refuses, keeps the focus on the key, and
    // the field must remain usable for a correction.
    ASSERT_TRUE(session().refusal());
    EXPECT_EQ(session().focus(), Target::key(first));
    ASSERT_NE(field(), nullptr);
    EXPECT_TRUE(field()->isOpen());
    EXPECT_TRUE(field()->hasFocus());
}

TEST_F(FocusEditingTest, ThePaletteStandsBesideTheFocusedKeyInsideTheScreen) {
    open(testing::unsavedSession(Layout::igc));
    const auto targets = session().focusTargets();
    // Keys from the start, the middle and further along the focus order, so the palette has to
    // find room at different places on the screen.
    for (const std::size_t index : {std::size_t{0}, targets.size() / 2, std::size_t{46}}) {
        const std::string token = *targets.at(index).token();
        clickKey(token);
        ASSERT_NE(editing_->palette(), nullptr) << token;
        const QRect palette = editing_->palette()->geometry();
        const QRect cap = capOf(token);
        // The cap is shrunk by one pixel on each side, because capOf() rounds outwards and a
        // palette that just touches the key is allowed.
        EXPECT_FALSE(palette.intersects(cap.adjusted(1, 1, -1, -1))) << token;
        // The palette keeps 8 points from each edge of the 800 by 620 screen, which leaves an area
        // of 784 by 604.
        EXPECT_TRUE(QRect(8, 8, 800 - 16, 620 - 16).contains(palette)) << token;
        EXPECT_NE(paletteCell(session().paletteGroups().front().front()), nullptr);
        // The first Escape closes the palette and the second leaves the focus, so that in the next
        // round nothing lies over the key to be clicked.
        press(Qt::Key_Escape);
        EXPECT_EQ(editing_->palette(), nullptr);
        press(Qt::Key_Escape);
    }
}

TEST_F(FocusEditingTest, APickFromThePaletteGoesIntoTheKeyAndEndsItsEditing) {
    auto unsaved = testing::unsavedSession(Layout::igc);
    const std::string token = *unsaved.focusTargets().at(14).token();
    const std::string glyph = freeLetter(unsaved, token);
    open(std::move(unsaved));
    clickKey(token);
    QAbstractButton* cell = paletteCell(glyph);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->isEnabled());
    QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
    settle();
    EXPECT_EQ(testing::shownFace(session(), token), glyph);
    // A pick commits by itself: no Return is pressed, yet the focus, the palette and the field are
    // gone.
    EXPECT_EQ(session().focus(), std::nullopt);
    EXPECT_EQ(editing_->palette(), nullptr);
    EXPECT_EQ(field(), nullptr);
    EXPECT_TRUE(session().canUndo());
}

TEST_F(FocusEditingTest, APickThatArrivesAfterThePaletteClosedChangesNothing) {
    auto unsaved = testing::unsavedSession(Layout::igc);
    const std::string token = *unsaved.focusTargets().at(14).token();
    const std::string glyph = freeLetter(unsaved, token);
    open(std::move(unsaved));
    clickKey(token);
    QAbstractButton* cell = paletteCell(glyph);
    ASSERT_NE(cell, nullptr);
    // There is no settle() after this click, so the pick is still queued when the palette is
    // dismissed.
    QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
    // The pick waits for the next turn; the palette closes first.
    owner_->binding().apply([](LayoutEditingSession& changed) { changed.dismissPalette(); });
    // Taken after the dismissal, so any difference found later can come only from the late pick.
    const LayoutEditingSession before = session();
    settle();
    EXPECT_TRUE(session() == before);
    EXPECT_NE(testing::shownFace(session(), token), glyph);
}

TEST_F(FocusEditingTest, APressInThePaletteKeepsItAndOneOnTheScreenClosesIt) {
    open(testing::unsavedSession(Layout::igc));
    clickKey(*session().focusTargets().front().token());
    ASSERT_NE(editing_->palette(), nullptr);
    const QRect palette = editing_->palette()->geometry();
    // Three pixels in from the corner the press meets the palette itself and none of its cells.
    click(palette.topLeft() + QPoint(3, 3));  // its padding
    EXPECT_TRUE(session().isPaletteOpen());
    // y 268 is above the list's top at 280 and below the keyboard, so the press closes the palette
    // without moving the focus to another target.
    click(QPoint(400, 268));  // between the keyboard and the ligatures, where nothing takes the focus
    EXPECT_FALSE(session().isPaletteOpen());
    ASSERT_NE(field(), nullptr);  // the typing goes on
}

// A glyph typed into one key, then the next key clicked: its field and palette open over it.
TEST_F(FocusEditingTest, TheEditorKeyboardWithATypedGlyphAndThePaletteOpen) {
    auto live = testing::liveSession(folder_, Layout::igc);
    const auto targets = live.focusTargets();
    const std::string typed = *targets.at(14).token();
    const std::string glyph = freeLetter(live, typed);
    open(std::move(live));
    clickKey(typed);
    commit(glyph);
    clickKey(*targets.at(27).token());
    // Clicking another key was enough to keep the first key's glyph; no Return was pressed in
    // between.
    EXPECT_EQ(testing::shownFace(session(), typed), glyph);
    EXPECT_EQ(key(typed)->button().key.displayLabel(ShiftState::base), glyph);
    ASSERT_NE(editing_->palette(), nullptr);
    ASSERT_NE(field(), nullptr);
    testing::renderInBothSchemes(*screen_, "editor-keyboard-editing");
}

}  // namespace
}  // namespace velk
