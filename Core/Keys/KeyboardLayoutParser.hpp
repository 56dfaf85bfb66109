// The label, output and symbol image of each special key a geometry places by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velk {

class KeyboardLayoutParser {
public:
    KeyboardLayoutParser() = delete;

    struct Labels {
        std::string primaryLabel = {};
        std::optional<std::string> secondaryLabel = std::nullopt;  // special keys have none
        std::string output = {};
        std::optional<std::string> sfSymbol = std::nullopt;  // the symbol image drawn instead of the label
        bool operator==(const Labels&) const = default;
    };

    // A name without labels of its own is its own label and output.
    [[nodiscard]] static Labels determineLabels(std::string_view name);
};

}  // namespace velk
