// How a keyboard looks (key proportions, spacing, legend offsets and sizes, whether the shifted layer
// shows) and which dictionary it types with. A layout states only what differs from the defaults.
#pragma once

#include "Platform/Foundation/Json.hpp"

#include <optional>
#include <string>

namespace velk {

struct KeyboardConfig {
    std::optional<double> keyHeight = std::nullopt;
    std::optional<double> keyWidth = std::nullopt;
    std::optional<double> cornerRadius = std::nullopt;
    std::optional<double> keySpacing = std::nullopt;  // between the keys of a row
    std::optional<double> rowSpacing = std::nullopt;
    std::optional<double> primaryVerticalOffset = std::nullopt;    // of the main legend
    std::optional<double> secondaryVerticalOffset = std::nullopt;  // of the secondary legend
    std::optional<double> legendFontSize = std::nullopt;
    std::optional<double> altLegendFontSize = std::nullopt;
    std::optional<bool> shiftLayerVisible = std::nullopt;  // shifted characters drawn on the keys
    std::optional<std::string> dictionary = std::nullopt;  // a dictionary's raw value

    // Every field but the legend font sizes, which the views choose where no layout gives one.
    [[nodiscard]] static const KeyboardConfig& defaults();

    // Each field from this configuration where it has one, else from `other`.
    [[nodiscard]] KeyboardConfig merged(const KeyboardConfig& other) const;

    // An object of the present fields, each under its own name.
    [[nodiscard]] json::Value encode() const;

    // Field by field; a number that is not a number equals nothing.
    bool operator==(const KeyboardConfig&) const = default;
};

}  // namespace velk
