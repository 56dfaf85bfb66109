// One touch on a key followed for the swipe-down shift: armed once it has travelled far enough down,
// timed from the last moment the finger was still resting.
#pragma once

#include "Core/Appearance/Size.hpp"
#include "Core/Gestures/SwipeDownShiftPath.hpp"
#include "Core/Gestures/SwipeDownShiftRelease.hpp"

namespace velk {

struct SwipeDownShiftTouch {
    bool isArmed = false;
    SwipeDownShiftPath path;
    double swipeStart = 0;  // seconds since the touch began
    double lastTravel = 0;  // the last vertical offset, in points
    double progress = 0;    // from 0 to 1

    // A path that has snapped out disarms the touch for good.
    void drag(Size translation, double scaleQuantity, double elapsed);
    [[nodiscard]] SwipeDownShiftRelease release(double elapsed) const;

    bool operator==(const SwipeDownShiftTouch&) const = default;

private:
    void restingUpdate(double travel, double elapsed);
};

}  // namespace velk
