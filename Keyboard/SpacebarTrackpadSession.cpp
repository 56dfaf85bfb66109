/*
 * Turns the drag events of a held space bar into caret moves. Each event adds speed-scaled
 * horizontal travel and vertical jumps to a running total in points, and the caret moves by
 * however many whole clusters that total has changed. The speed is smoothed from event to event,
 * so the events must arrive in order.
 */
#include "Keyboard/SpacebarTrackpadSession.hpp"

#include "Core/Gestures/SpacebarTrackpadScaling.hpp"
#include "Core/Typing/GraphemeCursorOffset.hpp"

#include <cmath>
#include <string>
#include <utility>

namespace velk {
namespace {

// Scaled travel in points that moves the caret one grapheme cluster.
constexpr double pointsPerCluster = 6;

}  // namespace

SpacebarTrackpadSession::SpacebarTrackpadSession() : SpacebarTrackpadSession(MonotonicClock::now) {}

SpacebarTrackpadSession::SpacebarTrackpadSession(Clock clock) : clock_(std::move(clock)) {}

void SpacebarTrackpadSession::handleDrag(Point startLocation, Point currentLocation, TextInputContext* proxy) {
    Point previous = startLocation;
    // A new drag starts its sums afresh but keeps didMoveCursor_, which covers the whole session.
    // The old followed location needs no reset: it is not read here and is overwritten below.
    if (!dragStartLocation_ || *dragStartLocation_ != startLocation) {
        dragStartLocation_ = startLocation;
        currentOffset_ = 0;
        scaledTravel_ = 0;
        lastDragTimestamp_.reset();
        smoothedSpeed_ = 0;
    } else if (followedFingerLocation_) {
        previous = *followedFingerLocation_;
    }
    const Point followed = SpacebarTrackpadScaling::followedLocation(previous, currentLocation);
    followedFingerLocation_ = followed;

    const double travel = previous.x - followed.x;  // positive to the left
    const double gain = horizontalGain(travel, clock_());
    const double jump = SpacebarTrackpadScaling::verticalJump(followed.x - previous.x, followed.y - previous.y);
    scaledTravel_ += gain * travel - pointsPerCluster * jump;

    // Truncation keeps the remainder in the total: 13 points to the left give target 2, so
    // clusters is -2 from a standing start, and the odd point counts towards the next step.
    const auto target = static_cast<long>(std::trunc(scaledTravel_ / pointsPerCluster));
    if (target == currentOffset_) {
        return;
    }
    const std::ptrdiff_t clusters = currentOffset_ - target;  // positive towards the end of the text
    // Stored before the document check, so travel made without a document is not caught up later.
    currentOffset_ = target;
    if (proxy == nullptr) {
        return;
    }
    didMoveCursor_ = true;
    const std::optional<std::string> before = proxy->documentContextBeforeInput();
    const std::optional<std::string> after = proxy->documentContextAfterInput();
    const std::ptrdiff_t offset = GraphemeCursorOffset::utf16Offset(clusters, before, after);
    if (offset != 0) {
        proxy->adjustTextPosition(offset);
        return;
    }
    // A zero offset falls back to a single step only when the host gives no text in the direction
    // of travel.
    const std::optional<std::string>& ahead = clusters > 0 ? after : before;
    if (!ahead || ahead->empty()) {
        stepOneCharacter(clusters, *proxy);
    }
}

double SpacebarTrackpadSession::horizontalGain(double forTravel, double timestamp) {
    double gain = 1;
    if (lastDragTimestamp_) {
        const double interval = timestamp - *lastDragTimestamp_;
        // Events too close together keep the previous speed, which also keeps a tiny or zero
        // interval out of the division.
        if (interval >= SpacebarTrackpadScaling::minimumSampleInterval) {
            smoothedSpeed_ = SpacebarTrackpadScaling::smoothedSpeed(smoothedSpeed_, std::abs(forTravel) / interval);
        }
        gain = SpacebarTrackpadScaling::gain(smoothedSpeed_);
    }
    lastDragTimestamp_ = timestamp;
    return gain;
}

// Moves by one whatever the count, so -3 steps -1. The count must not be 0, which would step back;
// handleDrag() returns early in that case.
void SpacebarTrackpadSession::stepOneCharacter(std::ptrdiff_t clusters, TextInputContext& proxy) {
    proxy.adjustTextPosition(clusters > 0 ? 1 : -1);
}

}  // namespace velk
