// Seconds on the monotonic clock: never set back, unaffected by changes of the wall clock, for timers and
// for timing what the user does.
#pragma once

#include <functional>

namespace velk {

class MonotonicClock {
public:
    MonotonicClock() = delete;

    // Seconds since an arbitrary fixed moment (the clock's own start, not the epoch).
    [[nodiscard]] static double now();
};

// A clock handed to timed code so that tests can set the time.
using Clock = std::function<double()>;

}  // namespace velk
