// What a key-down in a glyph field does. While this program's input method is the selected input source,
// the field takes keys past the input method and types the glyph the selected layout gives the key;
// otherwise the input source translates keys as in any text field.
#pragma once

#include "EditorViews/GlyphKeyTranslation.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace velk {

class GlyphFieldKeys {
public:
    GlyphFieldKeys() = delete;

    struct Outcome {
        enum class Kind {
            // The text field's own handling: the input source's text, shortcuts, editing and command keys.
            standard,
            swallowed,
            // `glyph` replaces the selection.
            inserted,
        };
        Kind kind = Kind::standard;
        std::string glyph;

        bool operator==(const Outcome&) const = default;
    };

    // True when keys bypass the input method: a translation is placed and this program's input method is
    // selected.
    [[nodiscard]] static bool bypassInputMethod(const std::optional<GlyphKeyTranslation>& translation);

    // `isCommandKey` tells a key that means a command rather than a character (`isCommandKey` below);
    // `typesOptionFaces` that the field edits an option face, where Option-typed glyphs belong.
    [[nodiscard]] static Outcome handle(const std::optional<GlyphKeyTranslation>& translation,
                                        const GlyphKeyTranslation::KeyDown& key, bool isCommandKey,
                                        bool typesOptionFaces);

    // A key without a character of its own (an arrow, a function key), or whose characters are all control
    // or format characters (Return, Tab, Escape, Delete).
    [[nodiscard]] static bool isCommandKey(std::string_view characters, bool hasNoCharacter);
};

}  // namespace velk
