/*
 * Covers keyboard settings whose fields are all optional, so that a layout can state some and take
 * the rest from the defaults. merged() fills the gaps of its receiver from its argument, encode()
 * writes only what is present, and equality tells an absent field from a present one.
 */
#include "Core/Definitions/KeyboardConfig.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace velk {
namespace {

TEST(KeyboardConfig, DefaultsFillWhatALayoutLeavesOut) {
    // The receiver's spacing of 4 replaces the default of 7, and nothing else changes.
    const KeyboardConfig merged = KeyboardConfig{.keySpacing = 4}.merged(KeyboardConfig::defaults());
    KeyboardConfig expected = KeyboardConfig::defaults();
    expected.keySpacing = 4;
    EXPECT_EQ(merged, expected);
    EXPECT_EQ(merged.dictionary, "shavian-gb");
    EXPECT_EQ(merged.legendFontSize, std::nullopt);

    // The receiver wins, an explicit false included.
    const KeyboardConfig hidden = {.shiftLayerVisible = false, .dictionary = "shavian-us"};
    EXPECT_EQ(hidden.merged(KeyboardConfig::defaults()).shiftLayerVisible, false);
    // The defaults already set both fields that the other side holds, so merging in this direction
    // changes nothing.
    EXPECT_EQ(KeyboardConfig::defaults().merged(hidden), KeyboardConfig::defaults());
    EXPECT_EQ(KeyboardConfig{}.merged(hidden), hidden);
}

TEST(KeyboardConfig, EncodesThePresentFieldsUnderTheirNames) {
    const json::Value defaults = json::parse(R"({
        "keyHeight": 0.85, "keyWidth": 1, "cornerRadius": 20, "keySpacing": 7, "rowSpacing": 7,
        "primaryVerticalOffset": -20, "secondaryVerticalOffset": 10, "shiftLayerVisible": true,
        "dictionary": "shavian-gb"})");
    // The defaults leave both legend font sizes unset, and encoding omits them instead of writing
    // null.
    EXPECT_EQ(KeyboardConfig::defaults().encode(), defaults);
    EXPECT_EQ(KeyboardConfig{}.encode(), json::Value::object());
    EXPECT_EQ((KeyboardConfig{.legendFontSize = 24, .altLegendFontSize = 12}.encode()),
              json::parse(R"({"legendFontSize": 24, "altLegendFontSize": 12})"));
}

TEST(KeyboardConfig, EqualityComparesEveryFieldNumerically) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(KeyboardConfig{.keyWidth = 1}, KeyboardConfig{.keyWidth = 1.0});
    EXPECT_NE(KeyboardConfig{.keyWidth = 1}, KeyboardConfig{});  // absent and present differ
    EXPECT_NE(KeyboardConfig{.altLegendFontSize = 1}, KeyboardConfig{.legendFontSize = 1});
    // NaN is unequal to itself, so a configuration holding one does not even equal its own copy.
    EXPECT_NE(KeyboardConfig{.keyHeight = nan}, KeyboardConfig{.keyHeight = nan});
    EXPECT_NE(KeyboardConfig{.dictionary = "shavian-gb"}, KeyboardConfig{.dictionary = "shavian-us"});
}

}  // namespace
}  // namespace velk
