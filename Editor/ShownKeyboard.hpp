// The keyboard the editor draws: a touch keyboard of one size, or the desktop keyboard, which alone has
// Option faces.
#pragma once

#include "Core/Definitions/KeyboardSize.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

namespace velk {

class ShownKeyboard {
public:
    [[nodiscard]] static constexpr ShownKeyboard device(KeyboardSize size) { return ShownKeyboard(size); }
    [[nodiscard]] static constexpr ShownKeyboard desktop() { return ShownKeyboard(std::nullopt); }

    // Each touch size, smallest first, then the desktop keyboard.
    static const std::array<ShownKeyboard, 4> allCases;

    [[nodiscard]] constexpr bool isDesktop() const { return !device_; }
    // The size of a touch keyboard; none for the desktop one.
    [[nodiscard]] constexpr std::optional<KeyboardSize> deviceSize() const { return device_; }
    // The size variant that lays the keyboard out: the desktop keyboard is the full-size one.
    [[nodiscard]] constexpr KeyboardSize size() const { return device_.value_or(KeyboardSize::fullSize); }

    constexpr bool operator==(const ShownKeyboard&) const = default;

private:
    constexpr explicit ShownKeyboard(std::optional<KeyboardSize> device) : device_(device) {}

    std::optional<KeyboardSize> device_;
};

inline constexpr std::array<ShownKeyboard, 4> ShownKeyboard::allCases{
    ShownKeyboard::device(KeyboardSize::compact), ShownKeyboard::device(KeyboardSize::midSize),
    ShownKeyboard::device(KeyboardSize::fullSize), ShownKeyboard::desktop()};

}  // namespace velk

template <>
struct std::hash<velk::ShownKeyboard> {
    std::size_t operator()(const velk::ShownKeyboard& keyboard) const noexcept {
        const auto size = keyboard.deviceSize();
        return size ? static_cast<std::size_t>(*size) + 1 : 0;
    }
};
