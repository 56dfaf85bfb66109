/*
 * Reads, checks, writes and looks up the faces a layout puts on its keys. Decoding gathers the
 * whole object, turns empty key faces into spaces for a custom layout file, and validates last;
 * encoding turns those spaces back. A lookup for one keyboard size walks the overrides in list
 * order before the base map, so the order of that list carries meaning. The automatic option faces
 * build on the full-size lookup and the letter sound tables and leave the mapping itself
 * unchanged. setFace checks nothing, so the rules hold after an edit only once validate has passed
 * again.
 */
#include "Core/Definitions/CustomizableMapping.hpp"

#include "Core/Definitions/KeyBinding.hpp"
#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Definitions/LetterIPA.hpp"
#include "Core/Definitions/MappingDecoding.hpp"
#include "Core/Definitions/USKeyToken.hpp"
#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <set>
#include <utility>

namespace velk {

namespace {

using FaceMap = CustomizableMapping::FaceMap;

// An absent member gives none and an empty object gives an empty map; the callers here treat both
// as no faces.
std::optional<FaceMap> optionalFaces(const json::Decoder& object, std::string_view key) {
    const auto member = object.ifPresent(key);
    return member ? std::optional(MappingDecoding::readFaces(*member)) : std::nullopt;
}

// Gathers the structure only. A spelling of one or three letters gets through here and is refused
// by checkLigatures.
CustomizableMapping::Ligatures readLigatures(const json::Decoder& decoder) {
    CustomizableMapping::Ligatures ligatures;
    for (const auto& [glyph, pairs] : decoder.members()) {
        std::vector<std::vector<std::string>> spellings;
        for (const json::Decoder& pair : pairs.elements()) {
            std::vector<std::string> letters;
            for (const json::Decoder& letter : pair.elements()) {
                letters.push_back(letter.string());
            }
            spellings.push_back(std::move(letters));
        }
        ligatures.emplace(glyph, std::move(spellings));
    }
    return ligatures;
}

// The sizes are required while both face maps may be absent. An empty list of sizes is read
// without complaint and refused later by validate.
CustomizableMapping::Override readOverride(const json::Decoder& decoder, bool customLayoutFile) {
    CustomizableMapping::Override override;
    for (const json::Decoder& size : decoder.at("sizes").elements()) {
        override.sizes.push_back(decodeKeyboardSize(size));
    }
    // Only the key faces have an empty text turned into a space; slide faces are kept as written.
    override.keys =
        CustomizableMapping::facesReadFrom(optionalFaces(decoder, "keys").value_or(FaceMap{}), customLayoutFile);
    override.slide = optionalFaces(decoder, "slide").value_or(FaceMap{});
    return override;
}

// Canonically equivalent pairs are one pair.
std::vector<std::string> composed(const std::vector<std::string>& pair) {
    std::vector<std::string> out;
    out.reserve(pair.size());
    for (const std::string& text : pair) {
        out.push_back(text::nfc(text));
    }
    return out;
}

// Checks the shape of every entry before looking for duplicates, so a malformed pair is reported
// ahead of a repeated one. Walking the glyphs in the order of ascendingKeys makes the fault
// reported first independent of how the map iterates.
void checkLigatures(const CustomizableMapping::Ligatures& ligatures) {
    const std::vector<std::string> glyphs = MappingDecoding::ascendingKeys(ligatures);
    for (const std::string& glyph : glyphs) {
        if (!MappingDecoding::isOneCharacter(glyph)) {
            throw LayoutMappingError::notOneCharacter(glyph);
        }
        for (const auto& pair : ligatures.at(glyph)) {
            if (pair.size() != 2) {
                throw LayoutMappingError::notAPair(pair);
            }
            for (const std::string& letter : pair) {
                if (!MappingDecoding::isOneCharacter(letter)) {
                    throw LayoutMappingError::notOneCharacter(letter);
                }
            }
        }
    }
    // One set serves all glyphs, because a pair may form just one ligature: the same pair under
    // two glyphs is refused, as is a repeat under one glyph. The order of the letters counts, so
    // (a, b) and (b, a) are two pairs.
    std::set<std::vector<std::string>> seen;
    for (const std::string& glyph : glyphs) {
        for (const auto& pair : ligatures.at(glyph)) {
            // Pairs are compared in composed form, but the error carries the pair as it was
            // written.
            if (!seen.insert(composed(pair)).second) {
                throw LayoutMappingError::pairFormsTwice(pair);
            }
        }
    }
}

// An option face may sit on a shifted token as well as a base one. Its text must not be empty, and
// a ligature suppressor is refused anywhere in it, not just at the front.
void checkOptionFaces(const FaceMap& option) {
    for (const std::string& token : MappingDecoding::ascendingKeys(option)) {
        if (!USKeyToken::all().contains(token)) {
            throw LayoutMappingError::notABindableKey(token);
        }
        const std::string& face = option.at(token);
        if (face.empty()) {
            throw LayoutMappingError::emptyOptionFace(token);
        }
        if (face.find(KeyBinding::ligatureSuppressor) != std::string::npos) {
            throw LayoutMappingError::ligatureSuppressorInOptionFace(face);
        }
    }
}

json::Value facesValue(const FaceMap& faces) {
    json::Value object = json::Value::object();
    for (const auto& [token, face] : faces) {
        object[token] = face;
    }
    return object;
}

// The full-size tap face of the token, less one leading ligature suppressor.
std::optional<std::string> fullSizeLetter(const CustomizableMapping& mapping, std::string_view token) {
    const auto face = mapping.face(token, KeyboardSize::fullSize);
    return face ? std::optional(KeyBinding(*face).glyph) : std::nullopt;
}

// No letter and a letter without an entry in the table both give none, which lets callers chain
// one source after another.
std::optional<std::string> soundOf(const LetterIPA::Table& table, const std::optional<std::string>& letter) {
    if (!letter) {
        return std::nullopt;
    }
    const auto found = table.find(*letter);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

// The first override that names the size and binds the token in its map supplies the face; an override
// that names the size but not the token hides nothing.
std::optional<std::string> resolved(const CustomizableMapping& mapping, FaceMap CustomizableMapping::Override::*faces,
                                    const FaceMap& base, std::string_view token, KeyboardSize size) {
    // Suppose the first override names sizes A and B and binds q to x, and the second names B and
    // binds q to y and w to z. At B, q gives x from the first and w gives z from the second; at a
    // size neither names, both come from the base map. The member pointer lets key and slide faces
    // share this rule.
    for (const auto& override : mapping.overrides) {
        if (std::ranges::find(override.sizes, size) == override.sizes.end()) {
            continue;
        }
        if (auto found = MappingDecoding::entry(override.*faces, token)) {
            return found;
        }
    }
    return MappingDecoding::entry(base, token);
}

}  // namespace

// Throws when the structure cannot be read or a rule is broken, so a mapping that is returned has
// passed validate. The flag says whether the object comes from a custom layout file, where a space
// key is written as an empty face.
CustomizableMapping CustomizableMapping::decode(const json::Decoder& decoder, bool customLayoutFile) {
    CustomizableMapping decoded;
    decoded.keys = facesReadFrom(MappingDecoding::readFaces(decoder.at("keys")), customLayoutFile);
    decoded.slide = optionalFaces(decoder, "slide").value_or(FaceMap{});
    decoded.option = optionalFaces(decoder, "option").value_or(FaceMap{});
    if (const auto overrides = decoder.ifPresent("overrides")) {
        for (const json::Decoder& override : overrides->elements()) {
            decoded.overrides.push_back(readOverride(override, customLayoutFile));
        }
    }
    if (const auto ligatures = decoder.ifPresent("ligatures")) {
        decoded.ligatures = readLigatures(*ligatures);
    }
    // Runs after the space conversion, so the binding checks see a space key as " " and not as an
    // empty text.
    decoded.validate();
    return decoded;
}

// Key faces may be bound to base and shifted tokens, slide faces to base tokens alone, and the
// same holds inside an override. Stops at the first broken rule by throwing; absent ligatures pass
// like an empty table.
void CustomizableMapping::validate() const {
    checkLigatures(ligatures.value_or(Ligatures{}));
    MappingDecoding::checkBindings(keys, USKeyToken::all());
    MappingDecoding::checkBindings(slide, USKeyToken::base());
    checkOptionFaces(option);
    for (const Override& override : overrides) {
        // An override without sizes could never match a lookup.
        if (override.sizes.empty()) {
            throw LayoutMappingError::overrideNamesNoSizes();
        }
        MappingDecoding::checkBindings(override.keys, USKeyToken::all());
        MappingDecoding::checkBindings(override.slide, USKeyToken::base());
    }
}

// Sets members on the object it is given and leaves its other members alone, so a caller can put
// its own fields beside these. The flag must match the one used for decoding, or space keys change
// their written form.
void CustomizableMapping::encode(json::Value& object, bool customLayoutFile) const {
    // Written even when empty, because decode requires this member; the empty maps left out below
    // read back as empty.
    object["keys"] = facesValue(facesWrittenTo(keys, customLayoutFile));
    if (!slide.empty()) {
        object["slide"] = facesValue(slide);
    }
    if (!option.empty()) {
        object["option"] = facesValue(option);
    }
    if (!overrides.empty()) {
        json::Value list = json::Value::array();
        // The list order is kept, since the first matching override wins a lookup.
        for (const Override& override : overrides) {
            json::Value entry = json::Value::object();
            json::Value sizes = json::Value::array();
            for (const KeyboardSize size : override.sizes) {
                sizes.push_back(std::string(rawValue(size)));
            }
            entry["sizes"] = std::move(sizes);
            if (!override.keys.empty()) {
                entry["keys"] = facesValue(facesWrittenTo(override.keys, customLayoutFile));
            }
            if (!override.slide.empty()) {
                entry["slide"] = facesValue(override.slide);
            }
            list.push_back(std::move(entry));
        }
        object["overrides"] = std::move(list);
    }
    // Tests for presence, not for content: an empty table is written as an empty object, so it
    // does not read back as none.
    if (ligatures) {
        json::Value table = json::Value::object();
        for (const auto& [glyph, pairs] : *ligatures) {
            table[glyph] = pairs;
        }
        object["ligatures"] = std::move(table);
    }
}

std::optional<std::string> CustomizableMapping::face(std::string_view token, KeyboardSize size) const {
    return resolved(*this, &Override::keys, keys, token, size);
}

// Looks in the slide maps alone; a token without a slide face gives none, even where its shifted
// token has a face.
std::optional<std::string> CustomizableMapping::slideFace(std::string_view token, KeyboardSize size) const {
    return resolved(*this, &Override::slide, slide, token, size);
}

// Tries three sources in turn: the sound of the token's own letter, the face given in beside, and,
// for a shifted token, the related sound of the letter on its base key. A known sound thus
// overrides the face in beside, while a related sound merely fills a gap.
std::optional<std::string> CustomizableMapping::automaticOptionFace(std::string_view token,
                                                                    const FaceMap& beside) const {
    if (auto sound = soundOf(LetterIPA::sounds(), fullSizeLetter(*this, token))) {
        return sound;
    }
    if (auto explicitFace = MappingDecoding::entry(beside, token)) {
        return explicitFace;
    }
    // A token that is not a shifted one has no base key to borrow from, so the search ends here.
    const auto base = USKeyToken::baseOfShifted().find(token);
    if (base == USKeyToken::baseOfShifted().end()) {
        return std::nullopt;
    }
    return soundOf(LetterIPA::related(), fullSizeLetter(*this, base->second));
}

// Covers the keys placed on the variants that are not mobile, each with its shifted partner.
// Tokens outside that set keep whatever face beside gives them.
CustomizableMapping::FaceMap CustomizableMapping::automaticOptionFaces(const LayoutGeometry& over,
                                                                       const FaceMap& beside) const {
    std::vector<std::string> tokens;
    for (const LayoutGeometry::Variant& variant : over.variants) {
        if (variant.isMobile()) {
            continue;
        }
        for (const std::string& token : variant.placedTokens()) {
            tokens.push_back(token);
            // Decoded geometries place base tokens only, which always have a partner.
            if (const auto shifted = USKeyToken::shiftedOfBase().find(token);
                shifted != USKeyToken::shiftedOfBase().end()) {
                tokens.push_back(shifted->second);
            }
        }
    }
    // Results go into a copy while every lookup reads beside itself. A token placed on several
    // variants therefore gets the same face each time, and the order of the tokens does not
    // matter.
    FaceMap faces = beside;
    for (const std::string& token : tokens) {
        if (auto automatic = automaticOptionFace(token, beside)) {
            faces.insert_or_assign(token, std::move(*automatic));
        } else {
            faces.erase(token);
        }
    }
    return faces;
}

// Undoes facesWrittenTo: in a custom layout file "q" with an empty face becomes "q" with " ".
// Without the flag the faces come back unchanged, empty ones included.
CustomizableMapping::FaceMap CustomizableMapping::facesReadFrom(FaceMap faces, bool customLayoutFile) {
    if (customLayoutFile) {
        for (auto& [token, face] : faces) {
            if (face.empty()) {
                face.push_back(' ');
            }
        }
    }
    return faces;
}

CustomizableMapping::FaceMap CustomizableMapping::facesWrittenTo(FaceMap faces, bool customLayoutFile) {
    if (customLayoutFile) {
        for (auto& [token, face] : faces) {
            // Only a face of exactly one space is emptied; two spaces or a space beside other text
            // are written as they are.
            if (face == " ") {
                face.clear();
            }
        }
    }
    return faces;
}

// Changes the first override whose list of sizes is equal, order included: [A, B] does not match
// [B, A] or [A]. Rebinding a token replaces its face.
void CustomizableMapping::setFace(std::string glyph, const std::string& token, const std::vector<KeyboardSize>& sizes) {
    const auto found = std::ranges::find(overrides, sizes, &Override::sizes);
    if (found != overrides.end()) {
        found->keys.insert_or_assign(token, std::move(glyph));
        return;
    }
    // A new override goes to the end, so an earlier one that names the same size and binds the
    // same token keeps precedence in lookups.
    overrides.push_back({sizes, {{token, std::move(glyph)}}, {}});
}

}  // namespace velk
