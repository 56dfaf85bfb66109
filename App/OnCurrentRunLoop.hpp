// The application's timer scheduler: one-shot or repeating timers on the main thread's loop.
#pragma once

#include "Platform/Foundation/Timer.hpp"

#include <functional>

namespace velk {

[[nodiscard]] Timer onCurrentRunLoop(double interval, bool repeats, std::function<void()> block);

}  // namespace velk
