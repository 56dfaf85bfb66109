#include "Editor/LayoutNameRows.hpp"

#include "Core/Settings/LayoutChoice.hpp"

namespace velk {

LayoutNameRows LayoutNameRows::of(const LayoutLibraryModel& layouts, const std::optional<ShownLayout::ID>& shown,
                                  bool canCreate) {
    const ShownLayout::ID inUse = layouts.inUse().id();
    const auto row = [&](ShownLayout::ID id, std::string name, bool isUnreadable, bool isInMenu) {
        const bool isInUse = id == inUse;
        const bool isOnShow = id == shown;
        return Row{.id = std::move(id),
                   .name = std::move(name),
                   .isInUse = isInUse,
                   .isOnShow = isOnShow,
                   .isUnreadable = isUnreadable,
                   .isInMenu = isInMenu};
    };
    LayoutNameRows rows{.builtIn = {},
                        .custom = {},
                        .canCreate = canCreate,
                        .hasCustomHeading = canCreate || !layouts.entries().empty(),
                        .hasChevrons = !shown.has_value()};
    for (const auto layout : UserSettings::allKeyboardLayouts) {
        const auto shownTemplate = ShownLayout::ofTemplate(layout);
        rows.builtIn.push_back(row(shownTemplate.id(), shownTemplate.name(), false,
                                   layouts.isShownInMenu(LayoutChoice::template_(layout))));
    }
    // Entries are not copied into shown layouts: a long library is listed on every change.
    for (const auto& entry : layouts.entries()) {
        // A custom entry without a name is never in the input menu, and the menu is not asked about it.
        const bool isInMenu = entry.name && layouts.isShownInMenu(LayoutChoice::custom(*entry.name));
        rows.custom.push_back(
            row(ShownLayout::ID::custom(entry.fileName), ShownLayout::name(entry), entry.isUnreadable(), isInMenu));
    }
    return rows;
}

}  // namespace velk
