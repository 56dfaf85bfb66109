#pragma once

namespace velk {

// How a touch on a key ended, as far as the swipe-down shift is concerned.
struct SwipeDownShiftRelease {
    bool armed = false;
    bool lastedLongEnough = false;

    // For places without the gesture.
    static const SwipeDownShiftRelease none;

    // The key types its shifted face.
    [[nodiscard]] bool commitsShiftedOutput() const { return armed && lastedLongEnough; }

    bool operator==(const SwipeDownShiftRelease&) const = default;
};

inline constexpr SwipeDownShiftRelease SwipeDownShiftRelease::none{};

}  // namespace velk
