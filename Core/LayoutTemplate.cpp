/*
 * Fits a custom mapping to a built-in template and brings it into a regular form.
 * customizedMapping puts the custom faces into the template's mapping, filled adds the template's
 * faces where a mapping has none, and canonical rewrites the tap faces as shared keys plus an
 * override for each variant that differs. All three rest on keptTokens, which decides the tokens a
 * variant carries faces for, even where the current touch arrangement does not place them. The
 * methods are const and answer with new values.
 */
#include "Core/LayoutTemplate.hpp"

#include "Core/USKeyToken.hpp"

#include <algorithm>
#include <utility>

namespace velk {

namespace {

// A token without an entry is its own base, so callers can pass shifted and plain tokens alike.
[[nodiscard]] std::string baseOf(const std::string& token) {
    const auto base = USKeyToken::baseOfShifted().find(token);
    return base == USKeyToken::baseOfShifted().end() ? token : base->second;
}

[[nodiscard]] std::set<std::string> placedSet(const LayoutGeometry::Variant& variant) {
    const auto placed = variant.placedTokens();
    return {placed.begin(), placed.end()};
}

[[nodiscard]] bool sharesSize(const std::vector<KeyboardSize>& a, const std::vector<KeyboardSize>& b) {
    return std::any_of(a.begin(), a.end(),
                       [&](KeyboardSize size) { return std::find(b.begin(), b.end(), size) != b.end(); });
}

// The automatic option faces of the custom letters, over the template's full-size rows.
[[nodiscard]] CustomizableMapping::FaceMap automaticOptionFaces(const LayoutTemplate& layoutTemplate,
                                                                const CustomizableMapping& custom) {
    return custom.automaticOptionFaces(layoutTemplate.geometry, layoutTemplate.ownOptionFaces);
}

}  // namespace

std::vector<std::vector<KeyboardSize>> LayoutTemplate::variants() const {
    std::vector<std::vector<KeyboardSize>> sizes;
    for (const auto& variant : geometry.variants) {
        sizes.push_back(variant.sizes);
    }
    return sizes;
}

// Without an argument the copy returns to the template's own arrangement. The copy keeps the whole
// map of arrangements, so it can be laid out again.
LayoutTemplate LayoutTemplate::laidOut(std::optional<MobileGeometry> on) const {
    const auto arrangement = on.value_or(ownMobileGeometry);
    const auto found = mobileGeometries.find(arrangement);
    if (found == mobileGeometries.end()) {
        fatal("A layout template lacks the geometry of one of its touch arrangements");
    }
    auto copy = *this;
    copy.mobileGeometry = arrangement;
    copy.geometry = geometry.withMobileRows(found->second);
    return copy;
}

// A variant that is not mobile keeps what it places. A mobile one keeps the tokens of the mobile
// variants in every arrangement, so a face set under one arrangement survives a switch to another
// that has no key for it.
std::set<std::string> LayoutTemplate::keptTokens(const LayoutGeometry::Variant& by) const {
    auto kept = placedSet(by);
    if (!by.isMobile()) {
        return kept;
    }
    for (const auto& [arrangement, arrangementGeometry] : mobileGeometries) {
        for (const auto& variant : arrangementGeometry.variants) {
            if (variant.isMobile()) {
                kept.merge(placedSet(variant));
            }
        }
    }
    return kept;
}

// Gathers what is kept but not placed, over the variants that share a size with the list. Variants
// that are not mobile add nothing, as their kept and placed sets are equal. If one arrangement
// places x and y and the current one only x, then y is hidden at the mobile sizes.
std::set<std::string> LayoutTemplate::hiddenTokens(const std::vector<KeyboardSize>& at) const {
    std::set<std::string> hidden;
    for (const auto& variant : geometry.variants) {
        if (!sharesSize(variant.sizes, at)) {
            continue;
        }
        const auto placed = placedSet(variant);
        for (const auto& token : keptTokens(variant)) {
            if (!placed.contains(token)) {
                hidden.insert(token);
            }
        }
    }
    return hidden;
}

KeyMapping LayoutTemplate::customizedMapping(const CustomizableMapping& customizedWith) const {
    auto result = mapping;
    auto& custom = result.customizable;
    custom.keys = customizedWith.keys;
    custom.slide = customizedWith.slide;

    // The automatic faces go in first, so that a custom option face for the same token can replace
    // its automatic one.
    custom.option = automaticOptionFaces(*this, customizedWith);
    for (const auto& [token, face] : customizedWith.option) {
        custom.option.insert_or_assign(token, face);
    }

    // An override keeps no face for a token its sizes hide: the face would stand on no key.
    custom.overrides = customizedWith.overrides;
    for (auto& override : custom.overrides) {
        const auto hidden = hiddenTokens(override.sizes);
        // Tap faces may stand under a shifted token, so they are checked by its base: hiding a
        // token drops its shifted face too. Slide tokens are compared as they stand.
        std::erase_if(override.keys, [&](const auto& entry) { return hidden.contains(baseOf(entry.first)); });
        std::erase_if(override.slide, [&](const auto& entry) { return hidden.contains(entry.first); });
    }

    custom.ligatures = customizedWith.ligatures;
    return result;
}

std::map<std::string, std::string> LayoutTemplate::optionFacesSet(const CustomizableMapping& inEarlier) const {
    const auto automatic = automaticOptionFaces(*this, inEarlier);
    const auto& own = mapping.customizable.option;
    std::map<std::string, std::string> setByHand;
    for (const auto& [token, face] : inEarlier.option) {
        const auto templateFace = own.find(token);
        const auto automaticFace = automatic.find(token);
        // A face counts as set by hand only if it differs from both the template's and the
        // automatic one; a missing face counts as different. With x in the template and y
        // automatic, x and y are left out and z is returned.
        if ((templateFace == own.end() || templateFace->second != face) &&
            (automaticFace == automatic.end() || automaticFace->second != face)) {
            setByHand.emplace(token, face);
        }
    }
    return setByHand;
}

CustomizableMapping LayoutTemplate::filled(const CustomizableMapping& given) const {
    auto copy = given;
    for (const auto& variant : geometry.variants) {
        const auto kept = keptTokens(variant);
        const auto size = variant.sizes.front();
        for (const auto& token : USKeyToken::all()) {
            // The test reads the given mapping and not the copy, so a face filled in for one
            // variant cannot make a later one look complete. The variant's first size speaks for
            // all its sizes, so the size list must not be empty.
            if (!kept.contains(baseOf(token)) || given.face(token, size)) {
                continue;
            }
            if (auto face = mapping.customizable.face(token, size)) {
                copy.setFace(*face, token, variant.sizes);
            }
        }
    }
    return copy;
}

CustomizableMapping LayoutTemplate::canonical(const CustomizableMapping& given) const {
    const auto& variantList = geometry.variants;
    std::vector<std::set<std::string>> kept;
    for (const auto& variant : variantList) {
        kept.push_back(keptTokens(variant));
    }

    std::set<std::string> tokens;
    for (const auto& [token, face] : given.keys) {
        tokens.insert(token);
    }
    for (const auto& override : given.overrides) {
        for (const auto& [token, face] : override.keys) {
            tokens.insert(token);
        }
    }

    auto keys = given.keys;
    std::vector<std::map<std::string, std::string>> differing(variantList.size());
    for (const auto& token : tokens) {
        const auto base = baseOf(token);
        std::vector<std::size_t> holders;
        for (std::size_t index = 0; index < variantList.size(); ++index) {
            if (kept[index].contains(base)) {
                holders.push_back(index);
            }
        }
        // A shared face for a token that no variant keeps stays in the keys as given; one found
        // only in an override is not carried over.
        if (holders.empty()) {
            continue;
        }

        std::vector<std::optional<std::string>> faces;
        for (const auto holder : holders) {
            faces.push_back(given.face(token, variantList[holder].sizes.front()));
        }
        std::optional<std::string> chosen;
        // A shared face needs every holder to have one. The template's face is preferred if some
        // holder shows it: faces a, a and b with b in the template share b and leave two overrides
        // with a. With c in the template, the holder with the largest size decides.
        if (std::all_of(faces.begin(), faces.end(), [](const auto& face) { return face.has_value(); })) {
            const auto own = mapping.customizable.keys.find(token);
            if (own != mapping.customizable.keys.end() &&
                std::find(faces.begin(), faces.end(), own->second) != faces.end()) {
                chosen = own->second;
            } else {
                // The holder with the largest size; the first of those in variant order.
                std::size_t representative = 0;
                KeyboardSize largest{};
                for (std::size_t position = 0; position < holders.size(); ++position) {
                    const auto& sizes = variantList[holders[position]].sizes;
                    const auto size = *std::max_element(sizes.begin(), sizes.end());
                    // The first holder is taken whatever its size, so the starting value of
                    // largest is never compared. The strict comparison keeps the earlier holder on
                    // a tie.
                    if (position == 0 || size > largest) {
                        largest = size;
                        representative = position;
                    }
                }
                chosen = faces[representative];
            }
        }

        if (chosen) {
            keys.insert_or_assign(token, *chosen);
        } else {
            keys.erase(token);
        }
        for (std::size_t position = 0; position < holders.size(); ++position) {
            // With nothing chosen, each face present differs from the empty optional, so it goes
            // to its own variant's override.
            if (faces[position] && faces[position] != chosen) {
                differing[holders[position]].emplace(token, *faces[position]);
            }
        }
    }

    CustomizableMapping result;
    result.keys = std::move(keys);
    result.option = given.option;
    // An override takes all sizes of its variant, so none covers a variant in part.
    for (std::size_t index = 0; index < variantList.size(); ++index) {
        if (!differing[index].empty()) {
            CustomizableMapping::Override override;
            override.sizes = variantList[index].sizes;
            override.keys = std::move(differing[index]);
            result.overrides.push_back(std::move(override));
        }
    }
    const auto& ownLigatures = mapping.customizable.ligatures;
    // Absent and empty ligatures both count as none. If neither side has some, the template's form
    // of none is taken; if only the template has some, they are not copied in.
    if (given.ligatures && !given.ligatures->empty()) {
        result.ligatures = given.ligatures;
    } else if (!ownLigatures || ownLigatures->empty()) {
        result.ligatures = ownLigatures;
    }
    return result;
}

std::vector<LayoutTemplate::PlacedKey> LayoutTemplate::placedKeys(const KeyMapping& of,
                                                                  const LayoutGeometry::Variant& on) const {
    std::vector<PlacedKey> keys;
    const auto size = on.sizes.front();
    for (auto& token : on.placedTokens()) {
        // A token without faces at the variant's first size is skipped, so the list can be shorter
        // than the placed tokens.
        if (auto faces = of.faces(token, size)) {
            keys.push_back({std::move(token), std::move(*faces)});
        }
    }
    return keys;
}

}  // namespace velk
