/*
 * Scales a symbol's metrics from the point size they were measured at to the size its icon gets on
 * a cap. The icon's point size has to come first, since the inset, the bottom padding and the
 * width are all derived from it.
 */
#include "Core/Appearance/SpecialKeyIconGeometry.hpp"

#include "Core/Appearance/KeyboardUIConstants.hpp"

#include <algorithm>

namespace velk {

SpecialKeyIconGeometry::SpecialKeyIconGeometry(const SymbolInkMetrics& symbol, double legendPointSize,
                                               double legendBaselineFromCapBottom, double capWidth, double capHeight)
    : capWidth(capWidth) {
    const bool measurable = capWidth > 0 && capHeight > 0 && legendPointSize > 0 && symbol.pointSize > 0 &&
                            symbol.inkHeightAboveBaseline > 0 && symbol.boxHeight > 0 && symbol.width > 0;
    if (!measurable) {
        return;
    }
    // The smaller of: the symbol's box filling the cap, and its ink as tall as the legend's capitals.
    iconPointSize = std::min(capHeight / (symbol.boxHeight / symbol.pointSize),
                             KeyboardUIConstants::tessalineCapHeightRatio * legendPointSize /
                                 (symbol.inkHeightAboveBaseline / symbol.pointSize));
    const double naturalWidth = symbol.width / symbol.pointSize * iconPointSize;
    horizontalInset = erodedHorizontalInset(naturalWidth, capWidth);
    // Lifts the symbol's baseline onto the legend's: with the legend's 12 points up and the scaled
    // symbol's at 4, the padding is 8. A symbol baseline above the legend's gives 0, not a
    // negative padding.
    bottomPadding =
        std::max(0.0, legendBaselineFromCapBottom - symbol.baselineFromBoxBottom / symbol.pointSize * iconPointSize);
    iconWidth = std::min(capWidth - 2 * horizontalInset, naturalWidth);
}

double SpecialKeyIconGeometry::erodedHorizontalInset(double naturalContentWidth, double capWidth) {
    // Negated so that a NaN width gives 0 too.
    if (!(naturalContentWidth > 0 && capWidth > 0)) {
        return 0;
    }
    // On a cap of 40, content of 20 gets 8 on each side, content of 30 gets 5 and content of 50
    // gets 0.
    return std::max(0.0, std::min(preferredHorizontalInset, (capWidth - naturalContentWidth) / 2));
}

}  // namespace velk
