// A size in points, for the geometry the views share.
#pragma once

namespace velk {

// Also an offset: the width is the horizontal travel, the height the vertical one.
struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

}  // namespace velk
