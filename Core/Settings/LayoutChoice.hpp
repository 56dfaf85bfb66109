// The layout the user types with: a built-in template, or one of their custom layouts by name.
#pragma once

#include "Core/Settings/UserSettings.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace velk {

class LayoutChoice {
public:
    enum class Kind { template_, custom };

    [[nodiscard]] static LayoutChoice template_(UserSettings::KeyboardLayout layout);
    [[nodiscard]] static LayoutChoice custom(std::string name);
    // The five templates in the order of the built-in layouts.
    [[nodiscard]] static const std::array<LayoutChoice, 5>& templates();

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] bool isCustom() const { return kind_ == Kind::custom; }
    // The template's layout; meaningful for a template only.
    [[nodiscard]] UserSettings::KeyboardLayout layout() const { return layout_; }
    // The custom layout's name; empty for a template.
    [[nodiscard]] const std::string& customName() const { return name_; }

    // The name of the main layer: the template's raw value, or "custom" for any custom layout.
    [[nodiscard]] std::string_view layerName() const;
    // The template's display name, or the custom layout's name itself.
    [[nodiscard]] std::string displayName() const;

    // Same case and equal payload; names compare as whole strings, case-sensitively.
    bool operator==(const LayoutChoice&) const = default;

private:
    LayoutChoice(Kind kind, UserSettings::KeyboardLayout layout, std::string name);

    Kind kind_;
    UserSettings::KeyboardLayout layout_;  // igc for a custom choice, so that equality needs no special case
    std::string name_;
};

}  // namespace velk

// Equal choices hash alike: a case marker, then the template's raw value or the custom name.
template <>
struct std::hash<velk::LayoutChoice> {
    std::size_t operator()(const velk::LayoutChoice& choice) const noexcept;
};
