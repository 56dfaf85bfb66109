#include "EditorViews/EditorKeyboardWidth.hpp"

#include <algorithm>

namespace velk {

EditorKeyboardWidth EditorKeyboardWidth::of(Size natural, double available, bool isDesktop) {
    const double w = natural.width;
    const double atTargetHeight = targetHeight * w / natural.height;
    // The floor wins over the room; the ceiling only holds the width back when it is wider than natural.
    const double drawn = std::min(std::max(std::min(atTargetHeight, available), floorScale * w),
                                  std::max(w, std::min(atTargetHeight, ceilingScale * w)));
    const double leastScale = isDesktop ? desktopLeastScale : deviceLeastScale;
    return {.aspectRatio = w / natural.height,
            .width = drawn,
            .leastWidth = std::min(leastScale * w, drawn),
            .available = available};
}

}  // namespace velk
