#include "Core/Definitions/KeyAlternatesBindings.hpp"

#include "Core/Definitions/KeyBinding.hpp"

namespace velk {

std::optional<KeyAlternatesBindings::Alternates> KeyAlternatesBindings::alternates(std::string_view face) const {
    const auto found = bindingsByKeyFace.find(KeyBinding(face).glyph);
    return found == bindingsByKeyFace.end() ? std::nullopt : std::optional(found->second);
}

std::map<std::string, KeyAlternatesBindings::Alternates> KeyAlternatesBindings::bindings(
    const std::vector<std::string>& faces) const {
    std::map<std::string, Alternates> byFace;
    for (const std::string& face : faces) {
        if (auto found = alternates(face)) {
            byFace.insert_or_assign(face, std::move(*found));
        }
    }
    return byFace;
}

std::set<std::string> KeyAlternatesBindings::allKeyFaces() const {
    std::set<std::string> faces;
    for (const auto& entry : bindingsByKeyFace) {
        faces.insert(entry.first);
    }
    return faces;
}

KeyAlternatesBindings KeyAlternatesBindings::decode(const json::Decoder& decoder) {
    KeyAlternatesBindings decoded;
    for (const auto& [face, list] : decoder.members()) {
        Alternates alternates;
        for (const json::Decoder& alternate : list.elements()) {
            alternates.push_back(alternate.string());
        }
        decoded.bindingsByKeyFace.emplace(face, std::move(alternates));
    }
    // Checked once the whole object has been read, in ascending order of the faces.
    for (const auto& [face, alternates] : decoded.bindingsByKeyFace) {
        if (alternates.empty()) {
            decoder.dataCorrupted("Key " + face + " binds an empty alternates list; omit the entry instead");
        }
        for (const std::string& alternate : alternates) {
            if (alternate.empty()) {
                decoder.dataCorrupted("Key " + face + " binds an empty alternate");
            }
        }
    }
    return decoded;
}

json::Value KeyAlternatesBindings::encode() const {
    json::Value object = json::Value::object();
    for (const auto& [face, alternates] : bindingsByKeyFace) {
        object[face] = alternates;
    }
    return object;
}

}  // namespace velk
