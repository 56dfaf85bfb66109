/*
 * Judges a single offset against the key's width, without keeping any state. Downward travel is
 * positive height, so an upward offset gives progress 0, never arms and is never mostly vertical.
 */
#include "Core/Gestures/SwipeDownShiftGesture.hpp"

#include "Core/Gestures/SwipeTypingGesture.hpp"

#include <algorithm>
#include <cmath>

namespace velk {

double SwipeDownShiftGesture::progress(Size translation, double scaleQuantity) {
    // Written as a negation so that a NaN scale also returns before the division.
    if (!(scaleQuantity > 0)) {
        return 0;
    }
    return std::clamp(translation.height / scaleQuantity, 0.0, 1.0);
}

bool SwipeDownShiftGesture::arms(Size translation, double scaleQuantity) {
    return scaleQuantity > 0 && translation.height > swipeThresholdFraction * scaleQuantity;
}

bool SwipeDownShiftGesture::isPastSnapOutMargin(Size translation, double scaleQuantity) {
    return std::abs(translation.width) > snapOutFraction * scaleQuantity;
}

bool SwipeDownShiftGesture::isMostlyVertical(Size translation) {
    return translation.height > SwipeTypingGesture::mostlyVerticalRatio * std::abs(translation.width);
}

}  // namespace velk
