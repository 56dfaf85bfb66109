#pragma once

namespace velk {

struct SwipeTypingGesture {
    // A movement is mostly vertical when its downward travel exceeds this many times its sideways travel,
    // that is steeper than 60 degrees: the square root of 3.
    static constexpr double mostlyVerticalRatio = 1.7320508075688776;
};

}  // namespace velk
