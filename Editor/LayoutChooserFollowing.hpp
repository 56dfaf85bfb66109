// What keeps the layout browser's opened layout on the right file while the library changes under it: an
// import opens the layout it stored, a rename moves the opened layout to its new file, and a split page
// opens whatever its detail falls back to.
#pragma once

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Editor/LayoutChooserPanes.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "Editor/LayoutsNavigation.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"

namespace velk {

// Main thread only. Renames are followed within the library's change note, before the renaming call
// returns; the rest when the browser is drawn.
class LayoutChooserFollowing {
public:
    // Follows renames from now on, for as long as it lives.
    LayoutChooserFollowing(LayoutLibraryModel& layouts, LayoutsNavigation& navigation, bool isEditing);
    LayoutChooserFollowing(const LayoutChooserFollowing&) = delete;
    LayoutChooserFollowing& operator=(const LayoutChooserFollowing&) = delete;

    // Opens the layout of a pending import (only a browser that can edit does), then settles the opened
    // layout on what a split page shows: an opened layout that still exists is left alone. The panes to draw.
    [[nodiscard]] LayoutChooserPanes settle();

private:
    void follow(const CustomLayoutLibrary::Rename& rename);

    LayoutLibraryModel& layouts_;
    LayoutsNavigation& navigation_;
    bool isEditing_;
    ObserverToken renames_;
};

}  // namespace velk
