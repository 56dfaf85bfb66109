// The key cells of a laid-out layer, for hit testing. Cells tile the whole key area, gaps included, so a
// point near the keys always finds exactly one key.
#pragma once

#include "Core/Appearance/Point.hpp"
#include "Core/Appearance/Rect.hpp"
#include "Core/Keys/KeyLayerModel.hpp"
#include "Core/Keys/KeyModel.hpp"
#include "Core/Keys/KeyboardRow.hpp"
#include "Keyboard/KeyboardGeometry.hpp"

#include <optional>
#include <vector>

namespace velk {

class KeyboardConditions;

class KeyboardGrid {
public:
    struct Cell {
        KeyModel key;
        Rect frame;
        bool isBottomRow = false;
    };

    // What the faces view lays a layer out with: its rows from top to bottom (rows without keys count),
    // the conditions, the widest row in units, the solved geometry and the layer's row spacing.
    struct Layout {
        const std::vector<KeyboardRow>& rows;
        const KeyboardConditions& conditions;
        double layerWidthUnits;
        KeyboardGeometry geometry;
        double rowSpacing;
    };

    [[nodiscard]] static KeyboardGrid compute(const Layout& layout, KeyLayerModel layer);

    // The first cell holding the point (minimum edges inclusive), else the nearest, ties to the earlier;
    // nothing when there are no cells.
    [[nodiscard]] std::optional<Cell> cell(Point at) const;

    [[nodiscard]] const KeyLayerModel& layer() const { return layer_; }
    // Rows top to bottom, keys left to right.
    [[nodiscard]] const std::vector<Cell>& cells() const { return cells_; }

private:
    KeyboardGrid(KeyLayerModel layer, std::vector<Cell> cells);

    KeyLayerModel layer_;
    std::vector<Cell> cells_;
};

}  // namespace velk
