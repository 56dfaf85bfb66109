// The geometry of the frame around the editor's keyboard and ligature list.
#pragma once

namespace velk {

struct KeyboardOutline {
    // Kept free on each side of the frame.
    double gap = 0;
    // Between the frame's border and its content.
    double inset = 0;

    bool operator==(const KeyboardOutline&) const = default;
};

}  // namespace velk
