/*
 * Lays out cells row by row from the solved geometry, then finds the cell for a point by scanning
 * them in that same order. A row's position comes from its index alone, so a row without keys
 * still takes up its height.
 */
#include "Keyboard/KeyboardGrid.hpp"

#include <algorithm>
#include <utility>

namespace velk {

namespace {

// Gives 0 on or inside the frame. The square is enough because distances are only compared: a
// point 3 to the right of a frame and 4 below it gives 25.
double squaredDistance(const Rect& frame, Point point) {
    const double dx = std::max({frame.minX() - point.x, point.x - frame.maxX(), 0.0});
    const double dy = std::max({frame.minY() - point.y, point.y - frame.maxY(), 0.0});
    return dx * dx + dy * dy;
}

}  // namespace

KeyboardGrid::KeyboardGrid(KeyLayerModel layer, std::vector<Cell> cells)
    : layer_(std::move(layer)), cells_(std::move(cells)) {}

KeyboardGrid KeyboardGrid::compute(const Layout& layout, KeyLayerModel layer) {
    const KeyboardGeometry& geometry = layout.geometry;
    const double halfGap = layout.rowSpacing * 0.5;
    const double pitch = geometry.unitKeyHeight + layout.rowSpacing;
    std::vector<Cell> cells;
    for (std::size_t index = 0; index < layout.rows.size(); ++index) {
        const KeyboardRow& row = layout.rows[index];
        const double rowWidthUnits = row.widthUnits(layout.conditions);
        const double unitWidth = geometry.rowUnitWidth(rowWidthUnits, layout.layerWidthUnits);
        const bool isBottomRow = index + 1 == layout.rows.size();
        const double y = static_cast<double>(index) * pitch;
        // Equals the pitch except in the bottom row, so rows meet without a gap: keys of 45 with a
        // spacing of 10 put rows at 0, 55 and 110, and a third and last row ends at 160.
        const double height = geometry.unitKeyHeight + halfGap + (isBottomRow ? 0 : halfGap);
        double x = geometry.horizontalPadding;
        for (const KeyboardRow::ResolvedKey& resolved : row.resolvedKeyWidths(layout.conditions, rowWidthUnits)) {
            const double width = resolved.widthUnits * unitWidth;
            // Spacers take room but are never hit.
            if (!resolved.key.identifier().starts_with("spacer_")) {
                cells.push_back({.key = resolved.key, .frame = {x, y, width, height}, .isBottomRow = isBottomRow});
            }
            // Advances for spacers too. Their area is left without a cell, and cell() gives a
            // point there to the nearest key.
            x += width;
        }
    }
    return {std::move(layer), std::move(cells)};
}

std::optional<KeyboardGrid::Cell> KeyboardGrid::cell(Point at) const {
    if (cells_.empty()) {
        return std::nullopt;
    }
    for (const Cell& candidate : cells_) {
        if (candidate.frame.contains(at.x, at.y)) {
            return candidate;
        }
    }
    const Cell* nearest = &cells_.front();
    double nearestDistance = squaredDistance(nearest->frame, at);
    for (const Cell& candidate : cells_) {
        if (const double distance = squaredDistance(candidate.frame, at); distance < nearestDistance) {
            nearest = &candidate;
            nearestDistance = distance;
        }
    }
    // Returned as a copy, so it stays usable after the grid is gone.
    return *nearest;
}

}  // namespace velk
