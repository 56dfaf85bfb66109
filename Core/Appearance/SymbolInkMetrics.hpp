#pragma once

namespace velk {

// How a symbol image sits in its box, in points measured at pointSize.
struct SymbolInkMetrics {
    double width = 0;
    double inkHeightAboveBaseline = 0;
    double baselineFromBoxBottom = 0;
    double boxHeight = 0;
    double pointSize = 0;

    bool operator==(const SymbolInkMetrics&) const = default;
};

}  // namespace velk
