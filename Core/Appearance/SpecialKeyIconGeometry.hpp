// The size and placement of the symbol drawn on a special key, so that it matches the height of the
// letter legends and fits its cap.
#pragma once

#include "Core/Appearance/SymbolInkMetrics.hpp"

namespace velk {

struct SpecialKeyIconGeometry {
    // Points on each side of the icon, when the cap has room.
    static constexpr double preferredHorizontalInset = 8;

    // Nothing is drawn (all sizes 0) when the cap, the legend or the symbol has no positive size.
    SpecialKeyIconGeometry(const SymbolInkMetrics& symbol, double legendPointSize, double legendBaselineFromCapBottom,
                           double capWidth, double capHeight);

    // The preferred inset, eroded to centre content that leaves less room; 0 without positive widths.
    [[nodiscard]] static double erodedHorizontalInset(double naturalContentWidth, double capWidth);

    double capWidth = 0;
    double iconPointSize = 0;
    double iconWidth = 0;
    double horizontalInset = 0;
    double bottomPadding = 0;
};

}  // namespace velk
