// The double tap on shift that engages caps lock, timed by the release times its owner passes in.
#pragma once

#include <optional>

namespace velk {

struct CapsLockGesture {
    // Seconds between two releases that still make a double tap, inclusive.
    static constexpr double doubleTapWindow = 0.3;

    std::optional<double> lastShiftReleaseTime;

    // True when this release completes a double tap; the pair is then forgotten, so a third quick
    // release starts a new pair.
    bool shiftReleased(double at);
    void reset() { lastShiftReleaseTime.reset(); }

    bool operator==(const CapsLockGesture&) const = default;
};

}  // namespace velk
