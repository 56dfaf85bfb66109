// The swipe down on a key that types its shifted face: the thresholds, measured against the key's width.
#pragma once

#include "Core/Appearance/Size.hpp"

namespace velk {

class SwipeDownShiftGesture {
public:
    SwipeDownShiftGesture() = delete;

    // Seconds; a shorter swipe does not count.
    static constexpr double minimumSwipeDuration = 0.04;
    // Points of vertical travel up to which the finger still counts as resting.
    static constexpr double restingTolerance = 10;
    // Downward travel, in key widths, that arms the gesture.
    static constexpr double swipeThresholdFraction = 0.6;
    // Sideways travel, in key widths, after which the path's shape is tested.
    static constexpr double snapOutFraction = 0.5;

    // The key's width in points.
    [[nodiscard]] static double scaleQuantity(double unitKeyWidth, double keyWidthUnits) {
        return unitKeyWidth * keyWidthUnits;
    }
    // Downward travel as a share of the key width, from 0 to 1; 0 for a key without width.
    [[nodiscard]] static double progress(Size translation, double scaleQuantity);
    [[nodiscard]] static bool arms(Size translation, double scaleQuantity);
    [[nodiscard]] static bool isPastSnapOutMargin(Size translation, double scaleQuantity);
    // Downward travel beyond the mostly-vertical multiple of the sideways travel.
    [[nodiscard]] static bool isMostlyVertical(Size translation);
};

}  // namespace velk
