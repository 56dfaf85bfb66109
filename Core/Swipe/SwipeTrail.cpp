/*
 * Keeps the recent timed points of a swipe and turns them into a polygon that widens from a
 * pointed tail to a round head. append adds samples in time order and drops those too old to
 * matter. outline asks spine for the path still within the lifespan, then draws either the tapered
 * shape or, when fewer than two distinct points remain, a dot at the newest sample.
 */
#include "Core/Swipe/SwipeTrail.hpp"

#include "Platform/Foundation/Error.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace velk {

namespace {

[[nodiscard]] double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The points must differ, or this divides by zero. spine drops consecutive repeats, which is what
// lets taperedOutline call it on neighbours.
[[nodiscard]] Point direction(Point from, Point to) {
    const double length = distance(from, to);
    return {(to.x - from.x) / length, (to.y - from.y) / length};
}

[[nodiscard]] double degrees(double angle) { return angle * std::numbers::pi / 180; }

}  // namespace

SwipeTrail::SwipeTrail(double lifespan, double width) : lifespan_(lifespan), width_(width) {
    // Written as negated comparisons so that NaN is refused too.
    if (!(lifespan > 0) || !(width > 0)) {
        fatal("A swipe trail was made without a positive lifespan and width");
    }
}

void SwipeTrail::append(Point point, double time) {
    if (!samples_.empty() && time < samples_.back().time) {
        fatal("A swipe trail sample went back in time");
    }
    samples_.push_back({point, time});
    // The newest expired sample stays, so that the tail can be cut exactly at the lifespan.
    const auto expired =
        std::ranges::find_if(samples_, [&](const Sample& sample) { return sample.time > time - lifespan_; }) -
        samples_.begin();
    // With lifespan 1 and samples at 0, 0.2 and 0.5, adding one at 1.4 finds two expired and
    // erases only the first, keeping 0.2.
    if (expired >= 2) {
        samples_.erase(samples_.begin(), samples_.begin() + (expired - 1));
    }
}

std::vector<Point> SwipeTrail::spine(double time) const {
    const double cut = time - lifespan_;
    std::vector<Point> points;
    const auto add = [&](Point point) {
        if (points.empty() || points.back() != point) {
            points.push_back(point);
        }
    };
    for (std::size_t index = 0; index < samples_.size(); ++index) {
        const Sample& sample = samples_[index];
        if (sample.time < cut) {
            continue;
        }
        // No point yet at a later index means the sample before was older than the cut, so the
        // time difference below is above zero. With samples at 1.0 and 1.4 and a cut at 1.1, the
        // tail starts a quarter of the way between them.
        if (points.empty() && index > 0) {
            const Sample& older = samples_[index - 1];
            const double share = (cut - older.time) / (sample.time - older.time);
            add({older.point.x + (sample.point.x - older.point.x) * share,
                 older.point.y + (sample.point.y - older.point.y) * share});
        }
        add(sample.point);
    }
    return points;
}

std::vector<Point> SwipeTrail::outline(double time) const {
    if (samples_.empty()) {
        return {};
    }
    const std::vector<Point> points = spine(time);
    // Covers a resting finger and a trail that has wholly expired, so the outline is empty only
    // when there are no samples.
    if (points.size() < 2) {
        return dot(samples_.back().point);
    }
    return taperedOutline(points);
}

std::vector<Point> SwipeTrail::taperedOutline(const std::vector<Point>& along) const {
    const std::size_t count = along.size();
    std::vector<double> lengths(count, 0);
    for (std::size_t index = 1; index < count; ++index) {
        lengths[index] = lengths[index - 1] + distance(along[index - 1], along[index]);
    }
    const double total = lengths.back();

    std::vector<Point> directions(count);
    directions[0] = direction(along[0], along[1]);
    for (std::size_t index = 1; index < count; ++index) {
        const Point& ahead = along[std::min(index + 1, count - 1)];
        // The heading at a bend runs from the point before to the point after. Where the path
        // doubles back onto the same point that has no length, so the incoming segment is used
        // instead.
        directions[index] =
            ahead == along[index - 1] ? direction(along[index - 1], along[index]) : direction(along[index - 1], ahead);
    }
    const auto offset = [&](std::size_t index, double side) {
        // The width grows with the distance from the tail: at 25 of 100 along a trail of width 8,
        // the half width is 1.
        const double halfWidth = lengths[index] * (width_ / 2) / total;
        const Point& heading = directions[index];
        // The left normal of the heading, or its opposite for the right edge.
        return Point{along[index].x - side * halfWidth * heading.y, along[index].y + side * halfWidth * heading.x};
    };

    std::vector<Point> outline;
    outline.reserve(2 * count + 6);
    for (std::size_t index = 0; index < count; ++index) {
        outline.push_back(offset(index, 1));
    }
    appendHeadCap(along.back(), directions.back(), outline);
    // Goes back along the right edge and stops before index 0, where the half width is zero and
    // the left edge already holds the point.
    for (std::size_t index = count - 1; index >= 1; --index) {
        outline.push_back(offset(index, -1));
    }
    return outline;
}

void SwipeTrail::appendHeadCap(Point at, Point heading, std::vector<Point>& outline) const {
    // From the left normal, through straight ahead, to the right normal, leaving out both normals, which the
    // edges already hold.
    const double radius = width_ / 2;
    // Seven steps of 22.5 degrees fill the half circle between the normals. The fourth, at 90
    // degrees, lies straight ahead.
    for (int step = 1; step <= 7; ++step) {
        const double angle = degrees(22.5 * step);
        const double sine = std::sin(angle);
        const double cosine = std::cos(angle);
        outline.push_back({at.x + radius * (sine * heading.x - cosine * heading.y),
                           at.y + radius * (cosine * heading.x + sine * heading.y)});
    }
}

std::vector<Point> SwipeTrail::dot(Point at) const {
    std::vector<Point> circle;
    circle.reserve(16);
    // Sixteen steps of 22.5 degrees make the full turn, and a seventeenth would repeat the first
    // point.
    for (int step = 0; step < 16; ++step) {
        const double angle = degrees(22.5 * step);
        circle.push_back({at.x + std::cos(angle) * width_ / 2, at.y + std::sin(angle) * width_ / 2});
    }
    return circle;
}

}  // namespace velk
