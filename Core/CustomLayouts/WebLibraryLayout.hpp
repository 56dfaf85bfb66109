// A layout in the format of the web layout library: names, a base and tap faces, without a format
// version, size overrides, slide or option faces.
#pragma once

#include "Core/CustomLayouts/CustomLayout.hpp"
#include "Core/Definitions/CustomizableMapping.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/Json.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace velk {

class Bundle;

struct WebLibraryLayout {
    std::string displayName;
    std::optional<std::string> description = std::nullopt;
    std::optional<std::string> shavianDisplayName = std::nullopt;
    std::optional<std::string> shavianDescription = std::nullopt;
    std::optional<std::string> base = std::nullopt;  // a web-library base name
    CustomizableMapping::FaceMap keys = {};          // an empty face is a space key
    std::optional<CustomizableMapping::Ligatures> ligatures = std::nullopt;

    // Reads the object's structure only; the faces are checked when the layout is validated. Throws
    // json::DecodingError.
    [[nodiscard]] static WebLibraryLayout decode(const json::Decoder& decoder);

    // The built-in layout a web-library base name stands for ("qwerty" is velkQWERTY).
    [[nodiscard]] static std::optional<UserSettings::KeyboardLayout> builtInLayout(std::string_view webName);

    // A copy of the base's template with these names and faces, filled and in canonical form. Throws
    // LayoutFileError::noBase without a base, LayoutMappingError::unknownTemplate for a name that is no
    // web-library base, and the template loader's errors.
    [[nodiscard]] CustomLayout customLayout(const Bundle* bundle) const;

    bool operator==(const WebLibraryLayout&) const = default;
};

}  // namespace velk
