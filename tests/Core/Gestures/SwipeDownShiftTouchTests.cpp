/*
 * Replays drags on a touch and checks when it arms, how far it has progressed, when it snaps out
 * for good and whether a release lasted long enough to count. The measuring functions and the
 * recorded path beneath the touch are then tested directly, at their limits and with widths that
 * are not positive.
 */
#include "Core/Gestures/SwipeDownShiftGesture.hpp"
#include "Core/Gestures/SwipeDownShiftPath.hpp"
#include "Core/Gestures/SwipeDownShiftTouch.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

constexpr double keyWidth = 40;  // points: arms past 24 down, snaps out past 20 sideways

// The translation is the whole way from the start of the touch, not the step since the last drag,
// and the time runs on the same clock as the release.
struct Drag {
    Size translation;
    double elapsed;
};

SwipeDownShiftTouch touched(const std::vector<Drag>& drags, double width = keyWidth) {
    SwipeDownShiftTouch touch;
    for (const Drag& drag : drags) {
        touch.drag(drag.translation, width, drag.elapsed);
    }
    return touch;
}

TEST(SwipeDownShiftTouch, ArmsOnlyOnAFarEnoughSteadyDownwardPath) {
    struct Case {
        std::string name;
        std::vector<Drag> drags;
        bool armed;
        double progress;
        bool snappedOut;
    };
    // Progress is the way down divided by the key width, held between 0 and 1, and arming takes
    // more than 0.6. Past 20 points sideways the path must be steep and nearly straight. In the
    // bowed case (15, 2) lies about 12.4 points from the line to (21, 40), more than the 10
    // allowed, so the touch snaps out and its progress drops to 0.
    const std::vector<Case> cases = {
        {"straight down by 0.61 key widths", {{{0, 5}, 0.1}, {{0, 24.4}, 0.2}}, true, 0.61, false},
        {"straight down by 0.6 exactly", {{{0, 24}, 0.2}}, false, 0.6, false},
        {"past the key's height", {{{0, 60}, 0.2}}, true, 1, false},
        {"upwards", {{{0, -30}, 0.2}}, false, 0, false},
        {"sideways drift within the margin", {{{19, 30}, 0.2}}, true, 0.75, false},
        {"a shallow drift past half a key, then down",
         {{{25, 5}, 0.1}, {{0, 30}, 0.2}, {{0, 39}, 0.3}},
         false,
         0,
         true},
        {"steep and straight past half a key", {{{5, 10}, 0.1}, {{10.5, 20}, 0.2}, {{21, 40}, 0.3}}, true, 1, false},
        {"steep but bowed more than a quarter key", {{{15, 2}, 0.1}, {{21, 40}, 0.2}}, false, 0, true},
    };
    for (const Case& c : cases) {
        const SwipeDownShiftTouch touch = touched(c.drags);
        EXPECT_EQ(touch.isArmed, c.armed) << c.name;
        EXPECT_DOUBLE_EQ(touch.progress, c.progress) << c.name;
        EXPECT_EQ(touch.path.hasSnappedOut, c.snappedOut) << c.name;
    }
}

// A width of 0 has to give progress 0; dividing by it would make the smallest drag arm.
TEST(SwipeDownShiftTouch, KeyWithoutWidthNeverArms) {
    const SwipeDownShiftTouch touch = touched({{{0, 30}, 0.2}}, 0);
    EXPECT_FALSE(touch.isArmed);
    EXPECT_EQ(touch.progress, 0);
}

TEST(SwipeDownShiftTouch, TimesTheSwipeFromTheLastRestingMoment) {
    struct Case {
        std::string name;
        std::vector<Drag> drags;
        double releasedAt;
        SwipeDownShiftRelease release;
    };
    // Both releases follow the same drags: 0.179 - 0.14 is too short, while 0.19 - 0.14, about
    // 0.05, is enough. Time spent resting on the key does not count.
    const std::vector<Case> cases = {
        // The last drag from rest (within 10 points) came at 0.14 s.
        {"released 0.039 s after leaving rest",
         {{{0, 2}, 0.05}, {{0, 5}, 0.12}, {{0, 30}, 0.14}},
         0.179,
         {.armed = true, .lastedLongEnough = false}},
        {"released 0.05 s after leaving rest",
         {{{0, 2}, 0.05}, {{0, 5}, 0.12}, {{0, 30}, 0.14}},
         0.19,
         {.armed = true, .lastedLongEnough = true}},
        {"long enough but not armed", {{{0, 5}, 0.1}, {{0, 20}, 0.2}}, 0.5, {.armed = false, .lastedLongEnough = true}},
        {"never dragged", {}, 0.01, SwipeDownShiftRelease::none},
    };
    for (const Case& c : cases) {
        const SwipeDownShiftRelease release = touched(c.drags).release(c.releasedAt);
        EXPECT_EQ(release, c.release) << c.name;
        EXPECT_EQ(release.commitsShiftedOutput(), c.release.armed && c.release.lastedLongEnough) << c.name;
    }
    EXPECT_FALSE(SwipeDownShiftRelease::none.commitsShiftedOutput());
}

TEST(SwipeDownShiftGesture, MeasuresAgainstTheKeyWidth) {
    EXPECT_EQ(SwipeDownShiftGesture::scaleQuantity(40, 1.5), 60);
    EXPECT_EQ(SwipeDownShiftGesture::progress({0, 20}, keyWidth), 0.5);
    EXPECT_EQ(SwipeDownShiftGesture::progress({0, 20}, -1), 0);
    // The margin is the same to the left and right, and exactly half a key is still inside it.
    EXPECT_TRUE(SwipeDownShiftGesture::isPastSnapOutMargin({-20.5, 0}, keyWidth));
    EXPECT_FALSE(SwipeDownShiftGesture::isPastSnapOutMargin({20, 0}, keyWidth));
}

TEST(SwipeDownShiftPath, StaysSnappedOutAndStopsRecording) {
    SwipeDownShiftPath path;
    path.move({30, 1}, keyWidth);
    ASSERT_TRUE(path.hasSnappedOut);
    path.move({0, 30}, keyWidth);
    // The second move is dropped, since a path that has snapped out takes no more points.
    EXPECT_EQ(path.translations, (std::vector<Size>{{30, 1}}));
    const SwipeDownShiftPath bowed{.hasSnappedOut = false, .translations = {{3, 0}}};
    // The line runs from the start of the touch to the given point, straight down here, so the
    // recorded (3, 0) is 3 away from it.
    EXPECT_NEAR(bowed.strayFromLine({0, 10}), 3, 1e-12);
}

}  // namespace
}  // namespace velk
