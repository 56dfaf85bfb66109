/*
 * Checks that a key cap's corner radius is the configured one, held between 0 and a quarter of the
 * shorter side.
 */
#include "Core/Appearance/KeyCapCornerRadius.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace velk {
namespace {

TEST(KeyCapCornerRadius, KeepsToAQuarterOfTheShorterSide) {
    struct Case {
        double configured, width, height, radius;
    };
    // A 30 by 20 cap allows 20 / 4 = 5, so 10 is cut to 5 and 4 stays.
    const std::vector<Case> cases = {
        {10, 30, 20, 5}, {4, 30, 20, 4}, {10, 20, 30, 5}, {0, 30, 20, 0},
        {10, 0, 20, 0},  {10, 30, 0, 0}, {-3, 30, 20, 0}, {10, -30, 20, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyCapCornerRadius::radius(c.configured, c.width, c.height), c.radius)
            << c.configured << " on " << c.width << " x " << c.height;
    }
}

}  // namespace
}  // namespace velk
