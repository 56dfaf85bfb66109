/*
 * Reports a shift release that follows the last within doubleTapWindow, then forgets both, so a
 * third starts afresh.
 */
#include "Core/Gestures/CapsLockGesture.hpp"

namespace velk {

bool CapsLockGesture::shiftReleased(double at) {
    if (lastShiftReleaseTime && at - *lastShiftReleaseTime <= doubleTapWindow) {
        lastShiftReleaseTime.reset();
        return true;
    }
    lastShiftReleaseTime = at;
    return false;
}

}  // namespace velk
