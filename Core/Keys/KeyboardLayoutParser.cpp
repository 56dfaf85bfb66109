/*
 * Looks a key name up in a fixed table of special keys and returns what to draw and type for it,
 * or the name itself when the table has no entry.
 */
#include "Core/Keys/KeyboardLayoutParser.hpp"

#include <array>

namespace velk {

namespace {

struct SpecialKey {
    std::string_view name;
    std::string_view label;
    std::string_view output;
    std::string_view symbol;  // empty for none
};

// The names must stay unique, since the lookup takes the first match. The views point at string
// literals, so they stay valid for the whole run.
constexpr std::array specialKeys = {
    SpecialKey{"delete", "", "", "delete.left"},
    SpecialKey{"tab", "", "\t", "arrow.right.to.line"},
    SpecialKey{"capslock", "", "", "capslock"},
    SpecialKey{"shift", "", "", "shift"},
    SpecialKey{"shift2", "", "", "shift"},
    SpecialKey{"return", "", "\n", "return"},
    SpecialKey{"space", "", " ", ""},
    SpecialKey{"globe", "", "", "globe"},
    SpecialKey{"dismiss", "", "", "keyboard.chevron.compact.down"},
    SpecialKey{"123", ".?123", "", ""},
    SpecialKey{"ABC", "ABC", "", ""},
};

}  // namespace

KeyboardLayoutParser::Labels KeyboardLayoutParser::determineLabels(std::string_view name) {
    for (const SpecialKey& key : specialKeys) {
        if (key.name == name) {
            return {.primaryLabel = std::string(key.label),
                    .output = std::string(key.output),
                    .sfSymbol = key.symbol.empty() ? std::nullopt : std::optional<std::string>(key.symbol)};
        }
    }
    // Matching is exact, case included: "x" gives label "x", output "x" and no symbol, and so does
    // "Delete" with its own name.
    return {.primaryLabel = std::string(name), .output = std::string(name)};
}

}  // namespace velk
