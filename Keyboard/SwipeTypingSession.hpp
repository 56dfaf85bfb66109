// One swipe-typing gesture in progress: its reading, the candidates shown while the finger moves, and the
// trace points handed from the touch handling to the reading. Nothing starts swipe typing on Linux yet, so
// this is the state alone.
#pragma once

#include "Core/Appearance/Point.hpp"
#include "Core/Swipe/SwipeReading.hpp"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk {

class SwipeTypingSession final {
public:
    // What the touch side and the reading side share across threads.
    struct Handover {
        std::vector<Point> unreadPoints;  // appended by the touch side, taken by the reading side
        bool isReading = false;
        bool hasLifted = false;
    };

    // Starts the reading of the trace: the autocomplete provider's swipe, none while it has no words.
    using BeginReading = std::function<std::optional<SwipeReading>()>;
    // Shows candidate words while the finger moves.
    using ShowLiveCandidates = std::function<void(SwipeTypingSession&, const std::vector<std::string>&)>;

    SwipeTypingSession(BeginReading beginReading, ShowLiveCandidates showLiveCandidates)
        : beginReading(std::move(beginReading)), showLiveCandidates(std::move(showLiveCandidates)) {}

    // The handover is only ever reached under its lock: the change runs with the lock held.
    template <class Change>
    decltype(auto) withHandover(Change&& change) {
        const std::scoped_lock guard(lock_);
        return std::forward<Change>(change)(handover_);
    }

    // The rest belongs to the main thread.
    const BeginReading beginReading;
    const ShowLiveCandidates showLiveCandidates;
    std::optional<SwipeReading> reading;
    std::optional<std::vector<std::string>> shownCandidates;

private:
    std::mutex lock_;
    Handover handover_;
};

}  // namespace velk
