// One loaded keyboard: the rows of key models that a key mapping lays out over a geometry, with the
// layout's ligatures, long-press alternates and appearance configuration.
#pragma once

#include "Core/Definitions/CustomizableMapping.hpp"
#include "Core/Definitions/KeyAlternatesBindings.hpp"
#include "Core/Definitions/KeyMapping.hpp"
#include "Core/Definitions/KeyboardConfig.hpp"
#include "Core/Definitions/LayoutGeometry.hpp"
#include "Core/Keys/KeyLayerModel.hpp"
#include "Core/Keys/KeyboardRow.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {

// An immutable value, copied freely: copies share one laid-out keyboard, which lists of layouts copy often.
class KeyboardLayout {
public:
    // Throws LayoutResolver::ResolutionError when the mapping does not lay out over the geometry.
    KeyboardLayout(const LayoutGeometry& geometry, const KeyMapping& mapping);
    // Moving copies too, which costs no more, so that no layout is ever left without its keyboard.
    KeyboardLayout(const KeyboardLayout&) = default;
    KeyboardLayout& operator=(const KeyboardLayout&) = default;

    // Only the dictionary comes from the mapping; every appearance field is left to the defaults.
    [[nodiscard]] const KeyboardConfig& config() const { return keyboard_->config; }
    [[nodiscard]] const std::optional<KeyAlternatesBindings>& alternatives() const { return keyboard_->alternatives; }
    // Each ligature with the letter pairs that form it.
    [[nodiscard]] const std::optional<CustomizableMapping::Ligatures>& ligatures() const {
        return keyboard_->ligatures;
    }
    // From the top.
    [[nodiscard]] const std::vector<KeyboardRow>& rows() const { return keyboard_->rows; }

    // The configuration with the defaults filled in.
    [[nodiscard]] KeyboardConfig effectiveConfig() const;
    // A layer of this layout's rows under the name, drawn with the effective configuration.
    [[nodiscard]] KeyLayerModel keyLayer(std::string named) const;

private:
    struct Keyboard {
        KeyboardConfig config;
        std::optional<KeyAlternatesBindings> alternatives;
        std::optional<CustomizableMapping::Ligatures> ligatures;
        std::vector<KeyboardRow> rows;
    };

    std::shared_ptr<const Keyboard> keyboard_;
};

}  // namespace velk
