// The keyboard's size solved for a display: the unit key width and height, and the side margin that centres
// keys whose size the display's height limits. All values in points.
#pragma once

#include <optional>

namespace velk {

struct KeyboardGeometry {
    double keyboardWidth = 0;      // the screen width it was solved for
    double unitKeyWidth = 0;       // one key width unit
    double unitKeyHeight = 0;      // one key row, without the row gap
    double horizontalPadding = 0;  // left and right of the keys; 0 unless the keys are height-limited

    // `heightBasisWidthUnits` is the row width the key height is based on, `layerWidthUnits` the widest row
    // of the layer. Nothing (logged) when the sizes give no usable keyboard.
    [[nodiscard]] static std::optional<KeyboardGeometry> solve(double screenWidth, double screenHeight,
                                                               double heightBasisWidthUnits, double layerWidthUnits,
                                                               double rowSpacing);
    // Displays whose shorter side is at most 600 points show the compact key faces.
    [[nodiscard]] static bool usesCompactKeyFaces(double displayShortDimension);

    // The height of all key rows: every cell's height summed.
    [[nodiscard]] double keyRowsHeight(int rowCount, double rowSpacing) const;
    // A cell takes half the row gap above and below its key; the bottom row has no gap below it.
    [[nodiscard]] double cellHeight(bool isBottomRow, double rowSpacing) const;
    // A row with fewer units than the layer stretches to the layer's width; 0 for a row without width.
    [[nodiscard]] double rowUnitWidth(double rowWidthUnits, double layerWidthUnits) const;

    bool operator==(const KeyboardGeometry&) const = default;
};

}  // namespace velk
