// The faces of a layout that a user may change: tap and shift faces, slide and option faces, size
// overrides and ligatures. A custom layout stores exactly this.
#pragma once

#include "Core/Definitions/KeyboardSize.hpp"
#include "Core/Definitions/LayoutGeometry.hpp"
#include "Platform/Foundation/Json.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

struct CustomizableMapping {
    // US key token to face text.
    using FaceMap = std::map<std::string, std::string>;
    // Ligature glyph to the letter pairs that form it; each pair a list of two one-character texts.
    using Ligatures = std::map<std::string, std::vector<std::vector<std::string>>>;

    // Faces that differ on some keyboard sizes.
    struct Override {
        std::vector<KeyboardSize> sizes = {};  // not empty
        FaceMap keys = {};                     // tap and shift faces on those sizes
        FaceMap slide = {};                    // slide faces on those sizes
        bool operator==(const Override&) const = default;
    };

    FaceMap keys = {};                     // a base token's tap face, a shifted token's shift face
    FaceMap slide = {};                    // slide faces of base tokens
    FaceMap option = {};                   // a base token's option face, a shifted token's option-shift face
    std::vector<Override> overrides = {};  // in priority order
    std::optional<Ligatures> ligatures = std::nullopt;

    // Reads the mapping's keys from the object that holds them and validates them. With
    // `customLayoutFile` (exchange files) every empty tap face reads as a single space. Throws
    // json::DecodingError for structural faults and LayoutMappingError for the checks.
    [[nodiscard]] static CustomizableMapping decode(const json::Decoder& decoder, bool customLayoutFile = false);
    // Writes "keys" always, "slide", "option" and "overrides" when not empty and "ligatures" when
    // present into the object. With `customLayoutFile` a tap face of one space is written empty.
    void encode(json::Value& object, bool customLayoutFile = false) const;

    // The checks that decoding makes, in the same order, on a mapping built or edited in code: ligatures,
    // tap faces, slide faces, option faces, then each override. Throws LayoutMappingError.
    void validate() const;

    // The tap face at the size: the first override naming the size and the token, else `keys`.
    [[nodiscard]] std::optional<std::string> face(std::string_view token, KeyboardSize size) const;
    // The slide face at the size, searched the same way.
    [[nodiscard]] std::optional<std::string> slideFace(std::string_view token, KeyboardSize size) const;

    // The option face (typed with AltGr held) for the token: the IPA sound of its full-size letter,
    // else the explicit face, else for a shifted token the neighbouring sound of its base key's letter.
    [[nodiscard]] std::optional<std::string> automaticOptionFace(std::string_view token, const FaceMap& beside) const;
    // `beside` with the automatic face set (or removed) for every token the full-size variants place and
    // its shifted partner; other entries stay.
    [[nodiscard]] FaceMap automaticOptionFaces(const LayoutGeometry& over, const FaceMap& beside) const;

    // Tap faces as a custom layout file holds them: read, an empty face is a space key; written, a space
    // is empty. Without the flag the faces pass unchanged.
    [[nodiscard]] static FaceMap facesReadFrom(FaceMap faces, bool customLayoutFile);
    [[nodiscard]] static FaceMap facesWrittenTo(FaceMap faces, bool customLayoutFile);

    // Sets the token's tap face in the override for exactly these sizes (in this order), appending one
    // when there is none. `keys` is never written here.
    void setFace(std::string glyph, const std::string& token, const std::vector<KeyboardSize>& sizes);

    bool operator==(const CustomizableMapping&) const = default;
};

}  // namespace velk
