// Templates of a small family, assembled from tests/fixtures/custom/templates the way the definition
// loader assembles the built-in ones: the mapping's option faces completed over its own geometry.
#pragma once

#include "Core/KeyMapping.hpp"
#include "Core/LayoutGeometry.hpp"
#include "Core/LayoutTemplate.hpp"
#include "Core/MobileGeometry.hpp"
#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Json.hpp"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velk::testing {

inline json::Value templateFixture(std::string_view name) {
    const auto path =
        std::filesystem::path(VELK_TEST_FIXTURES) / "custom" / "templates" / (std::string(name) + ".json");
    const auto text = files::readFile(path, 1 << 20);
    // The exception carries the full path, so a failing test shows which file was looked for.
    if (!text) {
        throw std::runtime_error("no fixture " + path.string());
    }
    return json::parse(*text, {.allowComments = true});
}

// The argument sets only the layout member; the mapping and the geometries come from the same
// fixture files whichever layout is asked for.
inline LayoutTemplate fixtureTemplate(UserSettings::KeyboardLayout layout = UserSettings::KeyboardLayout::igc) {
    const auto mappingValue = templateFixture("igc-mapping");
    auto mapping = KeyMapping::decode(json::Decoder(mappingValue));
    std::map<MobileGeometry, LayoutGeometry> geometries;
    for (const auto arrangement : allMobileGeometries) {
        const auto value = templateFixture(std::string(rawValue(arrangement)) + "-geometry");
        geometries.emplace(arrangement, LayoutGeometry::decode(json::Decoder(value)));
    }
    // The mapping has to name a geometry that is also a mobile one, because the result is
    // dereferenced here and then used as a key into the map filled above.
    const auto own = *mobileGeometry(mapping.geometry);
    // Copied before the next line replaces the mapping's option faces, so that the template holds
    // both sets: the faces the file declares and the completed ones.
    auto declared = mapping.customizable.option;
    mapping.customizable.option = mapping.customizable.automaticOptionFaces(geometries.at(own), declared);
    return {
        .layout = layout,
        .mapping = std::move(mapping),
        .ownOptionFaces = std::move(declared),
        .ownMobileGeometry = own,
        .mobileGeometries = geometries,
        .mobileGeometry = own,
        .geometry = geometries.at(own),
    };
}

}  // namespace velk::testing
