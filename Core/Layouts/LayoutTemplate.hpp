// A built-in layout as custom layouts see it, and the completion, canonical form and validation of the
// custom mappings built on it.
#pragma once

#include "Core/Definitions/CharacterFaces.hpp"
#include "Core/Definitions/CustomizableMapping.hpp"
#include "Core/Definitions/KeyMapping.hpp"
#include "Core/Definitions/KeyboardSize.hpp"
#include "Core/Definitions/LayoutGeometry.hpp"
#include "Core/Definitions/MobileGeometry.hpp"
#include "Core/Layouts/KeyboardLayout.hpp"
#include "Core/Settings/UserSettings.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velk {

// A value; every operation is a pure function of the template and its arguments.
struct LayoutTemplate {
    struct PlacedKey {
        std::string token;
        CharacterFaces faces;
        bool operator==(const PlacedKey&) const = default;
    };

    UserSettings::KeyboardLayout layout;
    // The built-in mapping, its option faces completed.
    KeyMapping mapping;
    // The option faces as the mapping file declares them: the ground of the automatic ones.
    std::map<std::string, std::string> ownOptionFaces;
    MobileGeometry ownMobileGeometry;
    // Every touch arrangement's geometry.
    std::map<MobileGeometry, LayoutGeometry> mobileGeometries;
    MobileGeometry mobileGeometry;
    // The template's full-size rows with the current arrangement's touch rows.
    LayoutGeometry geometry;

    bool operator==(const LayoutTemplate&) const = default;

    // The sizes of each variant of geometry, in variant order.
    [[nodiscard]] std::vector<std::vector<KeyboardSize>> variants() const;
    // The template laid out on an arrangement; none means its own.
    [[nodiscard]] LayoutTemplate laidOut(std::optional<MobileGeometry> on) const;
    // The tokens whose faces a custom layout keeps for the variant: on a touch variant, those of every
    // arrangement's touch variants too, so switching arrangement loses no face.
    [[nodiscard]] std::set<std::string> keptTokens(const LayoutGeometry::Variant& by) const;
    // The tokens kept but not shown at those sizes.
    [[nodiscard]] std::set<std::string> hiddenTokens(const std::vector<KeyboardSize>& at) const;
    // The template's mapping with the custom one applied; option faces not set by hand are automatic.
    [[nodiscard]] KeyMapping customizedMapping(const CustomizableMapping& customizedWith) const;
    // The option faces of a record from before hand-set option faces were marked that were set by hand.
    [[nodiscard]] std::map<std::string, std::string> optionFacesSet(const CustomizableMapping& inEarlier) const;
    // The mapping with the template's faces for every kept token it lacks.
    [[nodiscard]] CustomizableMapping filled(const CustomizableMapping& mapping) const;
    // Every face stated once: in keys where all variants agree, in a size override where one differs.
    [[nodiscard]] CustomizableMapping canonical(const CustomizableMapping& mapping) const;
    // The faces of the keys the variant places, in placement order.
    [[nodiscard]] std::vector<PlacedKey> placedKeys(const KeyMapping& of, const LayoutGeometry::Variant& on) const;
    // The keyboard of a valid custom layout; throws LayoutMappingError for the first check it fails.
    [[nodiscard]] KeyboardLayout validatedLayout(const CustomizableMapping& customizedWith) const;
};

}  // namespace velk
