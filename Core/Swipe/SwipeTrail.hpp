// The fading trail behind a swiping finger: its recent samples, and the closed outline to fill, a line that
// tapers from nothing at its oldest end to the full width under the finger, where a half circle caps it.
#pragma once

#include "Core/Appearance/Point.hpp"

#include <vector>

namespace velk {

// A value. Samples older than the lifespan fall away, so the trail shortens by itself while the finger rests.
class SwipeTrail {
public:
    // Both must be positive.
    SwipeTrail(double lifespan, double width);

    // A time (seconds) earlier than the last sample's is a caller's fault.
    void append(Point point, double time);

    // The closed outline at the time: empty without samples, a dot while the trail is a single point.
    [[nodiscard]] std::vector<Point> outline(double time) const;

private:
    struct Sample {
        Point point;
        double time = 0;
    };

    // The trail's points no older than the lifespan, the oldest cut exactly at it, without repeats.
    [[nodiscard]] std::vector<Point> spine(double time) const;
    [[nodiscard]] std::vector<Point> taperedOutline(const std::vector<Point>& along) const;
    void appendHeadCap(Point at, Point heading, std::vector<Point>& outline) const;
    [[nodiscard]] std::vector<Point> dot(Point at) const;

    double lifespan_;
    double width_;
    std::vector<Sample> samples_;  // oldest first
};

}  // namespace velk
