// Templates of a small family, loaded from tests/fixtures/custom/templates: nine keys on the full-size
// rows, five on the touch rows of its own arrangement and up to seven on the others'.
#pragma once

#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Layouts/LayoutTemplate.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Platform/Foundation/Bundle.hpp"

#include <filesystem>
#include <memory>

namespace velk::testing {

inline const Bundle& templateFixtures() {
    static const Bundle bundle(std::filesystem::path(VELK_TEST_FIXTURES) / "custom" / "templates");
    return bundle;
}

// The small family's template, standing for the given layout.
inline LayoutTemplate fixtureTemplate(UserSettings::KeyboardLayout layout = UserSettings::KeyboardLayout::igc) {
    auto loaded = KeyboardDefinitionLoader::loadTemplate(UserSettings::KeyboardLayout::igc, &templateFixtures(),
                                                         std::make_shared<SilentLogger>());
    loaded.layout = layout;
    return loaded;
}

}  // namespace velk::testing
