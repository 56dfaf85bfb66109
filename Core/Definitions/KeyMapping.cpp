#include "Core/Definitions/KeyMapping.hpp"

#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Definitions/MappingDecoding.hpp"
#include "Core/Definitions/USKeyToken.hpp"

#include <vector>

namespace velk {

namespace {

void checkAccents(const KeyMapping& mapping) {
    for (const std::string& token : MappingDecoding::ascendingKeys(mapping.accents)) {
        if (!USKeyToken::base().contains(token)) {
            throw LayoutMappingError::notABindableKey(token);
        }
        if (!mapping.customizable.option.contains(token)) {
            throw LayoutMappingError::emptyOptionFace(token);
        }
        std::vector<std::string> texts;
        for (const auto& [typed, accented] : mapping.accents.at(token)) {
            texts.push_back(typed);
            texts.push_back(accented);
        }
        for (const std::string& text : MappingDecoding::ascending(std::move(texts))) {
            if (!MappingDecoding::isOneCharacter(text)) {
                throw LayoutMappingError::notOneCharacter(text);
            }
        }
    }
}

void checkReturnsToPreviousLayer(const std::set<std::string>& tokens) {
    std::vector<std::string> unknown;
    for (const std::string& token : tokens) {
        if (!USKeyToken::base().contains(token)) {
            unknown.push_back(token);
        }
    }
    if (!unknown.empty()) {
        throw LayoutMappingError::notABindableKey(MappingDecoding::ascending(std::move(unknown)).front());
    }
}

}  // namespace

KeyMapping KeyMapping::decode(const json::Decoder& decoder) {
    KeyMapping decoded;
    decoded.geometry = decoder.at("geometry").string();
    if (const auto dictionary = decoder.ifPresent("dictionary")) {
        decoded.dictionary = dictionary->string();
    }
    decoded.customizable = CustomizableMapping::decode(decoder);
    if (const auto accents = decoder.ifPresent("accents")) {
        for (const auto& [token, table] : accents->members()) {
            decoded.accents.emplace(token, MappingDecoding::readFaces(table));
        }
    }
    if (const auto capital = decoder.ifPresent("capital")) {
        decoded.capital = MappingDecoding::readFaces(*capital);
    }
    if (const auto tokens = decoder.ifPresent("returnsToPreviousLayer")) {
        for (const json::Decoder& token : tokens->elements()) {
            decoded.returnsToPreviousLayer.insert(token.string());
        }
    }
    if (const auto alternatives = decoder.ifPresent("alternatives")) {
        decoded.alternatives = KeyAlternatesBindings::decode(*alternatives);
    }
    checkAccents(decoded);
    MappingDecoding::checkBindings(decoded.capital.value_or(std::map<std::string, std::string>{}), USKeyToken::base());
    checkReturnsToPreviousLayer(decoded.returnsToPreviousLayer);
    return decoded;
}

std::optional<CharacterFaces> KeyMapping::faces(std::string_view token, KeyboardSize size) const {
    auto tap = customizable.face(token, size);
    if (!tap) {
        return std::nullopt;
    }
    const std::string name(token);
    CharacterFaces faces;
    faces.tap = std::move(*tap);
    if (const auto shifted = USKeyToken::shiftedOfBase().find(name); shifted != USKeyToken::shiftedOfBase().end()) {
        faces.shift = customizable.face(shifted->second, size);
        faces.optionShift = MappingDecoding::entry(customizable.option, shifted->second);
    }
    faces.slide = customizable.slideFace(token, size);
    if (!faces.slide) {
        faces.slide = faces.shift;
    }
    faces.option = MappingDecoding::entry(customizable.option, name);
    if (const auto accented = accents.find(name); accented != accents.end()) {
        faces.accented = accented->second;
    }
    if (capital) {
        faces.capital = MappingDecoding::entry(*capital, name);
    }
    faces.returnsToPreviousLayer = returnsToPreviousLayer.contains(name);
    return faces;
}

}  // namespace velk
