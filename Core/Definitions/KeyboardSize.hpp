// The three keyboard size classes, stored as "compact", "mid-size" and "full-size" and ordered so.
#pragma once

#include "Platform/Foundation/Json.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace velk {

// The built-in order compares sizes: compact < midSize < fullSize.
enum class KeyboardSize { compact, midSize, fullSize };

inline constexpr std::array<KeyboardSize, 3> allKeyboardSizes{KeyboardSize::compact, KeyboardSize::midSize,
                                                              KeyboardSize::fullSize};

[[nodiscard]] std::string_view rawValue(KeyboardSize size);
// The size stored as exactly this text; none for any other.
[[nodiscard]] std::optional<KeyboardSize> keyboardSize(std::string_view text);
// Reads a size from its text; any other text is a dataCorrupted error at the value.
[[nodiscard]] KeyboardSize decodeKeyboardSize(const json::Decoder& decoder);

}  // namespace velk
