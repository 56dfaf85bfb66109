// A library model and a navigation over a temporary custom-layout folder, with layouts stored or written
// into the folder by hand, for the tests of the layout browser and its views.
#pragma once

#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "Editor/LayoutEditingSessionFixture.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "Editor/LayoutsNavigation.hpp"

#include <optional>
#include <stdexcept>
#include <string>

namespace velk::testing {

struct LayoutBrowserFixture {
    // Stored through the library, so the model has listed it when this returns.
    void store(const std::string& name, Layout from = Layout::igc, const std::string& description = "",
               const std::string& author = "") const {
        CustomLayout layout(shippedTemplate(from));
        layout.displayName = name;
        layout.description = description;
        layout.author = author;
        static_cast<void>(folder.library.save(layout, std::nullopt, CustomLayout::now()));
    }

    // A file of the folder that does not decode; the model lists it at its next refresh.
    void putDamaged(const std::string& name) const { folder.put(fileName(name), "{ \"displayName\": "); }

    // A file that a newer version wrote: its identity reads, its layout does not.
    void putFromNewerVersion(const std::string& name, const std::string& base) const {
        folder.put(fileName(name), R"({ "formatVersion": 99, "base": ")" + base + R"(", "displayName": ")" + name +
                                       R"(", "keys": {} })");
    }

    [[nodiscard]] std::string fileName(const std::string& name) const {
        return folder.library.url(name).filename().string();
    }
    [[nodiscard]] ShownLayout::ID idOf(const std::string& name) const {
        return ShownLayout::ID::custom(fileName(name));
    }

    [[nodiscard]] const CustomLayoutLibrary::Entry& entryNamed(const std::string& name) const {
        for (const auto& entry : layouts.entries()) {
            if (entry.name == name) {
                return entry;
            }
        }
        throw std::runtime_error("no entry " + name);
    }

    void setSize(double width, double height = 600) { navigation.setSize({width, height}); }

    CustomLayoutLibraryFolder folder;
    LayoutLibraryModel layouts{folder.library, LayoutSaving::eachChange};
    LayoutsNavigation navigation;
};

}  // namespace velk::testing
