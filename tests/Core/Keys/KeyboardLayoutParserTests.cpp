/*
 * Checks the table that turns a special key's name into its label, output and symbol, including
 * the fallback for names it does not know.
 */
#include "Core/Keys/KeyboardLayoutParser.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

using Labels = KeyboardLayoutParser::Labels;

TEST(KeyboardLayoutParser, GivesSpecialKeysTheirLabelsOutputsAndSymbols) {
    struct Case {
        std::string name;
        Labels labels;
    };
    // Fields that a row leaves out keep their defaults, and the whole struct is compared. The
    // delete row therefore also checks that the key has no output or label, and the empty name
    // must give nothing but defaults.
    const std::vector<Case> cases = {
        {"delete", {.sfSymbol = "delete.left"}},
        {"tab", {.output = "\t", .sfSymbol = "arrow.right.to.line"}},
        {"capslock", {.sfSymbol = "capslock"}},
        {"shift", {.sfSymbol = "shift"}},
        {"shift2", {.sfSymbol = "shift"}},
        {"return", {.output = "\n", .sfSymbol = "return"}},
        {"space", {.output = " "}},
        {"globe", {.sfSymbol = "globe"}},
        {"dismiss", {.sfSymbol = "keyboard.chevron.compact.down"}},
        {"123", {.primaryLabel = ".?123"}},
        {"ABC", {.primaryLabel = "ABC"}},
        // Any other name stands for itself; names are compared exactly.
        {"abc", {.primaryLabel = "abc", .output = "abc"}},
        {"Space", {.primaryLabel = "Space", .output = "Space"}},
        {"#+=", {.primaryLabel = "#+=", .output = "#+="}},
        {"", {}},
    };
    for (const auto& [name, labels] : cases) {
        EXPECT_EQ(KeyboardLayoutParser::determineLabels(name), labels) << name;
    }
}

}  // namespace
}  // namespace velk
