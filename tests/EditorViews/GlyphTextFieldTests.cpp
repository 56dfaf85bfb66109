/*
 * Tests one glyph field on its own, without a session. The fixture's value() hands the field
 * callbacks that record changed texts, stepping keys and ends of editing, and the tests compare
 * these records with the field's text and selection. Keys reach the field either through QTest or
 * through press(), which adds the native code and state that the layout translation works from. An
 * open field reports to its callbacks; once editing has ended it is silent until showing() opens
 * it again.
 */
#include "EditorViews/GlyphTextField.hpp"

#include "Core/Services/VelkFonts.hpp"
#include "EditorViews/GlyphKeyTranslation.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Text/FontRegistration.hpp"
#include "support/OffscreenApplication.hpp"
#include "support/ProcessEventsUntil.hpp"

#include <gtest/gtest.h>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using Target = LayoutEditingSession::FocusTarget;

// X keycodes (the kernel's codes plus 8) and key states.
constexpr std::uint32_t xA = 38, xS = 39, xSpace = 65;
// State bits of X key events. Level 3 is what AltGr sets, and the key translation reads it as
// Option.
constexpr std::uint32_t xShift = 0x1, xControl = 0x4, xLevel3 = 0x80;

// A layout that types 𐑨 on A and 𐑕 on S, 𐑭 with Option on A, and nothing on Space.
GlyphKeyTranslation velkKeys(const bool& selected) {
    // The flag is captured by reference, so a test can switch the input source while the field is
    // open.
    return {.isVelkKeysSelected = [&selected] { return selected; },
            .face = [](const GlyphKeyTranslation::KeyDown& key) -> std::optional<std::string> {
                if ((key.modifiers & Modifier::controlOrCommand) != 0) return std::nullopt;
                const bool option = (key.modifiers & Modifier::option) != 0;
                // The translation is asked with kernel codes, hence the 8 taken off the X keycode:
                // 38 becomes 30.
                if (key.evdevCode == xA - 8) return option ? "𐑭" : "𐑨";
                // S has no option glyph, so Option with S falls through to no value.
                if (key.evdevCode == xS - 8 && !option) return "𐑕";
                return std::nullopt;
            }};
}

// Gives each test an active window, since focus goes to widgets of an active window, and empty
// records to fill.
class GlyphTextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::offscreenApplication();
        window_ = std::make_unique<QWidget>();
        window_->resize(300, 100);
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    // Builds what the field is to show. Calling it again with the same target and text imitates a
    // session update that changes nothing.
    GlyphTextField::Value value(Target target, std::string text, bool typesOptionFaces = false) {
        return {.target = std::move(target),
                .text = std::move(text),
                .fontSize = 20,
                .typesOptionFaces = typesOptionFaces,
                .onChange = [this](const std::string& changed) { changes_.push_back(changed); },
                .onEnd =
                    [this] {
                        ++ends_;
                        // The answer tells the field whether to stay open after an end of editing.
                        return staysOpen_;
                    },
                .onKey = [this](const TargetKey& key) { keys_.push_back(key); }};
    }

    // A field over the key's glyph, focused as its first update asks.
    GlyphTextField* open(const std::string& glyph, bool typesOptionFaces = false) {
        // The window is the parent and deletes the field, so tests use the plain pointer.
        auto* field = new GlyphTextField(value(Target::key("a"), glyph, typesOptionFaces), window_.get());
        field->setGeometry(10, 10, 120, 40);
        field->show();
        // The field asks for the focus in a later turn, so the events are run until it has it.
        EXPECT_TRUE(testing::processEventsUntil([&] { return field->hasFocus(); }));
        return field;
    }

    // Sends the press with its scan code and X state, so the layout can recognise the physical
    // key. The text is what the input source would have typed, which lets a test see whose
    // character was used.
    static void press(QWidget* field, Qt::Key key, const QString& text, std::uint32_t scanCode, std::uint32_t state = 0,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, scanCode, 0, state, text);
        QApplication::sendEvent(field, &down);
    }

    std::unique_ptr<QWidget> window_;
    std::vector<std::string> changes_;
    std::vector<TargetKey> keys_;
    int ends_ = 0;
    // True plays a session that refuses the commit and keeps the field open.
    bool staysOpen_ = false;
    bool velkKeysSelected_ = true;
};

TEST_F(GlyphTextFieldTest, ANewFieldTakesTheFocusWithItsGlyphSelected) {
    GlyphTextField* field = open("𐑨");
    EXPECT_TRUE(field->isOpen());
    EXPECT_EQ(field->text(), "𐑨");
    EXPECT_EQ(field->selectedText(), "𐑨");
    EXPECT_EQ(field->font().family().toStdString(), VelkFonts::tessalineRegular);
    // Showing the first glyph is not an edit and must not be reported back as one.
    EXPECT_TRUE(changes_.empty());
}

TEST_F(GlyphTextFieldTest, WithAnotherInputSourceTheFieldTypesWhatTheSourceGives) {
    velkKeysSelected_ = false;
    GlyphKeyTranslation::place(velkKeys(velkKeysSelected_), *window_);
    GlyphTextField* field = open("𐑨");
    EXPECT_TRUE(field->testAttribute(Qt::WA_InputMethodEnabled));
    press(field, Qt::Key_A, "a", xA);
    // The source's own letter replaces the selected glyph, although the layout has 𐑨 on this key.
    EXPECT_EQ(changes_, std::vector<std::string>{"a"});
}

TEST_F(GlyphTextFieldTest, WithVelkKeysSelectedKeysTypeTheLayoutsGlyphsPastTheInputMethod) {
    GlyphKeyTranslation::place(velkKeys(velkKeysSelected_), *window_);
    GlyphTextField* field = open("𐑨");
    // With the input method off, keys come to the field as plain key events that the layout can
    // translate.
    EXPECT_FALSE(field->testAttribute(Qt::WA_InputMethodEnabled));

    press(field, Qt::Key_S, "s", xS);
    EXPECT_EQ(field->text(), "𐑕");  // the selected glyph is replaced
    press(field, Qt::Key_Space, " ", xSpace);
    press(field, Qt::Key_A, "å", xA, xLevel3);  // Option on a tap face
    press(field, Qt::Key_Q, "q", 24);           // a key the layout types nothing with
    // The three presses before this add no record: each was swallowed, and the text stays as it
    // was.
    EXPECT_EQ(changes_, std::vector<std::string>{"𐑕"});
    EXPECT_EQ(field->text(), "𐑕");

    // Control keeps its shortcuts: select all, then a glyph replaces everything.
    press(field, Qt::Key_A, "\x01", xA, xControl, Qt::ControlModifier);
    // The shortcut passes through to the field, where it selects the text without changing it.
    EXPECT_EQ(field->selectedText(), "𐑕");
    press(field, Qt::Key_A, "A", xA, xShift, Qt::ShiftModifier);
    EXPECT_EQ(changes_.back(), "𐑨");

    // Another source chosen while the field is open gives the input method its keys again.
    velkKeysSelected_ = false;
    // One more key is pressed before the check; by then the field must have noticed that the
    // source changed.
    press(field, Qt::Key_B, "b", 56);
    EXPECT_TRUE(field->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(GlyphTextFieldTest, OnAnOptionFaceOptionTypesTheOptionGlyphAfterTheText) {
    GlyphKeyTranslation::place(velkKeys(velkKeysSelected_), *window_);
    // The second argument makes this an option face, on which Option types.
    GlyphTextField* field = open("", true);
    press(field, Qt::Key_A, "å", xA, xLevel3);
    press(field, Qt::Key_A, "å", xA, xLevel3);
    // An option face may hold several glyphs, so the second press adds to the first and the whole
    // text is reported each time.
    EXPECT_EQ(changes_, (std::vector<std::string>{"𐑭", "𐑭𐑭"}));
}

TEST_F(GlyphTextFieldTest, OnlyCommittedTextOfAnInputMethodBecomesTheGlyph) {
    GlyphTextField* field = open("𐑨");
    // Composing text alone must not be reported, or the half-typed letter would become the key's
    // glyph.
    QInputMethodEvent composing("x", {});
    QApplication::sendEvent(field, &composing);
    EXPECT_TRUE(changes_.empty());
    // The session's update while composing leaves the composing text alone.
    field->showing(value(Target::key("a"), "𐑨"));
    EXPECT_TRUE(changes_.empty());

    QInputMethodEvent committed;
    committed.setCommitString("𐑯");
    QApplication::sendEvent(field, &committed);
    EXPECT_EQ(changes_, std::vector<std::string>{"𐑯"});
    EXPECT_EQ(field->text(), "𐑯");
}

TEST_F(GlyphTextFieldTest, TabShiftTabArrowsAndEscapeStepTheFocusAndLeaveTheText) {
    GlyphTextField* field = open("𐑨");
    // Three keys step forwards, two step back and Escape stands for itself, in the order in which
    // the records are compared below.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Escape}) {
        QTest::keyClick(field, key);
    }
    // Shift with Tab reaches Qt as a key of its own, Backtab, and must step back as Left and Up
    // do.
    QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(keys_,
              (std::vector<TargetKey>{TargetKey::step(1), TargetKey::step(1), TargetKey::step(1), TargetKey::step(-1),
                                      TargetKey::step(-1), TargetKey::escape(), TargetKey::step(-1)}));
    EXPECT_EQ(field->text(), "𐑨");
    // The selection is still there, so the stepping keys moved the focus and not the caret.
    EXPECT_EQ(field->selectedText(), "𐑨");
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(changes_.empty());

    // With Option an arrow moves the caret as in any field.
    keys_.clear();
    // 113 is the X keycode of Left, the kernel's 105 plus 8, and the state adds Option.
    press(field, Qt::Key_Left, "", 113, xLevel3);
    EXPECT_TRUE(keys_.empty());
    // The selection is gone because the caret moved, while no step was recorded.
    EXPECT_EQ(field->selectedText(), "");
}

TEST_F(GlyphTextFieldTest, AnUndoInTheFieldReportsTheRestoredText) {
    GlyphTextField* field = open("𐑨");
    // The glyph is selected when the field opens, so b replaces it, and one undo brings it back.
    QTest::keyClicks(field, "b");
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    // Undo changes the text without a typed character, yet the session must hear of it or it would
    // keep the b.
    EXPECT_EQ(changes_, (std::vector<std::string>{"b", "𐑨"}));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(changes_.back(), "b");
}

TEST_F(GlyphTextFieldTest, TheEndOfEditingDecidesWhetherTheFieldStaysOpen) {
    GlyphTextField* field = open("𐑨");
    staysOpen_ = true;  // a refused commit keeps the field
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(ends_, 1);
    EXPECT_TRUE(field->isOpen());

    staysOpen_ = false;
    // Losing the focus ends the editing just as Return does; this time the answer lets the field
    // close.
    field->clearFocus();
    EXPECT_EQ(ends_, 2);
    EXPECT_FALSE(field->isOpen());
    // A closed field tells nobody.
    QTest::keyClicks(field, "b");
    QTest::keyClick(field, Qt::Key_Tab);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(changes_.empty());
    EXPECT_TRUE(keys_.empty());
    // Still two: Return in a closed field asks for no further commit.
    EXPECT_EQ(ends_, 2);

    // Its next update asks for the focus again and opens it.
    field->showing(value(Target::key("a"), "𐑨"));
    // The target and text are the same as before, so it is the update itself that reopens the
    // field.
    EXPECT_TRUE(testing::processEventsUntil([&] { return field->isOpen() && field->hasFocus(); }));
}

TEST_F(GlyphTextFieldTest, ANewTargetWhileEditingShowsItsGlyphSelected) {
    GlyphTextField* field = open("𐑨");
    // Moving the caret drops the selection, so the selection checked next must come from the new
    // target.
    field->setCursorPosition(1);
    // The glyph is the same and only the target differs; a field that compared texts alone would
    // leave the caret where it was.
    field->showing(value(Target::ligature(0, LigatureRow::Slot::first), "𐑨"));
    EXPECT_EQ(field->selectedText(), "𐑨");
    field->showing(value(Target::ligature(0, LigatureRow::Slot::second), "𐑯"));
    EXPECT_EQ(field->text(), "𐑯");
    EXPECT_EQ(field->selectedText(), "𐑯");
    // Changing targets replaces the text without reporting it, as otherwise the new slot would be
    // written to.
    EXPECT_TRUE(changes_.empty());
}

TEST(GlyphTextField, GlyphWidthsGrowWithTheTextAndTheSize) {
    (void)FontRegistration::registerForProcess(*Bundle::main().url("Tessaline-VF", "otf", "Fonts"));
    const double one = GlyphTextField::width("𐑨", 20);
    EXPECT_GT(one, 0);
    // Widths add up exactly and scale with the size, with no rounding to whole pixels; the
    // tolerance covers floating-point error.
    EXPECT_NEAR(GlyphTextField::width("𐑨𐑨", 20), 2 * one, 1e-9);
    EXPECT_NEAR(GlyphTextField::width("𐑨", 10), one / 2, 1e-9);
    EXPECT_EQ(GlyphTextField::width("", 20), 0);
}

}  // namespace
}  // namespace velk
