/*
 * Converts the tick count of std::chrono::steady_clock to fractional seconds in a double.
 */
#include "Platform/Foundation/MonotonicClock.hpp"

#include <chrono>

namespace velk {

double MonotonicClock::now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace velk
