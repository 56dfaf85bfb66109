// Reading and checking steps that the key mapping and its customizable part share.
#pragma once

#include "Core/Definitions/USKeyToken.hpp"
#include "Platform/Foundation/Json.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

class MappingDecoding {
public:
    MappingDecoding() = delete;

    // A JSON object of strings.
    [[nodiscard]] static std::map<std::string, std::string> readFaces(const json::Decoder& decoder);

    // The texts in ascending order of their Unicode scalars after canonical composition, so that one faulty
    // file always reports the same first fault.
    [[nodiscard]] static std::vector<std::string> ascending(std::vector<std::string> texts);

    template <class Map>
    [[nodiscard]] static std::vector<std::string> ascendingKeys(const Map& map) {
        std::vector<std::string> keys;
        keys.reserve(map.size());
        for (const auto& entry : map) {
            keys.push_back(entry.first);
        }
        return ascending(std::move(keys));
    }

    // The map's entry for the key, or none.
    [[nodiscard]] static std::optional<std::string> entry(const std::map<std::string, std::string>& map,
                                                          std::string_view key);

    // Exactly one grapheme cluster.
    [[nodiscard]] static bool isOneCharacter(std::string_view text);

    // Every token must be in the set, and every face a lone suppressor or exactly one key binding. Throws
    // LayoutMappingError (notABindableKey, notOneKeyBinding) for the first fault in ascending token order.
    static void checkBindings(const std::map<std::string, std::string>& faces, const USKeyToken::Tokens& tokens);
};

}  // namespace velk
