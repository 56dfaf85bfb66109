// One drag of the space bar held down as a trackpad: horizontal travel moves the caret by grapheme
// clusters, faster travel further, and a vertical stroke jumps it.
#pragma once

#include "Core/Appearance/Point.hpp"
#include "Core/Typing/TextInputContext.hpp"
#include "Platform/Foundation/MonotonicClock.hpp"

#include <optional>

namespace velk {

// Lives from the space bar's long press to its release, on the main thread.
class SpacebarTrackpadSession final {
public:
    // Timed by the monotonic clock.
    SpacebarTrackpadSession();
    explicit SpacebarTrackpadSession(Clock clock);

    // A drag event in the keyboard's coordinates. A start point other than the last one begins a new drag.
    // Without a document the caret stays put, though the travel is still counted.
    void handleDrag(Point startLocation, Point currentLocation, TextInputContext* proxy);

    // The caret moved at least once, so the release types no space.
    [[nodiscard]] bool didMoveCursor() const { return didMoveCursor_; }

private:
    // 1 for the first event of a drag, else the gain of the smoothed speed.
    [[nodiscard]] double horizontalGain(double forTravel, double timestamp);
    // For a host that shares no text on that side, where clusters cannot be counted.
    static void stepOneCharacter(std::ptrdiff_t clusters, TextInputContext& proxy);

    Clock clock_;
    bool didMoveCursor_ = false;
    std::optional<Point> dragStartLocation_;
    // Clusters moved in this drag, with the sign opposite to the caret's direction.
    long currentOffset_ = 0;
    double scaledTravel_ = 0;  // points
    std::optional<Point> followedFingerLocation_;
    std::optional<double> lastDragTimestamp_;  // seconds
    double smoothedSpeed_ = 0;                 // points per second
};

}  // namespace velk
