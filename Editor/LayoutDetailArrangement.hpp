// How the layout detail pane places its parts at its own size and the window's: margins, spacing, whether
// the keyboard stands beside the text, the widths each part gets, and the device its keyboard depicts.
#pragma once

#include "Core/Appearance/Size.hpp"
#include "Editor/DepictedDisplay.hpp"

#include <optional>

namespace velk {

struct LayoutDetailArrangement {
    // Left and right of the content.
    double margin = 16;
    // Between the parts.
    double spacing = 14;
    // The keyboard beside a column of the words, controls and ligatures; else all in one column.
    bool isSideBySide = false;
    // The column of the words and controls.
    double textWidth = 0;
    double keyboardWidth = 0;
    double ligaturesWidth = 0;
    // The largest letter of the ligature rows.
    double largestLetterSize = 17;
    // The device the keyboard picture shows, turned on its side in a wide window that is wider than high.
    std::optional<DepictedDisplay> display;

    // Roomy (wider margins and spacing) only with a device in a window at least the split width wide.
    [[nodiscard]] static LayoutDetailArrangement of(Size pane, Size window,
                                                    const std::optional<DepictedDisplay>& device);

    bool operator==(const LayoutDetailArrangement&) const = default;
};

}  // namespace velk
