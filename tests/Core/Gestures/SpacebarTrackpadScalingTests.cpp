/*
 * Checks the scaling functions one by one against worked numbers: a gain that grows with speed, a
 * smoothed speed, a point that trails the finger, and a weight for vertical drags by their angle.
 */
#include "Core/Gestures/SpacebarTrackpadScaling.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace velk {
namespace {

using Scaling = SpacebarTrackpadScaling;

TEST(SpacebarTrackpadScaling, GainRisesWithSpeed) {
    struct Case {
        double speed, gain;
    };
    // Between 200 and 1500 the gain is 1 + 9 * ((speed - 200) / 1300)^3, and it stays flat
    // outside. At 850 the fraction is 0.5, which gives 1 + 9 * 0.125 = 2.125. A speed that is not
    // a number falls back to 1.
    const std::vector<Case> cases = {
        {0, 1},     {200, 1},   {300, 1 + 9 * std::pow(100.0 / 1300, 3)},      {850, 2.125},
        {1500, 10}, {4000, 10}, {std::numeric_limits<double>::quiet_NaN(), 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Scaling::gain(c.speed), c.gain, 1e-12) << c.speed;
    }
    EXPECT_NEAR(Scaling::gain(300), 1.0041, 1e-4);
}

TEST(SpacebarTrackpadScaling, SmoothsAndFollows) {
    // The new speed counts for 0.3: 0.7 * 100 + 0.3 * 200 = 130.
    EXPECT_DOUBLE_EQ(Scaling::smoothedSpeed(100, 200), 130);
    struct Case {
        Point previous, finger, followed;
    };
    // The point trails by up to 1 on each axis separately, so a finger at 5 pulls it to 4.
    const std::vector<Case> cases = {
        {{0, 0}, {0.5, -0.9}, {0, 0}},  // jitter within the band does not move it
        {{0, 0}, {5, -0.5}, {4, 0}},
        {{10, 10}, {0, 20}, {1, 19}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Scaling::followedLocation(c.previous, c.finger), c.followed);
    }
}

TEST(SpacebarTrackpadScaling, WeighsVerticalDragsByAngle) {
    const double peak = 125 * M_PI / 180;  // 35 degrees past straight up
    struct Case {
        double dx, dy, weight;
    };
    // Upward drags have a negative dy. The weight is the sixth power of the sine of the angle less
    // 35 degrees.
    const std::vector<Case> cases = {
        {0, 0, 0},
        {0, -10, std::pow(std::sin(55 * M_PI / 180), 6)},
        {std::cos(peak), -std::sin(peak), 1},
        {std::cos(35 * M_PI / 180), -std::sin(35 * M_PI / 180), 0},
        {10, 0, std::pow(std::sin(35 * M_PI / 180), 6)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Scaling::verticalWeight(c.dx, c.dy), c.weight, 1e-12) << c.dx << ", " << c.dy;
        EXPECT_NEAR(Scaling::verticalJump(c.dx, c.dy), c.dy * 5 * c.weight, 1e-12) << c.dx << ", " << c.dy;
    }
    EXPECT_EQ(Scaling::verticalCharactersPerPoint, 5);
}

}  // namespace
}  // namespace velk
