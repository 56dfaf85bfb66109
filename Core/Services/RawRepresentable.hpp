// Enumerations stored as texts: finding the case of a text, and reading one from JSON. Each enumeration
// supplies `rawValue(Case)` and the list of its cases.
#pragma once

#include "Platform/Foundation/Json.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

// The case whose raw value is exactly the text; none for any other text.
template <class Case, std::size_t N>
[[nodiscard]] std::optional<Case> caseWithRawValue(const std::array<Case, N>& allCases, std::string_view text) {
    for (const Case candidate : allCases) {
        if (rawValue(candidate) == text) {
            return candidate;
        }
    }
    return std::nullopt;
}

// Reads a case from its text: a value that is no string is a typeMismatch, any other text dataCorrupted.
template <class Case, std::size_t N>
[[nodiscard]] Case decodeRawValue(const json::Decoder& decoder, const std::array<Case, N>& allCases,
                                  std::string_view typeName) {
    const std::string text = decoder.string();
    const auto found = caseWithRawValue(allCases, text);
    if (!found) {
        decoder.dataCorrupted("Cannot initialize " + std::string(typeName) + " from invalid String value " + text);
    }
    return *found;
}

}  // namespace velk
