#include "Core/Definitions/MappingDecoding.hpp"

#include "Core/Definitions/KeyBinding.hpp"
#include "Core/Definitions/LayoutMappingError.hpp"
#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <utility>

namespace velk {

std::map<std::string, std::string> MappingDecoding::readFaces(const json::Decoder& decoder) {
    std::map<std::string, std::string> faces;
    for (const auto& [token, face] : decoder.members()) {
        faces.emplace(token, face.string());
    }
    return faces;
}

std::vector<std::string> MappingDecoding::ascending(std::vector<std::string> texts) {
    std::vector<std::pair<std::string, std::string>> composed;
    composed.reserve(texts.size());
    for (std::string& text : texts) {
        composed.emplace_back(text::nfc(text), std::move(text));
    }
    // UTF-8 byte order is scalar order.
    std::ranges::sort(composed);
    std::vector<std::string> sorted;
    sorted.reserve(composed.size());
    for (auto& entry : composed) {
        sorted.push_back(std::move(entry.second));
    }
    return sorted;
}

std::optional<std::string> MappingDecoding::entry(const std::map<std::string, std::string>& map, std::string_view key) {
    const auto found = map.find(std::string(key));
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

bool MappingDecoding::isOneCharacter(std::string_view text) { return text::graphemeCount(text) == 1; }

void MappingDecoding::checkBindings(const std::map<std::string, std::string>& faces, const USKeyToken::Tokens& tokens) {
    for (const std::string& token : ascendingKeys(faces)) {
        if (!tokens.contains(token)) {
            throw LayoutMappingError::notABindableKey(token);
        }
        const std::string& face = faces.at(token);
        if (face == KeyBinding::ligatureSuppressor) {
            continue;
        }
        const auto bindings = KeyBinding::bindings(face);
        if (!bindings || bindings->size() != 1) {
            throw LayoutMappingError::notOneKeyBinding(face);
        }
    }
}

}  // namespace velk
