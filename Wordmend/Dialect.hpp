// The dialects a trie file tags its words with, and the masks that name several of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velk {

// The raw values are the tags the trie files use.
enum class Dialect : std::uint8_t { universal = 0, gb = 1, us = 2 };

// The dialect a file tag names; none for a tag above 2.
[[nodiscard]] std::optional<Dialect> dialectFromRawValue(std::uint8_t rawValue);

// "universal", "gb" or "us", as messages write it.
[[nodiscard]] std::string_view toString(Dialect dialect);

// The dialect's bit in a dialect mask.
[[nodiscard]] constexpr std::uint8_t maskBit(Dialect dialect) {
    return static_cast<std::uint8_t>(1U << static_cast<unsigned>(dialect));
}

// Universal entries belong to every dialect, so a mask serves d when it has d's bit or the universal bit.
[[nodiscard]] constexpr bool maskServes(std::uint8_t mask, Dialect dialect) {
    return (mask & (maskBit(dialect) | maskBit(Dialect::universal))) != 0;
}

}  // namespace velk
