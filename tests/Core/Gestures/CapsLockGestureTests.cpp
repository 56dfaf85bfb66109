/*
 * Feeds release times to a fresh gesture and checks the answer to each, which pins down the
 * pairing of two quick releases and its reset without a keyboard.
 */
#include "Core/Gestures/CapsLockGesture.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace velk {
namespace {

TEST(CapsLockGesture, PairsReleasesWithinTheWindow) {
    struct Case {
        std::vector<double> releases;
        std::vector<bool> completes;
    };
    // The window includes its limit: a gap of 0.3 completes a pair, 0.31 does not. In the last
    // case 2.0 comes too late for 1.0 but still starts the pair that 2.1 completes.
    const std::vector<Case> cases = {
        {{0.0, 0.3}, {false, true}},
        {{0.0, 0.31}, {false, false}},
        {{0.0, 0.2, 0.4}, {false, true, false}},  // a third quick release starts a new pair
        {{0.0, 0.2, 0.4, 0.5}, {false, true, false, true}},
        {{1.0, 2.0, 2.1}, {false, false, true}},
    };
    for (const Case& c : cases) {
        CapsLockGesture gesture;
        for (std::size_t i = 0; i < c.releases.size(); ++i) {
            EXPECT_EQ(gesture.shiftReleased(c.releases[i]), c.completes[i]) << "release at " << c.releases[i];
        }
    }
}

TEST(CapsLockGesture, ResetForgetsTheLastRelease) {
    CapsLockGesture gesture;
    EXPECT_FALSE(gesture.shiftReleased(0.0));
    gesture.reset();
    EXPECT_FALSE(gesture.shiftReleased(0.1));
    EXPECT_EQ(gesture.lastShiftReleaseTime, 0.1);
}

}  // namespace
}  // namespace velk
