// Where the editor's framed ligature list sets its cells: rows of equal cells as many to a line as the
// ligature grid gives for the list's inner width, and which cell to scroll to after the rows change.
#pragma once

#include "Core/Appearance/Rect.hpp"
#include "Editor/LigatureRow.hpp"
#include "EditorViews/KeyboardOutline.hpp"
#include "EditorViews/LigatureGrid.hpp"

#include <cstddef>
#include <vector>

namespace velk {

struct LigatureListGeometry {
    static constexpr double cellSpacing = 8;
    static constexpr double lineSpacing = 10;
    static constexpr double horizontalPadding = 6;
    static constexpr double verticalPadding = 7;
    // The least and ideal height of the scrolling lines.
    static constexpr double minimumHeight = 40;

    // For a list `width` wide in the editor's `outline` with `cells` cells.
    LigatureListGeometry(double width, const KeyboardOutline& outline, double largestLetterSize, std::size_t cells);

    double innerWidth;
    LigatureGrid grid;
    double cellWidth;
    // At least one, so an empty list keeps the height of a line.
    std::size_t lines;
    // The height of all lines with their padding: the most the scrolling lines take unless the list fills
    // the height offered.
    double linesHeight;

    // A cell's frame in the scrolled content, padding included.
    [[nodiscard]] Rect cell(std::size_t index) const;
    [[nodiscard]] double lineHeight() const;

    // After the rows change, the cell to show: the first row that differs from before, the last row when
    // none does; none without rows.
    [[nodiscard]] static std::optional<std::size_t> cellAfterChange(const std::vector<LigatureRow>& before,
                                                                    const std::vector<LigatureRow>& after);
};

}  // namespace velk
