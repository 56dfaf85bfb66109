/*
 * Checks which keys a row shows under given conditions and how wide they come out. The helpers
 * build keys and rows with just the fields that matter here. Visibility comes first in both tests,
 * because widths are summed and shared out over the visible keys alone.
 */
#include "Core/Keys/KeyboardRow.hpp"

#include "Core/Keys/KeyboardConditions.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

KeyModel key(const std::string& identifier, double width = 1, bool flexible = false,
             std::optional<std::string> when = std::nullopt, std::optional<std::string> unless = std::nullopt) {
    return KeyModel({.identifier = identifier,
                     .primaryLabel = identifier,
                     .width = width,
                     .isFlexible = flexible,
                     .when = std::move(when),
                     .unless = std::move(unless)});
}

KeyboardRow row(std::vector<KeyModel> keys, std::optional<std::string> when = std::nullopt,
                std::optional<std::string> unless = std::nullopt) {
    // The height scale is the same for all rows built here and is read back in the first test.
    return KeyboardRow(std::move(keys), 0.85, std::move(when), std::move(unless));
}

std::vector<std::string> identifiers(const std::vector<KeyModel>& keys) {
    std::vector<std::string> result;
    for (const KeyModel& key : keys) {
        result.push_back(key.identifier());
    }
    return result;
}

TEST(KeyboardRow, ShowsItsOwnConditionsAndTheKeysTheirsAdmit) {
    KeyboardConditions compact;
    compact.set("compact", true);
    const KeyboardConditions none;

    // Under compact a, c and d show, giving 1 + 1.5 + 0.5 = 3 units. With no condition active d
    // drops out as well and 2.5 remain; b needs full-size and never counts.
    const KeyboardRow keys = row({key("a"), key("b", 2, false, "full-size"), key("c", 1.5, false, std::nullopt, "ipad"),
                                  key("d", 0.5, false, "compact")});
    EXPECT_EQ(identifiers(keys.visibleKeys(compact)), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_DOUBLE_EQ(keys.widthUnits(compact), 3);
    EXPECT_EQ(identifiers(keys.visibleKeys(none)), (std::vector<std::string>{"a", "c"}));
    EXPECT_DOUBLE_EQ(keys.widthUnits(none), 2.5);
    EXPECT_TRUE(keys.shouldShow(none));

    const KeyboardRow compactOnly = row({key("a")}, "compact");
    EXPECT_TRUE(compactOnly.shouldShow(compact));
    EXPECT_FALSE(compactOnly.shouldShow(none));
    EXPECT_FALSE(row({key("a")}, std::nullopt, "compact").shouldShow(compact));
    EXPECT_DOUBLE_EQ(compactOnly.heightScale(), 0.85);
}

TEST(KeyboardRow, FlexibleKeysShareTheWidthTheRowLacks) {
    struct Case {
        const char* name;
        std::vector<KeyModel> keys;
        double target;
        std::vector<double> widths;
    };
    // The missing width is split evenly among flexible keys and added to their own. For a target
    // of 7, shift, a and delete take 3, so 4 are missing and each flexible key grows from 1 to 3.
    // A target below the row's own width shrinks nothing, and without a flexible key the row stays
    // short.
    const Case cases[] = {
        {"one flexible key", {key("a"), key("b"), key("space", 2, true)}, 6, {1, 1, 4}},
        {"two flexible keys", {key("shift", 1, true), key("a"), key("delete", 1, true)}, 7, {3, 1, 3}},
        {"a narrower target", {key("a"), key("b"), key("space", 2, true)}, 3, {1, 1, 2}},
        {"no flexible key", {key("a"), key("b", 2)}, 6, {1, 2}},
        // A hidden flexible key neither counts nor takes a share.
        {"hidden keys", {key("a"), key("spacer", 1, true, "ipad"), key("space", 1, true)}, 4, {1, 3}},
    };
    // Left empty, so the spacer that needs ipad is hidden: the visible keys take 2 of 4 units and
    // space gets both missing ones.
    const KeyboardConditions conditions;
    for (const Case& c : cases) {
        const KeyboardRow keys = row(c.keys);
        std::vector<double> widths;
        for (const auto& resolved : keys.resolvedKeyWidths(conditions, c.target)) {
            widths.push_back(resolved.widthUnits);
        }
        EXPECT_EQ(widths, c.widths) << c.name;

        std::vector<double> ownWidths;
        // Without a target nothing is shared out, and flexible keys too keep their own width.
        for (const auto& resolved : keys.resolvedKeyWidths(conditions)) {
            ownWidths.push_back(resolved.widthUnits);
            EXPECT_DOUBLE_EQ(resolved.widthUnits, resolved.key.width()) << c.name << " " << resolved.key.id();
        }
        EXPECT_EQ(ownWidths.size(), c.widths.size()) << c.name;
    }
}

}  // namespace
}  // namespace velk
