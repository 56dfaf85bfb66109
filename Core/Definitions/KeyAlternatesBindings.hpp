// The long-press alternates a key mapping attaches to key faces.
#pragma once

#include "Platform/Foundation/Json.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

struct KeyAlternatesBindings {
    using Alternates = std::vector<std::string>;

    // Face (as written, without a leading suppressor) to the alternates a long press offers, in display
    // order. A decoded value has no empty list and no empty alternate.
    std::map<std::string, Alternates> bindingsByKeyFace;

    // The alternates of a face, one leading ligature suppressor ignored.
    [[nodiscard]] std::optional<Alternates> alternates(std::string_view face) const;
    // For the faces of one key: each face exactly as given (suppressor included) to its alternates; faces
    // without alternates have no entry.
    [[nodiscard]] std::map<std::string, Alternates> bindings(const std::vector<std::string>& faces) const;
    [[nodiscard]] std::set<std::string> allKeyFaces() const;

    // Reads the "alternatives" object. Throws json::DecodingError: the decoder's own for structural faults,
    // dataCorrupted at the object for an empty list or an empty alternate.
    [[nodiscard]] static KeyAlternatesBindings decode(const json::Decoder& decoder);
    [[nodiscard]] json::Value encode() const;

    bool operator==(const KeyAlternatesBindings&) const = default;
};

}  // namespace velk
