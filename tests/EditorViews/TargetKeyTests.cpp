/*
 * Checks how command names turn into a step of 1 or -1, an escape, or nothing.
 */
#include "EditorViews/TargetKey.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace velk {
namespace {

TEST(TargetKey, CommandsThatMoveTheFocusStepForwardOrBackAndEscapeLeaves) {
    struct Case {
        std::string_view command;
        std::optional<TargetKey> key;
    };
    // Names must match whole: "moveRight:" steps forward, while "moveRight" without its colon
    // gives nothing. Commands that edit or scroll give nothing either.
    const Case cases[] = {
        {"insertTab:", TargetKey::step(1)},
        {"moveRight:", TargetKey::step(1)},
        {"moveDown:", TargetKey::step(1)},
        {"insertBacktab:", TargetKey::step(-1)},
        {"moveLeft:", TargetKey::step(-1)},
        {"moveUp:", TargetKey::step(-1)},
        {"cancelOperation:", TargetKey::escape()},
        {"insertNewline:", std::nullopt},
        {"deleteBackward:", std::nullopt},
        {"scrollPageDown:", std::nullopt},
        {"moveRight", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(TargetKey::of(test.command), test.key) << test.command;
    }
    EXPECT_EQ(TargetKey::step(-1).steps(), -1);
    // An escape has no step count at all, so callers must not expect a 0 from it.
    EXPECT_EQ(TargetKey::escape().steps(), std::nullopt);
    EXPECT_TRUE(TargetKey::escape().isEscape());
    EXPECT_FALSE(TargetKey::step(1).isEscape());
}

}  // namespace
}  // namespace velk
