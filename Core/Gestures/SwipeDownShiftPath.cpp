#include "Core/Gestures/SwipeDownShiftPath.hpp"

#include "Core/Gestures/SwipeDownShiftGesture.hpp"

#include <algorithm>
#include <cmath>

namespace velk {

namespace {

// Of a key width: how far a steep path may bow away from its straight line and still count as a swipe down.
constexpr double straightLineToleranceFraction = 0.25;

}  // namespace

void SwipeDownShiftPath::move(Size to, double scaleQuantity) {
    if (hasSnappedOut) {
        return;
    }
    translations.push_back(to);
    if (!SwipeDownShiftGesture::isPastSnapOutMargin(to, scaleQuantity)) {
        return;
    }
    hasSnappedOut = !SwipeDownShiftGesture::isMostlyVertical(to) ||
                    strayFromLine(to) > straightLineToleranceFraction * scaleQuantity;
}

double SwipeDownShiftPath::strayFromLine(Size to) const {
    const double length = std::hypot(to.width, to.height);
    if (length == 0) {
        return 0;
    }
    double largest = 0;
    for (const Size& point : translations) {
        largest = std::max(largest, std::abs(point.width * to.height - point.height * to.width) / length);
    }
    return largest;
}

}  // namespace velk
