// The finger's path during a swipe-down shift, and whether it has left the key's column for good.
#pragma once

#include "Core/Appearance/Size.hpp"

#include <vector>

namespace velk {

struct SwipeDownShiftPath {
    // A path that wandered sideways stays snapped out for the rest of the touch.
    bool hasSnappedOut = false;
    // The finger's offsets from where it started.
    std::vector<Size> translations;

    // Records the offset. Once it is more than half a key sideways, the path snaps out unless it is
    // mostly vertical and has kept within a quarter key of the straight line to the offset.
    void move(Size to, double scaleQuantity);

    // The largest distance of a recorded offset from the line through the start and the given offset.
    [[nodiscard]] double strayFromLine(Size to) const;

    bool operator==(const SwipeDownShiftPath&) const = default;
};

}  // namespace velk
