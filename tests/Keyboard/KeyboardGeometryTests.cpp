/*
 * Tests the arithmetic behind key sizes with plain numbers, with no state or layout involved.
 * Solving takes the display's width and height, the units the height is based on, the units of the
 * layer and the spacing, and gives either a complete geometry or nothing. The row measures are
 * then derived from a finished geometry.
 */
#include "Keyboard/KeyboardGeometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velk {
namespace {

// The first three cases use equal basis and layer units; only the last tells them apart. There the
// width is 2 * 36.4 * 10 / 11 = 66.1818, rounded down to 66.18. In the second case ten keys of 68
// take 680 of the 1000, which leaves 160 on each side.
TEST(KeyboardGeometry, SolvesKeySizesAndCentresHeightLimitedKeys) {
    struct Case {
        double width, height, basis, layer, spacing;
        KeyboardGeometry expected;
    };
    const Case cases[] = {
        // A tall tablet: the candidate height is capped at 80 and the width binds.
        {1032,
         1376,
         10,
         10,
         8,
         {.keyboardWidth = 1032, .unitKeyWidth = 103.2, .unitKeyHeight = 80, .horizontalPadding = 0}},
        // A short, wide window: the height clamps up to 34 and the keys are centred.
        {1000,
         400,
         10,
         10,
         8,
         {.keyboardWidth = 1000, .unitKeyWidth = 68, .unitKeyHeight = 34, .horizontalPadding = 160}},
        // Between 34 and 45 the candidate stands; widths are rounded down to hundredths.
        {390,
         400,
         10,
         10,
         0,
         {.keyboardWidth = 390, .unitKeyWidth = 39, .unitKeyHeight = 41.6, .horizontalPadding = 0}},
        {1000,
         350,
         10,
         11,
         0,
         {.keyboardWidth = 1000,
          .unitKeyWidth = 66.18,
          .unitKeyHeight = 36.4,
          .horizontalPadding = 1000 * 0.5 - 11 * 66.18 * 0.5}},
    };
    for (const Case& test : cases) {
        const auto solved = KeyboardGeometry::solve(test.width, test.height, test.basis, test.layer, test.spacing);
        ASSERT_TRUE(solved) << test.width << "x" << test.height;
        EXPECT_DOUBLE_EQ(solved->keyboardWidth, test.expected.keyboardWidth);
        EXPECT_NEAR(solved->unitKeyWidth, test.expected.unitKeyWidth, 1e-9) << test.width << "x" << test.height;
        EXPECT_NEAR(solved->unitKeyHeight, test.expected.unitKeyHeight, 1e-9) << test.width << "x" << test.height;
        EXPECT_NEAR(solved->horizontalPadding, test.expected.horizontalPadding, 1e-9)
            << test.width << "x" << test.height;
    }
}

TEST(KeyboardGeometry, SizesThatGiveNoKeyboardGiveNothing) {
    const double infinity = std::numeric_limits<double>::infinity();
    // Each call spoils a single argument, so none of the checks can hide behind another.
    EXPECT_FALSE(KeyboardGeometry::solve(0, 800, 10, 10, 8));
    EXPECT_FALSE(KeyboardGeometry::solve(1000, 800, 10, 0, 8));
    EXPECT_FALSE(KeyboardGeometry::solve(1000, 800, 0, 10, 8));
    EXPECT_FALSE(KeyboardGeometry::solve(infinity, 800, 10, 10, 8));
}

TEST(KeyboardGeometry, CompactFacesUpTo600Points) {
    EXPECT_TRUE(KeyboardGeometry::usesCompactKeyFaces(600));
    EXPECT_FALSE(KeyboardGeometry::usesCompactKeyFaces(601));
}

TEST(KeyboardGeometry, RowHeightsSumToTheCellsAndNarrowRowsStretch) {
    const KeyboardGeometry geometry{
        .keyboardWidth = 1000, .unitKeyWidth = 50, .unitKeyHeight = 40, .horizontalPadding = 0};
    EXPECT_DOUBLE_EQ(geometry.cellHeight(false, 8), 48);
    EXPECT_DOUBLE_EQ(geometry.cellHeight(true, 8), 44);
    // Three rows carry the full spacing and the bottom one half of it: 3 * 48 + 44 = 188.
    EXPECT_DOUBLE_EQ(geometry.keyRowsHeight(4, 8), 3 * 48 + 44);
    // A row of 8 units in a layer of 10 gets 50 * 10 / 8 = 62.5 per unit, so both span 500. A row
    // without units gives 0 and avoids dividing by zero.
    EXPECT_DOUBLE_EQ(geometry.rowUnitWidth(8, 10), 62.5);
    EXPECT_DOUBLE_EQ(geometry.rowUnitWidth(0, 10), 0);
}

}  // namespace
}  // namespace velk
