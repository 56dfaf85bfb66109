// The long-press callout of a key: a strip of cells above it, the key's own face in one cell and each
// alternate in another, shared between the key's two sides by the room there, kept inside the available
// width, and the cell under a finger.
#pragma once

#include "Core/Appearance/Rect.hpp"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace velk {

class KeyModel;

struct KeyCalloutGeometry {
    static constexpr double minimumCellWidth = 34;
    // Padding added to each cell's content, in ems of the font size.
    static constexpr double gapInEms = 1;
    static constexpr double height = 38;
    // Between the strip's bottom and the key's top.
    static constexpr double liftAboveKey = 7;
    // The least distance between the strip and either side of the available width.
    static constexpr double edgeMargin = 4;
    // One strip height above the keyboard's top.
    static constexpr double highestOriginY = -38;

    // From measured content widths, the key's own first. Needs at least that one, none negative, and a
    // positive font size.
    KeyCalloutGeometry(const std::vector<double>& contentWidths, double fontSize, const Rect& keyFrame,
                       double availableWidth);
    // Measures the key's own cell and its alternates in the program's font.
    KeyCalloutGeometry(const KeyModel& popupFor, const std::vector<std::string>& alternates, double fontSize,
                       const Rect& keyFrame, double availableWidth);

    // The widest of the key's legends, then each alternate, laid out as letter parts.
    [[nodiscard]] static std::vector<double> contentWidths(const KeyModel& popupFor,
                                                           const std::vector<std::string>& alternates, double fontSize);
    // What the key's own cell may show: its output, capital and shift faces, each a glyph without its
    // ligature suppressor, a single character also with every ligature it completes.
    [[nodiscard]] static std::vector<std::string> keyCellLegends(const KeyModel& of);
    // The cell indices of the alternates (1, 2, ...) for the left and the right of the key, each nearest
    // the key first. The alternates go where they all fit, the right first; else the roomier side (the
    // right when even) takes as many from the first on as fit and the other side the rest.
    [[nodiscard]] static std::pair<std::vector<std::size_t>, std::vector<std::size_t>> split(
        const std::vector<double>& alternateWidths, double roomLeft, double roomRight);

    [[nodiscard]] std::size_t cellCount() const { return cellWidths.size(); }
    [[nodiscard]] double totalWidth() const;
    [[nodiscard]] Rect frame() const { return {originX, originY, totalWidth(), height}; }
    [[nodiscard]] double centreX() const { return originX + totalWidth() / 2; }
    [[nodiscard]] double centreY() const { return originY + height / 2; }

    // The x of the cell's left edge.
    [[nodiscard]] double cellOrigin(std::size_t at) const;
    // The cell under x: the first whose right edge lies beyond it, the leftmost left of the strip and the
    // rightmost at or beyond its right edge.
    [[nodiscard]] std::size_t cellIndex(double atX) const;

    std::vector<double> cellWidths;         // by cell index: 0 the key's own, then the alternates in order
    std::vector<std::size_t> displayOrder;  // cell indices left to right
    double fontSize = 0;
    double originX = 0;
    double originY = 0;  // may be negative, above the keyboard's top
};

}  // namespace velk
