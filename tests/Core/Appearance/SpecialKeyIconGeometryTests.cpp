/*
 * Checks how a symbol is fitted to a key cap beside text legends. The point size is chosen so that
 * the symbol's ink is as tall as the legend's capitals, then limited by the cap's height. The
 * width, side inset and bottom padding follow from that size, and a cap without width or a symbol
 * without ink gives zeros.
 */
#include "Core/Appearance/SpecialKeyIconGeometry.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

// Box as tall as the point size, ink 0.7 of it above the baseline, baseline 0.2 up from the box bottom.
const SymbolInkMetrics symbol{
    .width = 20, .inkHeightAboveBaseline = 14, .baselineFromBoxBottom = 4, .boxHeight = 20, .pointSize = 20};
// Ink as tall as a 20-point legend's capitals.
const double inkSized = 0.72705 * 20 / 0.7;

TEST(SpecialKeyIconGeometry, SizesTheIconToTheLegendAndTheCap) {
    struct Case {
        std::string name;
        SymbolInkMetrics symbol;
        double capWidth, capHeight;
        double pointSize, width, inset, bottom;
    };
    // The capitals are 0.72705 * 20 = 14.541 tall and the ink is 0.7 of the point size, which
    // gives about 20.77 points. The bottom padding puts the symbol's baseline at 10: 10 - 0.2 *
    // 20.77 is about 5.85.
    const std::vector<Case> cases = {
        {"wide cap", symbol, 60, 30, inkSized, inkSized, 8, 10 - 0.2 * inkSized},
        {"short cap: the box fills it", symbol, 60, 12, 12, 12, 8, 10 - 0.2 * 12},
        {"narrow cap erodes the inset", symbol, 24, 30, inkSized, inkSized, (24 - inkSized) / 2, 10 - 0.2 * inkSized},
        {"cap narrower than the icon", symbol, 16, 30, inkSized, 16, 0, 10 - 0.2 * inkSized},
        {"zero cap width", symbol, 0, 30, 0, 0, 0, 0},
        {"symbol without ink", {20, 0, 4, 20, 20}, 60, 30, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const SpecialKeyIconGeometry geometry(c.symbol, 20, 10, c.capWidth, c.capHeight);
        EXPECT_EQ(geometry.capWidth, c.capWidth) << c.name;
        EXPECT_NEAR(geometry.iconPointSize, c.pointSize, 1e-12) << c.name;
        EXPECT_NEAR(geometry.iconWidth, c.width, 1e-12) << c.name;
        EXPECT_NEAR(geometry.horizontalInset, c.inset, 1e-12) << c.name;
        EXPECT_NEAR(geometry.bottomPadding, c.bottom, 1e-12) << c.name;
    }
}

TEST(SpecialKeyIconGeometry, BottomPaddingNeverGoesNegative) {
    // With the baseline at 1 the sum would be 1 - 4.15, so it is held at 0.
    EXPECT_EQ(SpecialKeyIconGeometry(symbol, 20, 1, 60, 30).bottomPadding, 0);
}

TEST(SpecialKeyIconGeometry, ErodesTheInset) {
    // The inset is half of what the icon leaves free, from 0 to 8: (60 - 20) / 2 = 20 is cut to 8,
    // (60 - 50) / 2 gives 5.
    EXPECT_EQ(SpecialKeyIconGeometry::erodedHorizontalInset(20, 60), 8);
    EXPECT_EQ(SpecialKeyIconGeometry::erodedHorizontalInset(50, 60), 5);
    EXPECT_EQ(SpecialKeyIconGeometry::erodedHorizontalInset(70, 60), 0);
    EXPECT_EQ(SpecialKeyIconGeometry::erodedHorizontalInset(0, 60), 0);
    EXPECT_EQ(SpecialKeyIconGeometry::erodedHorizontalInset(20, 0), 0);
}

}  // namespace
}  // namespace velk
