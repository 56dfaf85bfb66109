/*
 * Checks the outlines laid over the shift keys and the light that flashes in them twice when the
 * keyboard appears. The fixture sizes a keyboard first, then pulse() lays the pulse over it as a
 * child and hands it the key positions. Showing the keyboard starts a pulse and hiding it ends
 * one. Times are checked against stepMilliseconds as lower bounds only, so a slow machine does not
 * fail them.
 */
#include "EditorViews/ShiftKeyPulse.hpp"

#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "EditorViews/EditorViewsFixture.hpp"
#include "KeyboardViews/KeyboardFacesView.hpp"
#include "support/OffscreenApplication.hpp"
#include "support/ProcessEventsUntil.hpp"
#include "support/RecordingLogger.hpp"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <map>
#include <memory>
#include <string>

namespace velk {
namespace {

TEST(ShiftKeyOutline, OneOutlineOverEachShiftKeyWithCornersAFifthOfItsShorterSide) {
    struct Case {
        std::map<std::string, Rect> keys;
        std::vector<ShiftKeyOutline> outlines;
    };
    // The shorter side is 40 for left and right, giving a corner of 8, and 30 for tall, giving 6.
    // Only "shift" and "shift2" count: "shift3" gets no outline.
    const Rect left{0, 80, 90, 40}, right{500, 80, 110, 40}, tall{10, 10, 30, 60};
    const Case cases[] = {
        {{{"shift2", right}, {"a", {0, 0, 40, 40}}, {"shift", left}}, {{left, 8}, {right, 8}}},
        {{{"shift", tall}}, {{tall, 6}}},
        {{{"shift2", right}}, {{right, 8}}},
        {{{"a", left}, {"shift3", right}}, {}},
        {{}, {}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ShiftKeyOutline::over(test.keys), test.outlines);
    }
}

// The desktop keyboard of a shipped layout with the pulse over it, as the editor lays them.
class ShiftKeyPulseTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::offscreenApplication();
        const auto layout = KeyboardDefinitionLoader::loadLayout(UserSettings::KeyboardLayout::igc, nullptr,
                                                                 std::make_shared<testing::RecordingLogger>());
        keyboard_ = std::make_unique<KeyboardFacesView>(KeyboardFaces::physicalKeys(layout.keyLayer("desktop"), true),
                                                        KeyFacesState::resting(ShiftState::base, false));
        keyboard_->setSelection(KeyboardFacesView::Selection::switching([] {}, [] {}, {}));
        // The size must be set before pulse() runs, because the pulse copies its geometry and key
        // positions from the keyboard at that moment.
        keyboard_->resize(720, keyboard_->heightForWidth(720));
    }

    // Call this before the keyboard is shown, since the showing starts the pulse. The keyboard
    // owns the pulse, so the reference lasts as long as keyboard_ does.
    ShiftKeyPulse& pulse(ViewEnvironment environment = {}) {
        pulse_ = new ShiftKeyPulse(environment, keyboard_.get());
        pulse_->setGeometry(keyboard_->rect());
        pulse_->setKeys(keyboard_->anchors());
        return *pulse_;
    }

    std::unique_ptr<KeyboardFacesView> keyboard_;
    ShiftKeyPulse* pulse_ = nullptr;
};

TEST_F(ShiftKeyPulseTest, FlashesTwiceWhenShownAndThenStaysDark) {
    ShiftKeyPulse& shown = pulse();
    ASSERT_EQ(shown.outlines().size(), 2U);
    const QRectF left = keyboard_->anchors().at("shift");
    EXPECT_EQ(shown.outlines()[0].frame, (Rect{left.x(), left.y(), left.width(), left.height()}));
    EXPECT_EQ(shown.opacity(), 0);

    // Each change of light waits for its step, however late the event loop runs it.
    QElapsedTimer clock;
    // Started before the showing, so the clock can never read less than the pulse has run.
    clock.start();
    keyboard_->show();
    EXPECT_TRUE(shown.isLit());
    EXPECT_LT(shown.opacity(), 0.2);  // the first light eases in from dark
    // Steps count from the start of the pulse, not from the previous change: step(false, 3) needs
    // at least three whole steps on the clock, less 20 ms.
    const auto step = [&](bool lit, int steps) {
        EXPECT_TRUE(testing::processEventsUntil([&] { return shown.isLit() == lit; })) << steps;
        EXPECT_GE(clock.elapsed(), steps * ShiftKeyPulse::stepMilliseconds - 20) << steps;
    };
    step(false, 1);
    EXPECT_GT(shown.opacity(), 0.7);  // fully lit when the fade out begins
    testing::renderInBothSchemes(*keyboard_, "shift-key-pulse");
    step(true, 2);
    step(false, 3);
    // The second light has gone out, but the pulse lasts one more step while it fades.
    EXPECT_TRUE(shown.isPulsing());
    EXPECT_TRUE(testing::processEventsUntil([&] { return !shown.isPulsing() && shown.opacity() == 0; }));
    EXPECT_GE(clock.elapsed(), 4 * ShiftKeyPulse::stepMilliseconds - 20);
    QTest::qWait(100);
    EXPECT_FALSE(shown.isLit());
    EXPECT_EQ(shown.opacity(), 0);

    // Each showing pulses again; leaving the screen ends a pulse at once.
    keyboard_->hide();
    keyboard_->show();
    EXPECT_TRUE(shown.isLit());
    // The flash is cut off while lit, and no events run before the checks, so the light must drop
    // to 0 within hide() itself.
    keyboard_->hide();
    EXPECT_FALSE(shown.isPulsing());
    EXPECT_EQ(shown.opacity(), 0);
}

TEST_F(ShiftKeyPulseTest, AStepThatComesBeforeTheLastFrameOfTheChangeStillStartsFromFullLight) {
    ShiftKeyPulse& shown = pulse();
    keyboard_->show();
    // A busy machine: the event loop runs again only after the step is over.
    QThread::msleep(ShiftKeyPulse::stepMilliseconds + 30);
    EXPECT_TRUE(testing::processEventsUntil([&] { return !shown.isLit(); }));
    // The sleep blocked the event loop, so no frame of the fade in was drawn in time. The fade out
    // must still begin near full light, not at the dark value last reached.
    EXPECT_GT(shown.opacity(), 0.7);
}

TEST_F(ShiftKeyPulseTest, StaysDarkWhenMotionIsReduced) {
    ShiftKeyPulse& still = pulse({.reduceMotion = true});
    keyboard_->show();
    EXPECT_FALSE(still.isLit());
    EXPECT_FALSE(still.isPulsing());
    // Gives a pulse that starts late the time to betray itself.
    QTest::qWait(100);
    EXPECT_EQ(still.opacity(), 0);
}

TEST_F(ShiftKeyPulseTest, NeverTakesAClickFromTheKeys) {
    const ShiftKeyPulse& shown = pulse();
    // The pulse covers the whole keyboard, so without this attribute it would receive the clicks
    // meant for the keys.
    EXPECT_TRUE(shown.testAttribute(Qt::WA_TransparentForMouseEvents));
}

}  // namespace
}  // namespace velk
