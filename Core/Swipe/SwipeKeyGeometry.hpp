// Where the keys of a swipe key map sit on screen, as the gesture trace measures a path against them.
#pragma once

#include "Core/Appearance/Point.hpp"

#include <optional>
#include <vector>

namespace velk {

struct SwipeKeyGeometry {
    // By key index: the centre of the key's frame, none for a key not laid out at this size.
    std::vector<std::optional<Point>> keyCentres;
    // The median width of the laid-out keys, the unit the trace measures paths in.
    double keyWidth = 0;

    bool operator==(const SwipeKeyGeometry&) const = default;
};

}  // namespace velk
