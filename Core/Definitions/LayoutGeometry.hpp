// Where the keys of a layout stand, per keyboard size: rows of character keys (named by their US key
// token), named keys and spacers. Decoding validates the geometry.
#pragma once

#include "Core/Definitions/KeyboardSize.hpp"
#include "Platform/Foundation/Json.hpp"

#include <optional>
#include <string>
#include <vector>

namespace velk {

struct LayoutGeometry {
    // A key with a name of its own ("shift", "delete", "space", "123", ...).
    struct NamedKey {
        std::string key;
        double width = 1;   // relative to the other keys and gaps of the row; greater than 0
        bool flex = false;  // may stretch to take up spare row width
        std::optional<std::string> switchTo = std::nullopt;  // the layer the key switches to
        bool returnsToPreviousLayer = false;
        std::optional<std::string> when = std::nullopt;    // a condition that must hold for the key to show
        std::optional<std::string> unless = std::nullopt;  // a condition that must not hold
        bool operator==(const NamedKey&) const = default;
    };

    // An empty gap.
    struct Spacer {
        double spacer = 1;  // the gap's width, in the units of a named key's width; greater than 0
        bool flex = false;
        std::optional<std::string> when = std::nullopt;
        std::optional<std::string> unless = std::nullopt;
        bool operator==(const Spacer&) const = default;
    };

    // A character key, a named key or a spacer; only the field of its kind is set.
    struct Position {
        enum class Kind { character, named, spacer };
        Kind kind = Kind::character;
        std::string token;  // character: a base US key token, whose faces come from the mapping
        NamedKey key;       // named
        Spacer gap;         // spacer

        [[nodiscard]] static Position character(std::string token);
        [[nodiscard]] static Position named(NamedKey key);
        [[nodiscard]] static Position spacer(Spacer gap);
        bool operator==(const Position&) const = default;
    };
    using Row = std::vector<Position>;

    struct Variant {
        std::vector<KeyboardSize> sizes;
        std::vector<Row> rows;  // top to bottom, positions left to right

        // The tokens of the character positions, row by row, left to right.
        [[nodiscard]] std::vector<std::string> placedTokens() const;
        // True when the sizes do not include full-size (also when there are none).
        [[nodiscard]] bool isMobile() const;
        bool operator==(const Variant&) const = default;
    };

    // The only conditions a position may name; sizes are chosen per variant.
    static constexpr std::string_view positionConditions[] = {"globe-required", "caps-lock-switches-script"};

    std::vector<Variant> variants;

    // Reads and validates a geometry object. Throws json::DecodingError: the decoder's own for structural
    // faults, dataCorrupted with the messages of the checks otherwise.
    [[nodiscard]] static LayoutGeometry decode(const json::Decoder& decoder);

    // The other geometry's variants without full-size, then this geometry's variants with full-size.
    [[nodiscard]] LayoutGeometry withMobileRows(const LayoutGeometry& other) const;

    // The US row index of the row's first character position; none when it has none.
    [[nodiscard]] static std::optional<int> keyboardRow(const Row& row);

    bool operator==(const LayoutGeometry&) const = default;
};

}  // namespace velk
