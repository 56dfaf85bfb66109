#include "EditorViews/GlyphFieldKeys.hpp"

#include "Platform/Foundation/Text.hpp"

#include <unicode/uchar.h>

#include <algorithm>
#include <utility>

namespace velk {

bool GlyphFieldKeys::bypassInputMethod(const std::optional<GlyphKeyTranslation>& translation) {
    return translation && translation->isVelkKeysSelected && translation->isVelkKeysSelected();
}

GlyphFieldKeys::Outcome GlyphFieldKeys::handle(const std::optional<GlyphKeyTranslation>& translation,
                                               const GlyphKeyTranslation::KeyDown& key, bool isCommandKey,
                                               bool typesOptionFaces) {
    if (!bypassInputMethod(translation)) {
        return {Outcome::Kind::standard, {}};
    }
    const bool optionHeld = (key.modifiers & Modifier::option) != 0;
    const bool controlOrCommandHeld = (key.modifiers & Modifier::controlOrCommand) != 0;
    // An Option glyph belongs on an option face only; elsewhere it would stand for a different key's face.
    if (optionHeld && !typesOptionFaces && !controlOrCommandHeld && !isCommandKey) {
        return {Outcome::Kind::swallowed, {}};
    }
    if (translation->face) {
        if (auto glyph = translation->face(key)) {
            return {Outcome::Kind::inserted, std::move(*glyph)};
        }
    }
    if (controlOrCommandHeld || isCommandKey) {
        return {Outcome::Kind::standard, {}};
    }
    // A key the layout types nothing with types nothing here either, not its Latin letter.
    return {Outcome::Kind::swallowed, {}};
}

bool GlyphFieldKeys::isCommandKey(std::string_view characters, bool hasNoCharacter) {
    if (hasNoCharacter) {
        return true;
    }
    const std::u32string scalars = text::scalars(characters);
    return !scalars.empty() && std::ranges::all_of(scalars, [](char32_t scalar) {
        const auto category = text::generalCategory(scalar);
        return category == U_CONTROL_CHAR || category == U_FORMAT_CHAR;
    });
}

}  // namespace velk
