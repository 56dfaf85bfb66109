/*
 * Follows one touch through its drags and answers at release whether it was armed and long enough.
 * The path is updated first, because a snap-out overrides arming and progress.
 */
#include "Core/Gestures/SwipeDownShiftTouch.hpp"

#include "Core/Gestures/SwipeDownShiftGesture.hpp"

namespace velk {

void SwipeDownShiftTouch::drag(Size translation, double scaleQuantity, double elapsed) {
    path.move(translation, scaleQuantity);
    restingUpdate(translation.height, elapsed);
    if (path.hasSnappedOut) {
        isArmed = false;
        progress = 0;
        return;
    }
    isArmed = SwipeDownShiftGesture::arms(translation, scaleQuantity);
    progress = SwipeDownShiftGesture::progress(translation, scaleQuantity);
}

SwipeDownShiftRelease SwipeDownShiftTouch::release(double elapsed) const {
    return {.armed = isArmed, .lastedLongEnough = elapsed - swipeStart >= SwipeDownShiftGesture::minimumSwipeDuration};
}

void SwipeDownShiftTouch::restingUpdate(double travel, double elapsed) {
    // Tests the previous travel: with 5 points at 0.10 s, 30 at 0.12 s and 50 at 0.15 s, the start
    // stays at 0.12 s.
    if (lastTravel <= SwipeDownShiftGesture::restingTolerance) {
        swipeStart = elapsed;
    }
    lastTravel = travel;
}

}  // namespace velk
