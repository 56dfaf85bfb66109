// Where a symbol's ink lies in its image, measured once per symbol for the life of the process, so that
// special-key icons are placed by their ink and not by their boxes.
#pragma once

#include "Core/Appearance/SymbolInkMetrics.hpp"

#include <optional>
#include <string_view>

namespace velk {

class SymbolImage;

class SymbolInkMeasurement {
public:
    SymbolInkMeasurement() = delete;

    // Measured at point size 100; all zeros (at point size 100) for a symbol without an image or ink.
    [[nodiscard]] static SymbolInkMetrics inkMetrics(std::string_view ofSymbol);
    // The distance from the image's top to its first row with ink (alpha above 20 of 255), in points.
    [[nodiscard]] static std::optional<double> topOfInk(const SymbolImage& in);
};

}  // namespace velk
