/*
 * Turns a width into a column count first and a letter size second.
 */
#include "EditorViews/LigatureGrid.hpp"

#include <algorithm>
#include <cmath>

namespace velk {

namespace {

constexpr double spacing = 8;
constexpr double columnAtBaseSize = 100;
constexpr double baseSize = 17;

}  // namespace

LigatureGrid::LigatureGrid(double width, double largestSize) {
    // Three columns have only two gaps, so one spacing is added before dividing: a width of 316
    // gives 324 / 108 = 3.
    const double fitting = std::trunc((width + spacing) / (columnAtBaseSize + spacing));
    if (fitting >= mostColumns) {
        columns = mostColumns;
        size = std::min(largestSize, ((width + spacing) / mostColumns - spacing) * baseSize / columnAtBaseSize);
    } else {
        columns = fitting >= 2 ? static_cast<int>(fitting) : 1;
        size = baseSize;
    }
}

}  // namespace velk
