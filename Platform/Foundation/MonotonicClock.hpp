// Seconds on the monotonic clock: never set back, unaffected by changes of the wall clock, for timers and
// for timing what the user does.
#pragma once

#include <functional>

namespace velk {

namespace MonotonicClock {

// Seconds since an arbitrary fixed moment (the clock's own start, not the epoch).
[[nodiscard]] double now();

}  // namespace MonotonicClock

// A clock handed to timed code so that tests can set the time.
using Clock = std::function<double()>;

}  // namespace velk
