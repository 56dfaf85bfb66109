// The faces of one key at one keyboard size, as a key mapping resolves them for the layout resolver.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velk {

struct CharacterFaces {
    std::string tap = {};                                   // a binding text
    std::optional<std::string> shift = std::nullopt;        // the tap face of the key's shifted token
    std::optional<std::string> slide = std::nullopt;        // the key's own slide face, else the shift face
    std::optional<std::string> option = std::nullopt;       // the token's option face
    std::optional<std::string> optionShift = std::nullopt;  // the option face of the shifted token
    std::optional<std::map<std::string, std::string>> accented = std::nullopt;  // the token's dead-key accents
    std::optional<std::string> capital = std::nullopt;  // the face typed under the Latin capitals lock
    bool returnsToPreviousLayer = false;

    // The faces that can type a letter: tap, then shift and capital where present.
    [[nodiscard]] std::vector<std::string> all() const;

    bool operator==(const CharacterFaces&) const = default;
};

}  // namespace velk
