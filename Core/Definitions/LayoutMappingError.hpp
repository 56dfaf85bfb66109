// Why a key mapping, a custom layout record or an edit of a custom layout is refused. The core raises the
// cases only; the sentence the user reads is made by the layout editor from the case and its value.
#pragma once

#include "Core/Definitions/KeyboardSize.hpp"
#include "Core/Definitions/LayoutResolutionError.hpp"
#include "Core/Definitions/LigatureRule.hpp"
#include "Platform/Foundation/Error.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

// The values carry the offending text exactly as it stood (a face keeps its suppressor mark).
class LayoutMappingError : public Error {
public:
    enum class Kind {
        unsupportedFormatVersion,        // formatVersion: a record's version this system does not read
        unknownTemplate,                 // text: a base template that does not exist
        unknownMobileGeometry,           // text: a mobile geometry name that does not exist
        notABindableKey,                 // text: a token outside the allowed US key tokens
        tokenNotPlaced,                  // text, sizes: an edit names a token the variants of those sizes do not place
        notOneKeyBinding,                // text: a tap, slide or capital face that is not exactly one binding
        notOneCharacter,                 // text: a ligature glyph or letter, or an accent character
        emptyOptionFace,                 // text: the token whose option face is empty, or missing under accents
        ligatureSuppressorInOptionFace,  // text: an option face holding U+205E
        overrideNotOneVariant,           // sizes: an override not covering exactly one variant's sizes
        slideDiffersFromShift,           // text: the token whose slide face differs from its shift face
        tapFaceOnTwoKeys,                // text, sizes: one tap face on two keys of the variant for those sizes
        notAPair,                        // texts: a ligature entry that does not hold exactly two letters
        pairFormsTwice,                  // texts: a letter pair that forms two ligatures
        noLigatureRule,                  // rule: a rule to remove that the layout does not hold
        ligatureSpelledThroughItself,    // text: the ligature
        tooManySwipeRoutes,              // text: the first letter, ascending, with more than 64 routes
        doesNotLayOut,                   // resolutionError: the mapping does not lay out over the geometry
        overrideNamesNoSizes,            // a size override with an empty "sizes" list
        ligatureChainsTooLong,           // the layout's ligatures chain too deep for the swipe key map
    };

    [[nodiscard]] static LayoutMappingError unsupportedFormatVersion(std::int64_t version);
    [[nodiscard]] static LayoutMappingError unknownTemplate(std::string name);
    [[nodiscard]] static LayoutMappingError unknownMobileGeometry(std::string text);
    [[nodiscard]] static LayoutMappingError notABindableKey(std::string token);
    [[nodiscard]] static LayoutMappingError tokenNotPlaced(std::string token, std::vector<KeyboardSize> sizes);
    [[nodiscard]] static LayoutMappingError notOneKeyBinding(std::string face);
    [[nodiscard]] static LayoutMappingError notOneCharacter(std::string text);
    [[nodiscard]] static LayoutMappingError emptyOptionFace(std::string token);
    [[nodiscard]] static LayoutMappingError ligatureSuppressorInOptionFace(std::string face);
    [[nodiscard]] static LayoutMappingError overrideNotOneVariant(std::vector<KeyboardSize> sizes);
    [[nodiscard]] static LayoutMappingError slideDiffersFromShift(std::string token);
    [[nodiscard]] static LayoutMappingError tapFaceOnTwoKeys(std::string face, std::vector<KeyboardSize> sizes);
    [[nodiscard]] static LayoutMappingError notAPair(std::vector<std::string> entry);
    [[nodiscard]] static LayoutMappingError pairFormsTwice(std::vector<std::string> pair);
    [[nodiscard]] static LayoutMappingError noLigatureRule(LigatureRule rule);
    [[nodiscard]] static LayoutMappingError ligatureSpelledThroughItself(std::string ligature);
    [[nodiscard]] static LayoutMappingError tooManySwipeRoutes(std::string letter);
    [[nodiscard]] static LayoutMappingError doesNotLayOut(LayoutResolutionError error);
    [[nodiscard]] static LayoutMappingError overrideNamesNoSizes();
    [[nodiscard]] static LayoutMappingError ligatureChainsTooLong();

    [[nodiscard]] Kind kind() const { return kind_; }
    // The values; each is empty (or 0, or none) for the cases that do not carry it.
    [[nodiscard]] std::int64_t formatVersion() const { return payload_.formatVersion; }
    [[nodiscard]] const std::string& text() const { return payload_.text; }
    [[nodiscard]] const std::vector<KeyboardSize>& sizes() const { return payload_.sizes; }
    [[nodiscard]] const std::vector<std::string>& texts() const { return payload_.texts; }
    [[nodiscard]] const std::optional<LigatureRule>& rule() const { return payload_.rule; }
    [[nodiscard]] const std::optional<LayoutResolutionError>& resolutionError() const {
        return payload_.resolutionError;
    }

    // Same case and equal values; size and text lists compare in order.
    friend bool operator==(const LayoutMappingError& left, const LayoutMappingError& right) {
        return left.kind_ == right.kind_ && left.payload_ == right.payload_;
    }

private:
    struct Payload {
        std::int64_t formatVersion = 0;
        std::string text = {};
        std::vector<KeyboardSize> sizes = {};
        std::vector<std::string> texts = {};
        std::optional<LigatureRule> rule = std::nullopt;
        std::optional<LayoutResolutionError> resolutionError = std::nullopt;
        bool operator==(const Payload&) const = default;
    };
    LayoutMappingError(Kind kind, Payload payload);

    Kind kind_;
    Payload payload_;
};

// The case's name as the code spells it ("notABindableKey").
[[nodiscard]] std::string_view caseName(LayoutMappingError::Kind kind);

}  // namespace velk
