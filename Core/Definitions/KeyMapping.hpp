// What every key of a layout family types, keyed by US key token so that one mapping serves every
// geometry that places those tokens.
#pragma once

#include "Core/Definitions/CharacterFaces.hpp"
#include "Core/Definitions/CustomizableMapping.hpp"
#include "Core/Definitions/KeyAlternatesBindings.hpp"
#include "Core/Definitions/KeyboardSize.hpp"
#include "Platform/Foundation/Json.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace velk {

struct KeyMapping {
    std::string geometry;                   // the geometry's name; its file is that name + "-geometry"
    std::optional<std::string> dictionary;  // a dictionary's raw value
    CustomizableMapping customizable;
    // Dead-key accents: for a base token whose option face is an accent, the accented character that
    // each following character gives.
    std::map<std::string, std::map<std::string, std::string>> accents;
    // Per base token, the face typed while the Latin capitals lock is on.
    std::optional<std::map<std::string, std::string>> capital;
    // Keys that switch back to the previous layer after typing.
    std::set<std::string> returnsToPreviousLayer;
    std::optional<KeyAlternatesBindings> alternatives;

    // Reads and validates a mapping object. Throws json::DecodingError for structural faults and
    // LayoutMappingError for the checks, the first fault in the decoding order.
    [[nodiscard]] static KeyMapping decode(const json::Decoder& decoder);

    // The token's faces at the size; none when it has no tap face there.
    [[nodiscard]] std::optional<CharacterFaces> faces(std::string_view token, KeyboardSize size) const;

    bool operator==(const KeyMapping&) const = default;
};

}  // namespace velk
