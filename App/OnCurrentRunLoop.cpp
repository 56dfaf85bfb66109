/*
 * Schedules timers through Timer::scheduled and returns each to the caller.
 */
#include "App/OnCurrentRunLoop.hpp"

#include <utility>

namespace velk {

Timer onCurrentRunLoop(double interval, bool repeats, std::function<void()> block) {
    return Timer::scheduled(interval, repeats, std::move(block));
}

}  // namespace velk
