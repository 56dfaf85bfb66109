/*
 * Derives the list's measures at construction in one chain, from inner width through columns, cell
 * width and lines to the total height; cell frames are then computed on request from them.
 */
#include "EditorViews/LigatureListGeometry.hpp"

#include "EditorViews/LigatureProportions.hpp"

#include <algorithm>
#include <optional>

namespace velk {

namespace {

constexpr double framePadding = 2 * LigatureListGeometry::horizontalPadding;

}  // namespace

// Members initialize in the order the struct declares them and build on earlier ones, so that
// order matters. Lines round up: 11 cells in 5 columns give (11 + 4) / 5 = 3.
LigatureListGeometry::LigatureListGeometry(double width, const KeyboardOutline& outline, double largestLetterSize,
                                           std::size_t cells)
    : innerWidth(width - 2 * (outline.gap + outline.inset) - framePadding),
      grid(innerWidth, largestLetterSize),
      cellWidth((innerWidth + cellSpacing) / grid.columns - cellSpacing),
      lines(std::max<std::size_t>(
          1, (cells + static_cast<std::size_t>(grid.columns) - 1) / static_cast<std::size_t>(grid.columns))),
      linesHeight(static_cast<double>(lines) * (lineHeight() + lineSpacing) - lineSpacing + 2 * verticalPadding) {}

double LigatureListGeometry::lineHeight() const { return LigatureProportions{grid.size}.tileHeight(); }

Rect LigatureListGeometry::cell(std::size_t index) const {
    const auto columns = static_cast<std::size_t>(grid.columns);
    const auto column = static_cast<double>(index % columns);
    const auto line = static_cast<double>(index / columns);
    return {horizontalPadding + column * (cellWidth + cellSpacing),
            verticalPadding + line * (lineHeight() + lineSpacing), cellWidth, lineHeight()};
}

std::optional<std::size_t> LigatureListGeometry::cellAfterChange(const std::vector<LigatureRow>& before,
                                                                 const std::vector<LigatureRow>& after) {
    if (after.empty()) return std::nullopt;
    const auto [changed, unused] = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    static_cast<void>(unused);
    // For a row added at the end this is the old count, the new row's index. With the last of 3
    // rows removed it is 2, which the next line clamps to 1.
    const auto same = static_cast<std::size_t>(changed - before.begin());
    return std::min(same, after.size() - 1);
}

}  // namespace velk
