/*
 * Applies custom mappings to a layout template: fills their gaps, reduces them to a canonical form
 * and builds checked keyboard layouts from them. The template's methods here are const and hand
 * back new values. Token sets drive much of the work: a mobile variant keeps the tokens of all
 * touch arrangements, and those it does not place are hidden. validatedLayout is the full path,
 * from customizedMapping, which drops hidden override faces, through the resolver to the checks on
 * slide faces, tap faces and swipe routes.
 */
#include "Core/Layouts/LayoutTemplate.hpp"

#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Definitions/USKeyToken.hpp"
#include "Core/Layouts/LayoutResolver.hpp"
#include "Core/Swipe/SwipeKeyMap.hpp"
#include "Core/Typing/LigatureFormation.hpp"

#include <algorithm>
#include <utility>

namespace velk {

namespace {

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

[[nodiscard]] std::set<KeyboardSize> sizeSet(const std::vector<KeyboardSize>& sizes) {
    return {sizes.begin(), sizes.end()};
}

// Stricter than the resolver, which lets an override cover several whole variants: here its sizes
// must equal those of one variant, in any order.
void checkOverridesAreVariants(const LayoutGeometry& geometry, const CustomizableMapping& custom) {
    for (const auto& override : custom.overrides) {
        const auto sizes = sizeSet(override.sizes);
        const auto isVariant = std::any_of(geometry.variants.begin(), geometry.variants.end(),
                                           [&](const auto& variant) { return sizeSet(variant.sizes) == sizes; });
        if (!isVariant) {
            throw LayoutMappingError::overrideNotOneVariant(override.sizes);
        }
    }
}

[[nodiscard]] bool typesLetter(const CharacterFaces& faces) { return !SwipeKeyMap::letters(faces.all()).empty(); }

}  // namespace

std::vector<std::vector<KeyboardSize>> LayoutTemplate::variants() const {
    std::vector<std::vector<KeyboardSize>> sizes;
    sizes.reserve(geometry.variants.size());
    for (const auto& variant : geometry.variants) {
        sizes.push_back(variant.sizes);
    }
    return sizes;
}

// No argument means the template's own arrangement. The copy keeps the whole table of
// arrangements, so it can be laid out again for another.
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

// A mobile variant also keeps the tokens placed by the mobile variants of any arrangement. If the
// current one places a and another places a and b, the variant keeps both and b is hidden. Other
// variants keep just what they place.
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

// Starts from the template's mapping, so its dictionary, alternates and capitals stay. Tap faces,
// slide faces and ligatures are replaced whole, not merged token by token.
KeyMapping LayoutTemplate::customizedMapping(const CustomizableMapping& customizedWith) const {
    auto result = mapping;
    auto& custom = result.customizable;
    custom.keys = customizedWith.keys;
    custom.slide = customizedWith.slide;

    custom.option = automaticOptionFaces(*this, customizedWith);
    for (const auto& [token, face] : customizedWith.option) {
        custom.option.insert_or_assign(token, face);
    }

    // An override keeps no face for a token its sizes hide: the face would stand on no key.
    custom.overrides = customizedWith.overrides;
    for (auto& override : custom.overrides) {
        // Left in, a hidden token's face would make the resolver refuse the override for binding
        // an unplaced token. Tokens the variants do not keep at all are not removed, so those
        // still fail there.
        const auto hidden = hiddenTokens(override.sizes);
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
        // automatic one. With é from the template and ê automatic, é and ê are left out while ë is
        // returned.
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
            // The gap is looked for in `given`, not in the copy being filled, so what one variant
            // gains cannot mask a gap in the next.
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

// Finds one common face for a token where it can, and leaves overrides only for the variants that
// show another.
CustomizableMapping LayoutTemplate::canonical(const CustomizableMapping& given) const {
    const auto& variantList = geometry.variants;
    std::vector<std::set<std::string>> kept;
    kept.reserve(variantList.size());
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
        // No variant keeps the token: its entry in the common keys stays as given, but faces for
        // it in overrides are dropped.
        if (holders.empty()) {
            continue;
        }

        std::vector<std::optional<std::string>> faces;
        faces.reserve(holders.size());
        for (const auto holder : holders) {
            faces.push_back(given.face(token, variantList[holder].sizes.front()));
        }
        std::optional<std::string> chosen;
        // A common face needs a face in each holder. The template's own face wins if any holder
        // shows it, else that of the holder with the largest size. If three holders show q, w and
        // w and the template has w, then w becomes common and q goes to an override of the first.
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
            // When nothing was chosen, a present face differs from the empty `chosen`, so each one
            // lands in its own variant's override.
            if (faces[position] && faces[position] != chosen) {
                differing[holders[position]].emplace(token, *faces[position]);
            }
        }
    }

    CustomizableMapping result;
    result.keys = std::move(keys);
    result.option = given.option;
    for (std::size_t index = 0; index < variantList.size(); ++index) {
        if (!differing[index].empty()) {
            CustomizableMapping::Override override;
            // Carrying the variant's own size list makes the override match a whole variant, as
            // checkOverridesAreVariants demands.
            override.sizes = variantList[index].sizes;
            override.keys = std::move(differing[index]);
            result.overrides.push_back(std::move(override));
        }
    }
    const auto& ownLigatures = mapping.customizable.ligatures;
    // Non-empty ligatures are kept as given. With none given, the template's own are copied only
    // if it has none either, which preserves its choice between unset and empty; otherwise the
    // field is left as constructed.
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
        // A token without faces is passed over; inside validatedLayout the resolver has already
        // refused such a mapping.
        if (auto faces = of.faces(token, size)) {
            keys.push_back({std::move(token), std::move(*faces)});
        }
    }
    return keys;
}

KeyboardLayout LayoutTemplate::validatedLayout(const CustomizableMapping& customizedWith) const {
    customizedWith.validate();
    checkOverridesAreVariants(geometry, customizedWith);
    const auto keyMapping = customizedMapping(customizedWith);

    std::optional<KeyboardLayout> keyboardLayout;
    try {
        // Run on the overrides as given: customizedMapping has dropped the faces of hidden tokens,
        // so the resolver's own overlap check would miss two overrides that bind the same hidden
        // token.
        LayoutResolver::checkOverlap(customizedWith.overrides);
        keyboardLayout.emplace(geometry, keyMapping);
    } catch (const LayoutResolver::ResolutionError& error) {
        throw LayoutMappingError::doesNotLayOut(error);
    }

    std::vector<std::vector<PlacedKey>> placed;
    placed.reserve(geometry.variants.size());
    for (const auto& variant : geometry.variants) {
        placed.push_back(placedKeys(keyMapping, variant));
    }

    // Slide faces follow shift faces.
    for (const auto& keys : placed) {
        for (const auto& key : keys) {
            // Two missing faces agree, but a key with only one of the pair is refused.
            if (key.faces.slide != key.faces.shift) {
                throw LayoutMappingError::slideDiffersFromShift(key.token);
            }
        }
    }

    // A tap face that types a letter stands on one key per variant, so a swipe can tell which key it meant.
    std::set<std::string> letterTapFaces;
    // Gathered over all variants before the check below: a tap face that types a letter in one
    // variant must be unique within each, even where its keys type none.
    for (const auto& keys : placed) {
        for (const auto& key : keys) {
            if (typesLetter(key.faces)) {
                letterTapFaces.insert(key.faces.tap);
            }
        }
    }
    for (std::size_t index = 0; index < placed.size(); ++index) {
        // Fresh for each variant, so the same tap face may recur from one variant to another.
        std::set<std::string> seen;
        for (const auto& key : placed[index]) {
            if (letterTapFaces.contains(key.faces.tap) && !seen.insert(key.faces.tap).second) {
                throw LayoutMappingError::tapFaceOnTwoKeys(key.faces.tap, geometry.variants[index].sizes);
            }
        }
    }

    if (const auto letter = LigatureFormation::ligatureSpelledThroughItself(customizedWith.ligatures)) {
        throw LayoutMappingError::ligatureSpelledThroughItself(*letter);
    }

    // The keys that carry each letter, told apart by their tap faces: a key in several variants counts once.
    std::map<std::string, std::set<std::string>> keysByLetter;
    for (const auto& keys : placed) {
        for (const auto& key : keys) {
            for (const auto& letter : SwipeKeyMap::letters(key.faces.all())) {
                keysByLetter[letter].insert(key.faces.tap);
            }
        }
    }
    // A letter on the keys tapped x and y counts two, however many variants place them.
    std::map<std::string, std::size_t> keyCounts;
    for (const auto& [letter, tapFaces] : keysByLetter) {
        keyCounts.emplace(letter, tapFaces.size());
    }
    std::map<std::string, std::size_t> routes;
    try {
        routes = SwipeKeyMap::routeCounts(keyCounts, keyMapping.customizable.ligatures);
    } catch (const SwipeKeyMap::LayoutError& error) {
        // Only an overlong walk is turned into a mapping error; any other kind passes on
        // unchanged.
        if (error.kind() == SwipeKeyMap::LayoutError::Kind::routeWalkTooLong) {
            throw LayoutMappingError::ligatureChainsTooLong();
        }
        throw;
    }
    for (const auto& [letter, count] : routes) {
        // A letter with exactly the maximum number of routes passes.
        if (count > SwipeKeyMap::maximumRoutesPerLetter) {
            throw LayoutMappingError::tooManySwipeRoutes(letter);
        }
    }

    // The layout is present by now, as a failed construction has left through a throw. The move
    // shares the keyboard by pointer and does not copy its rows.
    return std::move(*keyboardLayout);
}

}  // namespace velk
