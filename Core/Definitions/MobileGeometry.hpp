// The touch-keyboard row arrangements a template offers, stored as "velk-qwerty", "ten-column" and
// "imperial".
#pragma once

#include "Platform/Foundation/Json.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace velk {

enum class MobileGeometry { velkQWERTY, tenColumn, imperial };

inline constexpr std::array<MobileGeometry, 3> allMobileGeometries{MobileGeometry::velkQWERTY,
                                                                   MobileGeometry::tenColumn, MobileGeometry::imperial};

[[nodiscard]] std::string_view rawValue(MobileGeometry geometry);
// The arrangement stored as exactly this text; none for any other.
[[nodiscard]] std::optional<MobileGeometry> mobileGeometry(std::string_view text);
// Reads an arrangement from its text; any other text is a dataCorrupted error at the value.
[[nodiscard]] MobileGeometry decodeMobileGeometry(const json::Decoder& decoder);

}  // namespace velk
