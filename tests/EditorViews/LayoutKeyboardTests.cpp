/*
 * Builds a LayoutKeyboard in an offscreen application and drives it with clicks, hovers and
 * widths, then reads back its face, bubble, proportions and shift key outlines. The fixture plays
 * the owner's part: a click makes the keyboard call back with a face, and the fixture records it,
 * keeps it and hands it back through showing(). Each test calls make() first, because click()
 * looks its keys up in the keyboard that make() stored.
 */
#include "EditorViews/LayoutKeyboard.hpp"

#include "Editor/ShownLayout.hpp"
#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/MouseoverBubble.hpp"
#include "EditorViews/ShiftKeyPulse.hpp"
#include "Keyboard/KeyboardFaces.hpp"
#include "KeyboardViews/KeyButtonView.hpp"
#include "KeyboardViews/KeyboardFacesView.hpp"

#include <gtest/gtest.h>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using Layout = UserSettings::KeyboardLayout;

const KeyboardLayout& shipped(Layout layout) { return *ShownLayout::ofTemplate(layout).keyboardLayout(); }

// The picture of a layout as the detail pane holds it: the pane keeps the face and shows each new one.
class LayoutKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override { testing::offscreenApplication(); }

    // Replaces the keyboard of an earlier call, so a reference from that call must not be used
    // again. The face carries over, since face_ belongs to the fixture and is passed to the new
    // keyboard.
    LayoutKeyboard& make(Layout layout, std::optional<DepictedDisplay> display = std::nullopt, double width = 720) {
        keyboard_ = std::make_unique<LayoutKeyboard>(shipped(layout), display, width, face_, [this](ShownFace face) {
            faces_.push_back(face);
            face_ = face;
            keyboard_->showing(face);
        });
        keyboard_->show();
        return *keyboard_;
    }

    // Finds the key by object name but sends the click to the faces widget, at the centre of the
    // key's geometry. A missing key fails the test and returns from click() only, so the lines
    // after the call still run.
    void click(const char* key) const {
        const auto* view = keyboard_->findChild<KeyButtonView*>(key);
        ASSERT_NE(view, nullptr) << key;
        QTest::mouseClick(&keyboard_->faces(), Qt::LeftButton, {}, view->geometry().center());
    }

    ShownFace face_ = ShownFace::tap;
    std::vector<ShownFace> faces_;
    // Declared last and so destroyed first, while the members its callback writes to still exist.
    std::unique_ptr<LayoutKeyboard> keyboard_;
};

TEST_F(LayoutKeyboardTest, ShiftAndOptionClicksSwitchTheFacesTheKeysShow) {
    auto& keyboard = make(Layout::igc);
    EXPECT_EQ(keyboard.objectName(), "layoutKeyboard");
    click("layoutShiftKey");
    click("layoutOptionKey");
    // The second click adds Option to Shift instead of replacing it, and the key faces have to
    // agree with the face kept by the owner.
    EXPECT_EQ(keyboard.face(), ShownFace::optionShift);
    EXPECT_EQ(keyboard.faces().state(), KeyFacesState::resting(ShiftState::shifted, true));
    testing::renderInBothSchemes(keyboard, "layout-keyboard-option-shift");
    click("layoutShiftKey");
    // Three clicks give three entries; the tap face at the start is missing because only the
    // callback adds to the list. The last click takes Shift away and leaves Option on.
    EXPECT_EQ(faces_, (std::vector<ShownFace>{ShownFace::shift, ShownFace::optionShift, ShownFace::option}));
    EXPECT_EQ(keyboard.faces().state(), KeyFacesState::resting(ShiftState::base, true));
}

TEST_F(LayoutKeyboardTest, AHoveredModifierKeyExplainsItselfAndALetterKeySaysNothing) {
    auto& keyboard = make(Layout::igc);
    keyboard.hover("shift", true);
    keyboard.hover("option", true);
    keyboard.hover("shift", false);  // a late leave of the older key
    EXPECT_EQ(keyboard.hoveredKey(), "option");
    ASSERT_NE(keyboard.bubble(), nullptr);
    EXPECT_EQ(keyboard.bubble()->text(), "Switches between what the keys type alone and with Option");
    const QRectF option = keyboard.faces().anchors().at("option");
    // toAlignedRect() rounds outwards to whole pixels, so even an overlap with part of a pixel of
    // the key would count.
    EXPECT_FALSE(keyboard.bubble()->geometry().intersects(option.toAlignedRect())) << "beside the key, not over it";

    // The pointer moving across the picture: over Shift, then over a letter, which has no bubble.
    const QRectF shift = keyboard.faces().anchors().at("shift");
    QTest::mouseMove(&keyboard.faces(), shift.center().toPoint());
    EXPECT_EQ(keyboard.hoveredKey(), "shift");
    ASSERT_NE(keyboard.bubble(), nullptr);
    EXPECT_EQ(keyboard.bubble()->text(), "Switches between what the keys type alone and with Shift");
    keyboard.hover("q", true);
    EXPECT_EQ(keyboard.bubble(), nullptr);
    keyboard.hover("q", false);
    EXPECT_EQ(keyboard.hoveredKey(), std::nullopt);
}

TEST_F(LayoutKeyboardTest, KeepsTheKeyboardsProportionsAtAnyWidth) {
    const DepictedDisplay phone{{390, 844}, false};
    const struct {
        const char* what;
        std::optional<DepictedDisplay> display;
        KeyboardFaces expected;
    } cases[] = {
        {"the Mac keyboard", std::nullopt,
         KeyboardFaces::physicalKeys(shipped(Layout::velkQWERTY).keyLayer("desktop"), true)},
        {"a phone", phone, KeyboardFaces::shavianLayout(shipped(Layout::velkQWERTY), phone.size, false)},
    };
    // The expected faces are built apart from the widget: no display stands for physical keys, a
    // display for the keyboard of that phone.
    for (const auto& [what, display, expected] : cases) {
        SCOPED_TRACE(what);
        auto& keyboard = make(Layout::velkQWERTY, display, 600);
        const Size natural = expected.naturalSize();
        EXPECT_EQ(keyboard.faces().faces().naturalSize(), natural);
        EXPECT_EQ(keyboard.width(), 600);
        // The height follows from the width: a natural size of 900 by 300 at width 600 would give
        // 600 * 300 / 900 = 200.
        EXPECT_EQ(keyboard.height(), static_cast<int>(std::round(600 * natural.height / natural.width)));
        EXPECT_EQ(keyboard.faces().geometry(), keyboard.rect());
        testing::renderInBothSchemes(keyboard, std::string("layout-keyboard-") + (display ? "phone" : "mac"));
    }
}

TEST_F(LayoutKeyboardTest, TheShiftKeysFlashOverTheirKeysWhenThePictureComesOnScreen) {
    auto& keyboard = make(Layout::imperial);
    EXPECT_TRUE(keyboard.pulse().isPulsing());
    ASSERT_EQ(keyboard.pulse().outlines().size(), 2U);
    const QRectF shift = keyboard.faces().anchors().at("shift");
    const Rect outline = keyboard.pulse().outlines()[0].frame;
    // An exact match shows that the outline is given in the same coordinates as the key anchors.
    EXPECT_EQ(QRectF(outline.x, outline.y, outline.width, outline.height), shift);

    // Drawn again after a change of its keys: the picture follows, the flash is not started over.
    QTest::qWait(ShiftKeyPulse::stepMilliseconds * ShiftKeyPulse::steps + 100);
    // The wait lasts for all steps plus 100 ms. The pulse has to be over here, or the check after
    // setKeyboard() could not tell a restarted flash from the first one.
    ASSERT_FALSE(keyboard.pulse().isPulsing());
    keyboard.setKeyboard(shipped(Layout::velk2Layer), std::nullopt);
    EXPECT_FALSE(keyboard.pulse().isPulsing());
    EXPECT_EQ(keyboard.pulse().outlines().size(), 2U);
}

}  // namespace
}  // namespace velk
