/*
 * Reads a layout in the web library's format and turns it into a custom layout. Decoding only
 * gathers names, faces and ligatures, and keeps an absent base or ligature table as none. The
 * conversion then resolves the base name to a built-in layout, loads that template and replaces
 * the copy's names and mapping with the ones read. A missing or unknown base is refused before any
 * template is loaded.
 */
#include "Core/CustomLayouts/WebLibraryLayout.hpp"

#include "Core/CustomLayouts/LayoutFileError.hpp"
#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Definitions/MappingDecoding.hpp"
#include "Core/Layouts/LayoutTemplate.hpp"

#include <array>
#include <utility>

namespace velk {

namespace {

using Layout = UserSettings::KeyboardLayout;

struct WebBase {
    std::string_view name;
    Layout layout;
};

// Names are matched exactly, letter case included: "qwerty" is found, "QWERTY" is not.
constexpr std::array<WebBase, 5> webBases{{
    {"imperial", Layout::imperial},
    {"igc", Layout::igc},
    {"qwerty", Layout::velkQWERTY},
    {"2layer", Layout::velk2Layer},
    {"duvo", Layout::velkDUVO},
}};

CustomizableMapping::Ligatures readLigatures(const json::Decoder& decoder) {
    CustomizableMapping::Ligatures ligatures;
    for (const auto& [glyph, spellings] : decoder.members()) {
        // The entry is made before its spellings are read, so a glyph with an empty list is kept.
        // The number of texts in a spelling is not checked here.
        auto& pairs = ligatures[glyph];
        for (const json::Decoder& spelling : spellings.elements()) {
            auto& texts = pairs.emplace_back();
            for (const json::Decoder& text : spelling.elements()) {
                texts.push_back(text.string());
            }
        }
    }
    return ligatures;
}

}  // namespace

WebLibraryLayout WebLibraryLayout::decode(const json::Decoder& decoder) {
    WebLibraryLayout layout;
    layout.displayName = decoder.at("displayName").string();
    layout.description = decoder.stringIfPresent("description");
    layout.shavianDisplayName = decoder.stringIfPresent("shavianDisplayName");
    layout.shavianDescription = decoder.stringIfPresent("shavianDescription");
    layout.base = decoder.stringIfPresent("base");
    // Passing true turns an empty face into a single space, the form the mapping uses in memory
    // for a space key.
    layout.keys = CustomizableMapping::facesReadFrom(MappingDecoding::readFaces(decoder.at("keys")), true);
    if (const auto ligatures = decoder.ifPresent("ligatures")) {
        layout.ligatures = readLigatures(*ligatures);
    }
    return layout;
}

// None means the name is unknown; customLayout reports that as an unknown template.
std::optional<UserSettings::KeyboardLayout> WebLibraryLayout::builtInLayout(std::string_view webName) {
    for (const auto& base : webBases) {
        if (base.name == webName) {
            return base.layout;
        }
    }
    return std::nullopt;
}

CustomLayout WebLibraryLayout::customLayout(const Bundle* bundle) const {
    if (!base) {
        throw LayoutFileError::noBase();
    }
    const auto layout = builtInLayout(*base);
    if (!layout) {
        throw LayoutMappingError::unknownTemplate(*base);
    }
    const auto layoutTemplate = CustomLayout::loadTemplate(*layout, bundle);

    // Starts as a copy of the template, so whatever is not assigned below comes from the base.
    CustomLayout custom(layoutTemplate);
    custom.displayName = displayName;
    // An absent text becomes empty instead of keeping the template's, which describes another
    // layout.
    custom.description = description.value_or("");
    custom.shavianDisplayName = shavianDisplayName.value_or("");
    custom.shavianDescription = shavianDescription.value_or("");

    // A space bound to the space token is how the web library writes the space bar; it is no key face.
    CustomizableMapping mapping;
    // Only the pair of space token and space face is left out: " " bound to " " is dropped, while
    // "q" bound to " " stays a space key and " " bound to "x" stays a face.
    for (const auto& [token, face] : keys) {
        if (token != " " || face != " ") {
            mapping.keys.emplace(token, face);
        }
    }
    // Without a table the mapping gets a present but empty one, not none.
    mapping.ligatures = ligatures.value_or(CustomizableMapping::Ligatures{});
    // The faces are filled from the template first, so the canonical form is taken of the complete
    // mapping.
    custom.customizable = layoutTemplate.canonical(layoutTemplate.filled(mapping));
    return custom;
}

}  // namespace velk
