// The main thread's queue. Closures posted from any thread run on the main thread in the order they were
// posted, never inside the call that posted them; delayed ones run once their time on the queue's clock
// has come, in the order of their times (and of posting, for equal times). Everything that touches
// models and views runs here.
//
// The program's event loop drives the queue: it installs a wake-up that is called (from any thread)
// whenever the queue has new work or an earlier deadline, and then calls runDue() on the main thread, again
// at nextDeadline(). Tests drive it themselves (tests/support/MainQueueDriver.hpp).
#pragma once

#include "Platform/Foundation/MonotonicClock.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace velk {

class MainQueue {
public:
    MainQueue() = delete;

    using Work = std::function<void()>;
    // Names one delayed closure, so it can be cancelled; 0 names none.
    using DelayedID = std::uint64_t;

    // Runs the work on the main thread at the next turn of its loop.
    static void async(Work work);
    // Runs the work once `seconds` have passed on the queue's clock (at the next turn for 0 or less).
    static DelayedID asyncAfter(double seconds, Work work);
    // Drops a delayed closure that has not run yet; one that has run or is running is left alone.
    static void cancel(DelayedID id);

    // Whether the calling thread is the main thread: the one that loaded the program.
    [[nodiscard]] static bool isMainThread();

    // One turn of the loop, on the main thread: the closures posted before it began, then the delayed ones
    // posted before it began whose time has come. Work posted during the turn waits for the next one.
    // Returns how many closures ran.
    static std::size_t runDue();
    // The queue's clock reading at which the earliest delayed closure is due; none when there is none.
    [[nodiscard]] static std::optional<double> nextDeadline();
    // Whether a posted closure waits for the next turn.
    [[nodiscard]] static bool hasPostedWork();

    // Drops everything posted or delayed that has not run, for a loop that ends (and a test that ends).
    static void discardPending();

    // The loop's wake-up, called from any thread after work is posted or the earliest deadline moves; empty
    // for none. The loop must then call runDue() on the main thread, soon or at nextDeadline().
    static void setWakeUp(std::function<void()> wakeUp);
    // The clock delayed closures are timed by (the monotonic clock unless replaced, as tests do).
    static void setClock(Clock clock);
    [[nodiscard]] static double now();
};

}  // namespace velk
