// The three modifier keys the physical keyboard's drawing adds below the character rows (Control, the
// Option key that AltGr stands for, and the Command key that Super stands for), and that bottom row.
#pragma once

#include "Core/Keys/KeyModel.hpp"
#include "Core/Keys/KeyboardRow.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace velk {

class MacModifier {
public:
    enum class Case { control, option, command };
    static constexpr std::array<Case, 3> allCases{Case::control, Case::option, Case::command};

    constexpr explicit MacModifier(Case which) : case_(which) {}
    [[nodiscard]] static std::optional<MacModifier> fromRawValue(std::string_view rawValue);
    // The modifier one of whose two keys has the key's identifier.
    [[nodiscard]] static std::optional<MacModifier> of(const KeyModel& key);

    // The bottom row of a keyboard whose widest row is `widthUnits` wide: the modifiers on the left, the
    // space bar, and their mirror on the right, exactly `widthUnits` wide together.
    [[nodiscard]] static KeyboardRow row(double widthUnits);

    [[nodiscard]] Case which() const { return case_; }
    [[nodiscard]] std::string_view rawValue() const;
    bool operator==(const MacModifier&) const = default;

private:
    [[nodiscard]] double width() const;
    // The left key (identifier: the raw value), then the right one (the raw value and "2").
    [[nodiscard]] std::array<KeyModel, 2> keys() const;

    Case case_;
};

}  // namespace velk
