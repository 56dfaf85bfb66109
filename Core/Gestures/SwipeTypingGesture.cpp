/*
 * Decides move by move whether a touch has become swipe typing. Each move first goes to the
 * stroke, which records the path and reports a corner, and then the distance and direction from
 * the start are weighed. The decision latches, and later moves are ignored until a restart.
 */
#include "Core/Gestures/SwipeTypingGesture.hpp"

#include "Platform/Foundation/Error.hpp"

#include <cmath>

namespace velk {

namespace {

// Of the swipe-down scale: the stretch of path kept, the leg a corner needs, and the vertical travel that
// makes a touch a downward one (or, upward, rules out a swipe down).
constexpr double recentPathFraction = 1.5;
constexpr double cornerLegFraction = 0.5;
constexpr double verticalTravelFraction = 0.6;
// A turn of more than 60 degrees.
constexpr double turnCosine = 0.5;

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

SwipeTypingGesture::Stroke::Stroke(Point start, double swipeDownScale, bool mayBeASwipeDown)
    : start(start), swipeDownScale(swipeDownScale), recentPath{start}, mayBeASwipeDown(mayBeASwipeDown) {}

void SwipeTypingGesture::Stroke::remember(Point point) {
    recentPathLength += distance(recentPath.back(), point);
    recentPath.push_back(point);
    // Drops the oldest points once the kept path exceeds 1.5 scales, 60 points for a scale of 40.
    // Two points always remain, so a fast move still has an earlier point to serve as a corner.
    while (recentPathLength > recentPathFraction * swipeDownScale && recentPath.size() > 2) {
        recentPathLength -= distance(recentPath[0], recentPath[1]);
        recentPath.erase(recentPath.begin());
    }
}

bool SwipeTypingGesture::Stroke::turns(Point point) {
    const double scale = swipeDownScale;
    remember(point);
    const double dy = point.y - start.y;
    hasGoneDown = hasGoneDown || dy > verticalTravelFraction * scale;
    swipeDownPath.move(Size{point.x - start.x, dy}, scale);
    // While the touch may still be a swipe down, no corner is reported. That ends when the path
    // snaps out, or when the finger rises more than 0.6 scales above the start without having gone
    // down first. Once ruled out, it stays so for this stroke.
    if (mayBeASwipeDown && (hasGoneDown || dy >= -verticalTravelFraction * scale)) {
        mayBeASwipeDown = !swipeDownPath.hasSnappedOut;
        if (mayBeASwipeDown) {
            return false;
        }
    } else {
        mayBeASwipeDown = false;
    }
    // Searches back from the newest point for the nearest one in time that leaves a long enough
    // outgoing leg; only that candidate is judged. The incoming leg is the straight line from the
    // start to it.
    for (auto corner = recentPath.rbegin(); corner != recentPath.rend(); ++corner) {
        const double outgoing = distance(*corner, point);
        if (outgoing < cornerLegFraction * scale) {
            continue;
        }
        const double incoming = distance(start, *corner);
        // The zero tests matter when the scale is 0, since the length limits then let through legs
        // that would divide by zero below.
        if (incoming < cornerLegFraction * scale || incoming == 0 || outgoing == 0) {
            return false;
        }
        // The cosine of the turn: from (0, 0) over (40, 0) to (40, 30) the dot product is 0, below
        // 0.5, so it is a turn.
        const double dot =
            (corner->x - start.x) * (point.x - corner->x) + (corner->y - start.y) * (point.y - corner->y);
        return dot / (incoming * outgoing) < turnCosine;
    }
    return false;
}

SwipeTypingGesture::SwipeTypingGesture(Point startLocation, double swipeDownScale, double keyWidth)
    : stroke_(startLocation, swipeDownScale, true), keyWidth_(keyWidth) {
    if (!(keyWidth > 0)) {
        fatal("A swipe-typing gesture was started with a key width that is not positive");
    }
}

void SwipeTypingGesture::fingerMoved(Point to, Reach reaching) {
    if (isSwipeTyping_) {
        return;
    }
    // Must run before any of the returns below, as it also records the point.
    const bool turned = stroke_.turns(to);
    const double dx = std::abs(to.x - stroke_.start.x);
    const double dy = std::abs(to.y - stroke_.start.y);
    const double d = std::hypot(dx, dy);
    if (hasGoneAKeyAway_) {
        if (turned) {
            isSwipeTyping_ = true;
            return;
        }
    } else {
        // A corner counts only if the finger has been more than a key width away, on this move or
        // an earlier one.
        hasGoneAKeyAway_ = d > keyWidth_;
        if (turned) {
            isSwipeTyping_ = hasGoneAKeyAway_;
            return;
        }
    }
    if (d <= keyWidth_) {
        return;
    }
    // Further keys allow a steeper path: 30 across and 40 along is not typing on a neighbouring
    // key, but is beyond it, as 40 is less than 30 * 1.73.
    switch (reaching) {
        case Reach::neighbouringKey:
            isSwipeTyping_ = dx > dy;  // mostly sideways
            break;
        case Reach::beyondNeighbours:
            isSwipeTyping_ = !(dy > dx * mostlyVerticalRatio);
            break;
        case Reach::startKey:
        case Reach::offTheKeys:
            break;
    }
}

void SwipeTypingGesture::restart(Point at) {
    // Scale and key width carry over, while distances and corners are measured from the new point.
    stroke_ = Stroke(at, stroke_.swipeDownScale, false);
    isSwipeTyping_ = false;
    hasGoneAKeyAway_ = false;
}

}  // namespace velk
