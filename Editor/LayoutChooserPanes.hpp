// Which panes the layout browser shows at the width its host feeds into the navigation, and what they show.
#pragma once

#include "Editor/LayoutLibraryModel.hpp"
#include "Editor/LayoutsNavigation.hpp"
#include "Editor/ShownLayout.hpp"

#include <optional>

namespace velk {

struct LayoutChooserPanes {
    enum class Kind { split, listAlone, detailAlone };

    Kind kind = Kind::listAlone;
    // The layout of the detail pane, split or alone.
    std::optional<ShownLayout> detail;
    // The width of the list column beside the detail; 0 unless split.
    double listWidth = 0;

    // Split from the navigation's split width on: the detail shows the opened layout while the library has
    // it, else the layout in use. A narrow browser that can edit shows the list alone; a read-only one
    // shows the opened layout's detail alone while it exists.
    [[nodiscard]] static LayoutChooserPanes of(const LayoutLibraryModel& layouts, const LayoutsNavigation& navigation,
                                               bool isEditing);
    // 0.3 of the page's width, kept between 268 and 340 points.
    [[nodiscard]] static double listWidthBeside(double width);

    // The row the list marks as on show: the detail's when split; none when the list stands alone.
    [[nodiscard]] std::optional<ShownLayout::ID> listShowing() const;
};

}  // namespace velk
