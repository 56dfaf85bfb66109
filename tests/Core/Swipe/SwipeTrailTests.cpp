#include "Core/Swipe/SwipeTrail.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace velk {
namespace {

constexpr double width = 8;

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

void expectPoint(Point actual, Point expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

// A 16-point circle of the trail's width around the centre, from angle 0 in steps of 22.5°.
void expectDot(const std::vector<Point>& outline, Point centre) {
    ASSERT_EQ(outline.size(), 16u);
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const double angle = static_cast<double>(index) * std::numbers::pi / 8;
        expectPoint(outline[index], {centre.x + std::cos(angle) * width / 2, centre.y + std::sin(angle) * width / 2},
                    "dot");
    }
}

TEST(SwipeTrail, DrawsADotWhileTheTrailIsOnePoint) {
    SwipeTrail trail(1.0, width);
    EXPECT_TRUE(trail.outline(0).empty());

    trail.append({10, 20}, 0);
    expectDot(trail.outline(0), {10, 20});
    trail.append({10, 20}, 0.1);
    expectDot(trail.outline(0.1), {10, 20});
}

TEST(SwipeTrail, TapersFromTheTailToTheFullWidthAtTheFinger) {
    SwipeTrail trail(10.0, width);
    trail.append({0, 0}, 0);
    trail.append({10, 0}, 0.1);
    trail.append({30, 0}, 0.2);
    const std::vector<Point> outline = trail.outline(0.2);
    ASSERT_EQ(outline.size(), 12u);
    // The left edge: the tail on the spine, a third of the half width at a third of the length, then half.
    expectPoint(outline[0], {0, 0}, "tail");
    expectPoint(outline[1], {10, width / 2 / 3}, "left edge");
    expectPoint(outline[2], {30, width / 2}, "left of the finger");
    // The cap sweeps round the finger, straight ahead at its middle, leaving out both sides.
    for (std::size_t index = 3; index < 10; ++index) {
        EXPECT_NEAR(distance(outline[index], {30, 0}), width / 2, 1e-9) << index;
    }
    expectPoint(outline[6], {30 + width / 2, 0}, "ahead of the finger");
    // The right edge back to the point after the tail.
    expectPoint(outline[10], {30, -width / 2}, "right of the finger");
    expectPoint(outline[11], {10, -width / 2 / 3}, "right edge");
    EXPECT_NEAR(distance(outline[2], outline[10]), width, 1e-9);
}

TEST(SwipeTrail, CutsTheTailAtTheLifespan) {
    SwipeTrail trail(1.5, width);
    trail.append({0, 0}, 0);
    trail.append({10, 0}, 1);
    trail.append({20, 0}, 2);
    // Half a second of the oldest segment has faded.
    const std::vector<Point> outline = trail.outline(2);
    ASSERT_EQ(outline.size(), 12u);
    expectPoint(outline[0], {5, 0}, "cut tail");
    // Later, without a new sample, the trail shortens by itself.
    expectPoint(trail.outline(2.75)[0], {12.5, 0}, "shorter tail");
    expectDot(trail.outline(4), {20, 0});
}

TEST(SwipeTrail, KeepsTheNewestFadedSampleWhileTheFingerRests) {
    SwipeTrail trail(2.0, width);
    trail.append({0, 0}, 0);
    trail.append({10, 0}, 0.5);
    // Resting longer than the lifespan: the trail is a dot under the finger.
    trail.append({10, 0}, 3);
    expectDot(trail.outline(3), {10, 0});
    // Moving on, the tail is cut between the sample the finger rested on and where it rested: still there.
    trail.append({20, 0}, 3.5);
    const std::vector<Point> outline = trail.outline(3.5);
    ASSERT_EQ(outline.size(), 10u);
    expectPoint(outline[0], {10, 0}, "tail where the finger rested");
}

TEST(SwipeTrail, RefusesSamplesGoingBackInTime) {
    SwipeTrail trail(1.0, width);
    trail.append({0, 0}, 1);
    EXPECT_DEATH(trail.append({1, 0}, 0.5), "back in time");
    EXPECT_DEATH(SwipeTrail(0, width), "positive");
    EXPECT_DEATH(SwipeTrail(1, -1), "positive");
}

}  // namespace
}  // namespace velk
