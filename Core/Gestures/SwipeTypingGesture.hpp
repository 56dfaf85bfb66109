// Whether a touch that began on a key has become swipe typing, rather than a tap, a long press or a swipe
// down for the key's shifted face: it has turned a corner, or travelled more than a key sideways.
#pragma once

#include "Core/Appearance/Point.hpp"
#include "Core/Gestures/SwipeDownShiftPath.hpp"

#include <vector>

namespace velk {

class SwipeTypingGesture {
public:
    // Where the finger is, seen from the key the touch began on.
    enum class Reach { startKey, neighbouringKey, beyondNeighbours, offTheKeys };

    // A movement is mostly vertical when its downward travel exceeds this many times its sideways travel,
    // that is steeper than 60 degrees: the square root of 3.
    static constexpr double mostlyVerticalRatio = 1.7320508075688776;

    // The key width must be positive (a caller error otherwise); the swipe-down scale is the key's.
    SwipeTypingGesture(Point startLocation, double swipeDownScale, double keyWidth);

    void fingerMoved(Point to, Reach reaching);
    // Starts the stroke again at the point, as after a pause; it can no longer become a swipe down.
    void restart(Point at);

    // Once true, stays so until a restart.
    [[nodiscard]] bool isSwipeTyping() const { return isSwipeTyping_; }
    [[nodiscard]] double keyWidth() const { return keyWidth_; }
    // The finger has once been more than a key width from the stroke's start.
    [[nodiscard]] bool hasGoneAKeyAway() const { return hasGoneAKeyAway_; }

private:
    // The path of the touch, with only its last stretch kept for finding corners.
    struct Stroke {
        Point start;
        double swipeDownScale = 0;
        std::vector<Point> recentPath;
        double recentPathLength = 0;
        bool mayBeASwipeDown = true;
        bool hasGoneDown = false;
        SwipeDownShiftPath swipeDownPath;

        Stroke(Point start, double swipeDownScale, bool mayBeASwipeDown);
        void remember(Point point);
        // Whether the path turns by more than 60 degrees at the point, which counts only once the touch
        // can no longer be a swipe down.
        [[nodiscard]] bool turns(Point point);
    };

    bool isSwipeTyping_ = false;
    Stroke stroke_;
    double keyWidth_;
    bool hasGoneAKeyAway_ = false;
};

}  // namespace velk
