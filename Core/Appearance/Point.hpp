// A point in points, y growing downward, for the geometry the views share.
#pragma once

namespace velk {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

}  // namespace velk
