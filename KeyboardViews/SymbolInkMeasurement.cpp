/*
 * Finds how far a symbol's ink reaches above its baseline by drawing the symbol, scanning its
 * alpha from the top row down and converting the first inked row to points. Results go into one
 * mutex-guarded map shared by the process. A symbol without an image or ink is stored too, so it
 * is not drawn again on later lookups.
 */
#include "KeyboardViews/SymbolInkMeasurement.hpp"

#include "KeyboardViews/SymbolImage.hpp"

#include <cmath>
#include <map>
#include <mutex>
#include <string>

namespace velk {

namespace {

constexpr double measuringPointSize = 100;
constexpr std::uint8_t inkAlpha = 20;

struct Cache {
    std::mutex lock;
    // The transparent comparator lets find take a string_view, so a hit builds no std::string.
    std::map<std::string, SymbolInkMetrics, std::less<>> metrics;
};

Cache& cache() {
    static Cache shared;
    return shared;
}

SymbolInkMetrics measure(std::string_view symbol) {
    const SymbolInkMetrics none{.pointSize = measuringPointSize};
    const auto image = SymbolImage::make(symbol, measuringPointSize);
    if (!image) {
        return none;
    }
    const auto top = SymbolInkMeasurement::topOfInk(*image);
    if (!top) {
        return none;
    }
    return {.width = image->width(),
            .inkHeightAboveBaseline = image->height() - image->alignmentMinY() - *top,
            .baselineFromBoxBottom = image->alignmentMinY(),
            .boxHeight = image->height(),
            .pointSize = measuringPointSize};
}

}  // namespace

SymbolInkMetrics SymbolInkMeasurement::inkMetrics(std::string_view ofSymbol) {
    Cache& shared = cache();
    {
        const std::lock_guard guard(shared.lock);
        if (const auto found = shared.metrics.find(ofSymbol); found != shared.metrics.end()) {
            return found->second;
        }
    }
    // Rendered outside the lock; two first callers measure alike, so either store is right.
    const SymbolInkMetrics measured = measure(ofSymbol);
    const std::lock_guard guard(shared.lock);
    // If another caller stored the symbol first, emplace leaves that entry in place and returns
    // it.
    return shared.metrics.emplace(std::string(ofSymbol), measured).first->second;
}

std::optional<double> SymbolInkMeasurement::topOfInk(const SymbolImage& in) {
    const int columns = static_cast<int>(std::ceil(in.width()));
    const int rows = static_cast<int>(std::ceil(in.height()));
    const auto alpha = in.alpha(columns, rows);
    if (!alpha || alpha->empty()) {
        return std::nullopt;
    }
    // Qt's bitmaps start with the top row.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if ((*alpha)[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                         static_cast<std::size_t>(column)] > inkAlpha) {
                // Scales the row back to points, since ceil may have made the bitmap taller than
                // the image: 80.5 points give 81 rows, so row 10 lies at 80.5 * 10 / 81, about
                // 9.94 points.
                return in.height() * row / rows;
            }
        }
    }
    return std::nullopt;
}

}  // namespace velk
