/*
 * Makes symbols by name and checks their size, the ink in their alpha bitmap and the names and
 * sizes that are refused, then checks that the Tessaline font resolves. A refused symbol or bitmap
 * tests as false, so results are asserted before they are used. The alpha values run row by row,
 * which the ink counts and column sums depend on. Only the font test starts the offscreen
 * application.
 */
#include "KeyboardViews/SymbolImage.hpp"

#include "KeyboardViews/TessalineFont.hpp"
#include "support/OffscreenApplication.hpp"

#include <gtest/gtest.h>
#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <numeric>
#include <string>

namespace velk {
namespace {

// Every symbol a key face, the modifier row, the take-back button, the lookup overlay or the editor names.
const char* const shippedSymbols[] = {"shift",
                                      "shift.fill",
                                      "capslock",
                                      "capslock.fill",
                                      "delete.left",
                                      "return",
                                      "arrow.right.to.line",
                                      "globe",
                                      "keyboard.chevron.compact.down",
                                      "control",
                                      "option",
                                      "command",
                                      "arrow.uturn.backward",
                                      "xmark.circle.fill",
                                      "plus",
                                      "questionmark.circle",
                                      "iphone",
                                      "ipad",
                                      "ipad.landscape"};

TEST(SymbolImage, EveryNamedSymbolIsShippedAndLeavesInk) {
    for (const char* name : shippedSymbols) {
        const auto symbol = SymbolImage::make(name, 20);
        ASSERT_TRUE(symbol) << name;
        EXPECT_GT(symbol->width(), 0) << name;
        EXPECT_GT(symbol->height(), 0) << name;
        const auto alpha = symbol->alpha(40, 40);
        ASSERT_TRUE(alpha) << name;
        // Only values above 128 count, which leaves out faint edge pixels. Of the 40 * 40 = 1600
        // pixels, more than 40 and fewer than 1200 must be inked.
        const int inked = static_cast<int>(std::count_if(alpha->begin(), alpha->end(), [](auto a) { return a > 128; }));
        EXPECT_GT(inked, 40) << name;               // something is drawn ...
        EXPECT_LT(inked, 40 * 40 * 3 / 4) << name;  // ... and it is not a filled box
    }
}

TEST(SymbolImage, AlphaIsOnePerPixelAndNoBitmapForAnEmptySize) {
    const auto symbol = SymbolImage::make("shift", 12);
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->alpha(2, 3)->size(), 6U);
    EXPECT_FALSE(symbol->alpha(0, 3));
    EXPECT_FALSE(symbol->alpha(3, 0));
}

TEST(SymbolImage, SizeFollowsThePointSizeAndTheDrawingsBox) {
    const auto square = SymbolImage::make("shift", 20);
    const auto wide = SymbolImage::make("delete.left", 20);
    ASSERT_TRUE(square && wide);
    EXPECT_DOUBLE_EQ(square->width(), 20);
    EXPECT_DOUBLE_EQ(square->height(), 20);
    // At the same point size this drawing is 1.3 times as wide as the shift symbol, so the width
    // comes from the drawing's own box.
    EXPECT_DOUBLE_EQ(wide->width(), 26);
    // The shift arrow's ink is centred left to right.
    const auto alpha = square->alpha(20, 20);
    // Adds up one column of the 20 by 20 bitmap; the value for row 2, column 3 is at index 2 * 20
    // + 3 = 43.
    const auto columnInk = [&](int column) {
        int ink = 0;
        for (int row = 0; row < 20; ++row) ink += (*alpha)[static_cast<std::size_t>(row * 20 + column)];
        return ink;
    };
    // Columns 3 and 16 mirror each other, since 3 + 16 = 19, the last column index. The tolerance
    // leaves room for edge smoothing.
    EXPECT_NEAR(columnInk(3), columnInk(16), 60);
}

TEST(SymbolImage, UnknownNamesAndUnusableSizesGiveNoImage) {
    // A name is not a path: "shift" alone loads, yet the same name with a folder in front is
    // refused.
    for (const std::string name : {"no.such.symbol", "../Symbols/shift", "", "Symbols/shift"}) {
        EXPECT_FALSE(SymbolImage::make(name, 20)) << name;
    }
    EXPECT_FALSE(SymbolImage::make("shift", 0));
    EXPECT_FALSE(SymbolImage::make("shift", -4));
}

TEST(TessalineFont, IsTheShippedFamilyAtTheAskedSize) {
    testing::offscreenApplication();
    const QFont font = TessalineFont::font(24);
    // QFontInfo describes the font really in use, so a substitute would show here, while the QFont
    // would just repeat the family asked for.
    EXPECT_EQ(QFontInfo(font).family(), "Tessaline");
    EXPECT_NEAR(QFontMetricsF(font).height(), 24 * 1.0, 24 * 0.6);  // about one em
    EXPECT_NEAR(QFontInfo(font).pixelSize(), 24, 1);
}

}  // namespace
}  // namespace velk
