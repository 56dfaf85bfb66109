// The custom layout record: a user's variant of a built-in layout, and its JSON object (format version 2)
// as the library and exchange files store it.
#pragma once

#include "Core/Definitions/CustomizableMapping.hpp"
#include "Core/Definitions/MobileGeometry.hpp"
#include "Core/Layouts/KeyboardLayout.hpp"
#include "Core/Services/LoggerProtocol.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/Json.hpp"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace velk {

class Bundle;
struct LayoutTemplate;

class CustomLayout {
public:
    // Whole microseconds, so that a time survives its JSON form (seconds since 2001 as a double) exactly.
    using Date = std::chrono::sys_time<std::chrono::microseconds>;

    static constexpr int formatVersion = 2;

    // A copy of the template's customizable mapping with every option face automatic, named after the
    // template with " (custom)".
    explicit CustomLayout(const LayoutTemplate& copying);
    CustomLayout(UserSettings::KeyboardLayout base, std::string displayName, CustomizableMapping customizable,
                 Date updatedAt = now());

    [[nodiscard]] static Date now();

    // The template the layout customises; fixed when the record is made.
    [[nodiscard]] UserSettings::KeyboardLayout base() const { return base_; }

    std::string displayName;
    std::string description;
    std::string shavianDisplayName;
    std::string shavianDescription;
    std::string author;
    CustomizableMapping customizable;
    // None means the template's own arrangement.
    std::optional<MobileGeometry> mobileGeometry;
    Date updatedAt;

    // Equal in everything but updatedAt.
    [[nodiscard]] bool hasSameContent(const CustomLayout& other) const;
    bool operator==(const CustomLayout&) const = default;

    // Reads the record from a decoder on its object. An exchange file (customLayoutFile) has no
    // "updatedAt" of its own and is dated now. Throws LayoutMappingError or json::DecodingError.
    [[nodiscard]] static CustomLayout decode(const json::Decoder& decoder, bool customLayoutFile);
    // The record's object; an exchange file leaves out "updatedAt".
    [[nodiscard]] json::Value encode(bool customLayoutFile) const;

    // Whether the record this layout was read from holds automatic option faces beside those set by hand,
    // as records from before "optionIsSetByHand" do: their option faces are then the template's
    // optionFacesSet of the mapping.
    [[nodiscard]] bool recordStoresAutomaticOptionFaces(const json::Decoder& record) const;

    // A built-in layout's template as custom layouts build on it, its load logged under "LayoutLoader".
    // Throws KeyboardDefinitionLoader::LoaderError.
    [[nodiscard]] static LayoutTemplate loadTemplate(UserSettings::KeyboardLayout base, const Bundle* bundle);

    // The keyboard of a custom layout: its template laid out on its mobile geometry, the customisation
    // validated over it. Throws the template's KeyboardDefinitionLoader::LoaderError or the customisation's
    // LayoutMappingError.
    [[nodiscard]] static KeyboardLayout loadLayout(const CustomLayout& custom, const Bundle* bundle,
                                                   const std::shared_ptr<LoggerProtocol>& logger);

private:
    UserSettings::KeyboardLayout base_;
};

}  // namespace velk
