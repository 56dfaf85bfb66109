/*
 * Solves the key height first and the unit width from it, then derives row and cell sizes from the
 * stored unit key. The row spacing is not stored, so the size methods need the same value that was
 * given to solve.
 */
#include "Keyboard/KeyboardGeometry.hpp"

#include "Platform/Foundation/Log.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velk {

namespace {

constexpr double minimumKeyHeight = 34;
constexpr double comfortableKeyHeight = 45;
constexpr double maximumKeyHeight = 80;

bool usable(double value) { return std::isfinite(value) && value > 0; }

}  // namespace

std::optional<KeyboardGeometry> KeyboardGeometry::solve(double screenWidth, double screenHeight,
                                                        double heightBasisWidthUnits, double layerWidthUnits,
                                                        double rowSpacing) {
    const double widthBoundHeight = 0.85 * screenWidth / heightBasisWidthUnits;
    const double candidate = screenHeight * 0.104 - rowSpacing;
    const double clamped = std::clamp(candidate, minimumKeyHeight, comfortableKeyHeight);
    // Amounts to the smallest of the candidate, the width bound and 80. A screen 300 high without
    // a row gap has a candidate of 31.2, clamped to 34; the cap is at most 31.2, so the height is
    // 34. When the candidate and the width bound both exceed 80, the cap of 80 beats the clamped
    // 45.
    const double cap = widthBoundHeight > maximumKeyHeight ? std::min(candidate, maximumKeyHeight)
                                                           : std::min(candidate, widthBoundHeight);
    // Below the comfortable height the clamp holds; above it the keys may grow up to the cap.
    const double keyHeight = clamped <= cap ? cap : clamped;

    const double heightBoundUnitWidth = heightBasisWidthUnits * 2 * keyHeight / layerWidthUnits;
    const double screenBoundUnitWidth = screenWidth / layerWidthUnits;
    // Rounded down to hundredths so that the widest row cannot exceed the screen. With a key
    // height of 34 and both unit counts 10, an 800 point screen allows 68 by height and 80 by
    // width; 68 wins and leaves a padding of 60.
    const double unitKeyWidth = std::floor(std::min(heightBoundUnitWidth, screenBoundUnitWidth) * 100) / 100;
    const double padding =
        heightBoundUnitWidth < screenBoundUnitWidth ? (screenWidth - layerWidthUnits * unitKeyWidth) * 0.5 : 0;

    // Unit counts of 0 are caught here too: a layer width of 0 makes the unit width infinite or
    // NaN, and a height basis of 0 makes it 0.
    if (!usable(unitKeyWidth) || !usable(keyHeight) || !std::isfinite(padding) || padding < 0) {
        char message[160];
        std::snprintf(message, sizeof message, "Invalid calculated dimensions: width=%f, height=%f, padding=%f",
                      unitKeyWidth, keyHeight, padding);
        Log(logSubsystem, "Lifecycle").error(message);
        return std::nullopt;
    }
    return KeyboardGeometry{.keyboardWidth = screenWidth,
                            .unitKeyWidth = unitKeyWidth,
                            .unitKeyHeight = std::round(keyHeight * 100) / 100,
                            .horizontalPadding = padding};
}

bool KeyboardGeometry::usesCompactKeyFaces(double displayShortDimension) { return displayShortDimension <= 600; }

double KeyboardGeometry::keyRowsHeight(int rowCount, double rowSpacing) const {
    return (unitKeyHeight + rowSpacing / 2) + (rowCount - 1) * (unitKeyHeight + rowSpacing);
}

double KeyboardGeometry::cellHeight(bool isBottomRow, double rowSpacing) const {
    return isBottomRow ? rowSpacing / 2 + unitKeyHeight : rowSpacing / 2 + unitKeyHeight + rowSpacing / 2;
}

// With a unit of 40, a row of 8 units in a layer of 10 gets 50 per unit, so both span 400 points.
double KeyboardGeometry::rowUnitWidth(double rowWidthUnits, double layerWidthUnits) const {
    return rowWidthUnits > 0 ? unitKeyWidth * layerWidthUnits / rowWidthUnits : 0;
}

}  // namespace velk
