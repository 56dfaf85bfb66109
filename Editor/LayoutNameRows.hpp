// What the layout name list shows, worked out afresh from the library model on each drawing: the built-in
// layouts, then the custom ones in the model's order, each with its marks, and the parts around them.
#pragma once

#include "Editor/LayoutLibraryModel.hpp"
#include "Editor/ShownLayout.hpp"

#include <optional>
#include <string>
#include <vector>

namespace velk {

struct LayoutNameRows {
    struct Row {
        ShownLayout::ID id;
        std::string name;
        // Selected for typing.
        bool isInUse = false;
        // In the detail pane beside the list.
        bool isOnShow = false;
        // A custom layout whose file does not load.
        bool isUnreadable = false;
        bool isInMenu = false;

        bool operator==(const Row&) const = default;
    };

    // The five templates in their fixed order.
    std::vector<Row> builtIn;
    std::vector<Row> custom;
    // The caption and the add buttons: only in a browser that can create layouts.
    bool canCreate = false;
    // The "Custom" heading stands over the custom group, or over the add buttons alone.
    bool hasCustomHeading = false;
    // Rows lead on to a screen of their own when nothing is on show beside the list.
    bool hasChevrons = false;

    [[nodiscard]] static LayoutNameRows of(const LayoutLibraryModel& layouts,
                                           const std::optional<ShownLayout::ID>& shown, bool canCreate);
};

}  // namespace velk
