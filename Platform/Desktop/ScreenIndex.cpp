/*
 * Compares the screens' frames by how much of the rectangle each one covers and hands back the
 * position of the best in the caller's list.
 */
#include "Platform/Desktop/ScreenIndex.hpp"

#include <cstdint>

namespace velk {

namespace {

std::int64_t overlapArea(const QRect& a, const QRect& b) {
    const QRect overlap = a.intersected(b);
    if (overlap.isEmpty()) {
        return 0;
    }
    // Widened before multiplying, since the product of two int sides can exceed an int.
    return std::int64_t{overlap.width()} * overlap.height();
}

}  // namespace

std::optional<std::size_t> screenIndex(const QRect& holdingMostOf, std::span<const QRect> amongScreensFramed) {
    if (amongScreensFramed.empty()) {
        return std::nullopt;
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < amongScreensFramed.size(); ++i) {
        if (overlapArea(holdingMostOf, amongScreensFramed[i]) > overlapArea(holdingMostOf, amongScreensFramed[best])) {
            best = i;
        }
    }
    return best;
}

}  // namespace velk
