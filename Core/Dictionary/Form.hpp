// One written form of a dictionary entry: its Shavian spelling, with pronunciation, label and variants.
#pragma once

#include "Platform/Foundation/Json.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

struct Form {
    // The base form, or a form derived from it.
    enum class Kind { lemma, derived };
    static constexpr std::array<Kind, 2> allKinds{Kind::lemma, Kind::derived};

    Kind kind = Kind::lemma;
    std::string shavian;
    std::optional<std::string> ipa;
    std::optional<std::string> label;
    std::optional<std::vector<std::string>> variants;

    // An absent key and a null read alike as nil; any kind text other than the two raw values is corrupt.
    [[nodiscard]] static Form decode(const json::Decoder& decoder);
    // Writes only the optional fields that are present, never a null.
    [[nodiscard]] json::Value encode() const;
};

// "lemma" or "derived".
[[nodiscard]] std::string_view rawValue(Form::Kind kind);
// The kind of exactly one of the raw values.
[[nodiscard]] std::optional<Form::Kind> formKind(std::string_view rawValue);

}  // namespace velk
