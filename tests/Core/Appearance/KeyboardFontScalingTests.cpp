/*
 * Checks the font sizes derived from a key's width and height. Plain sizes scale with the width
 * and are rounded to half points; rendered sizes multiply these by a factor for the form and one
 * for the height, without rounding again. The splash and callout sizes build on the rendered ones
 * and have upper limits.
 */
#include "Core/Appearance/KeyboardFontScaling.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace velk {
namespace {

using Scaling = KeyboardFontScaling;

TEST(KeyboardFontScaling, PlainSizesScaleWithTheKeyWidthToTheHalfPoint) {
    struct Case {
        double width, character, special, secondary;
    };
    // The scale is the width over 75, held between 0.5 and 1.3. Width 60 gives 0.8, so 24 becomes
    // 19.2 and rounds to 19.
    const std::vector<Case> cases = {
        {75, 24, 22.5, 10.5},  {30, 12, 11.5, 5.5},  // scale held at 0.5 (11.25 and 5.25 round up)
        {37.5, 12, 11.5, 5.5},                       // exactly 0.5
        {120, 31, 29.5, 13.5},                       // scale held at 1.3: 31.2, 29.25, 13.65
        {60, 19.0, 18.0, 8.5},                       // 19.2, 18, 8.4
        {0, 12, 11.5, 5.5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Scaling::characterKeyFontSize(c.width), c.character) << c.width;
        EXPECT_DOUBLE_EQ(Scaling::specialKeyFontSize(c.width), c.special) << c.width;
        EXPECT_DOUBLE_EQ(Scaling::secondaryLabelFontSize(c.width), c.secondary) << c.width;
    }
}

TEST(KeyboardFontScaling, RenderedSizesFollowHeightAndForm) {
    struct Case {
        double width, height;
        bool compact;
        double character, special, secondary;
    };
    // The height factor compares the height with 0.85 of the width, 63.75 for a width of 75, and
    // stops at 1. It applies after the rounding, so half of 22.5 stays 11.25. The secondary label
    // lacks the further 0.85 of the other two.
    const std::vector<Case> cases = {
        {75, 63.75, false, 1.4 * 24 * 0.85, 1.4 * 22.5 * 0.85, 1.4 * 10.5},
        {75, 63.75, true, 2.0 * 24 * 0.85, 2.0 * 22.5 * 0.85, 2.0 * 10.5},
        {75, 31.875, false, 1.4 * 12 * 0.85, 1.4 * 11.25 * 0.85, 1.4 * 5.25},  // half as tall halves them
        {75, 100, false, 1.4 * 24 * 0.85, 1.4 * 22.5 * 0.85, 1.4 * 10.5},      // taller does not enlarge
        {75, 0, false, 1.4 * 24 * 0.85, 1.4 * 22.5 * 0.85, 1.4 * 10.5},        // no height: factor 1
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Scaling::renderedCharacterLegendSize(c.width, c.height, c.compact), c.character) << c.height;
        EXPECT_DOUBLE_EQ(Scaling::renderedSpecialLegendSize(c.width, c.height, c.compact), c.special) << c.height;
        EXPECT_DOUBLE_EQ(Scaling::renderedSecondaryLabelSize(c.width, c.height, c.compact), c.secondary) << c.height;
    }
    EXPECT_DOUBLE_EQ(Scaling::renderedCharacterLegendSize(75, 63.75, false), 28.56);
}

TEST(KeyboardFontScaling, SplashAndCalloutSizesHaveTheirLimits) {
    EXPECT_DOUBLE_EQ(Scaling::keyboardNameSplashSize(0, 75, 63.75, false), 1.4 * 22.5);
    // Between the two extremes the first argument matters: 50 gives a far smaller size, while 0
    // and 1000 both end at 1.4 * 22.5.
    EXPECT_NEAR(Scaling::keyboardNameSplashSize(50, 75, 63.75, false), 3.896, 1e-3);
    EXPECT_DOUBLE_EQ(Scaling::keyboardNameSplashSize(1000, 75, 63.75, false), 1.4 * 22.5);
    EXPECT_DOUBLE_EQ(Scaling::popupCalloutFontSize(75, 63.75, false), 28.56 * 0.85);
    // 2.0 × 31 × 0.85 × 0.85 exceeds the character preview's size.
    EXPECT_DOUBLE_EQ(Scaling::popupCalloutFontSize(120, 102, true), Scaling::characterPreviewFontSize);
}

}  // namespace
}  // namespace velk
