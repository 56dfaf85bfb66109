// Drives the main queue in a test: a clock the test sets, and turns of the loop run on request. Drops
// leftover work and restores the monotonic clock when it ends, so tests do not leak into each other.
#pragma once

#include "Platform/Foundation/MainQueue.hpp"

#include <chrono>
#include <cstddef>
#include <functional>
#include <thread>

namespace velk::testing {

class MainQueueDriver {
public:
    explicit MainQueueDriver(double start = 1000) : now_(start) {
        MainQueue::setClock([this] { return now_; });
        MainQueue::setWakeUp({});
    }
    MainQueueDriver(const MainQueueDriver&) = delete;
    MainQueueDriver& operator=(const MainQueueDriver&) = delete;
    ~MainQueueDriver() {
        MainQueue::discardPending();
        MainQueue::setClock({});
    }

    [[nodiscard]] double now() const { return now_; }

    // Runs turns until nothing posted or due is left; returns how many closures ran.
    std::size_t runUntilIdle() {
        std::size_t total = 0;
        while (std::size_t ran = MainQueue::runDue()) {
            total += ran;
        }
        return total;
    }

    // Moves the clock forward step by step through every deadline up to `seconds` from now, running what
    // falls due in order, as a real loop would.
    std::size_t advance(double seconds) {
        const double end = now_ + seconds;
        std::size_t total = runUntilIdle();
        while (auto next = MainQueue::nextDeadline()) {
            if (*next > end) {
                break;
            }
            if (*next > now_) {
                now_ = *next;
            }
            total += runUntilIdle();
        }
        now_ = end;
        return total + runUntilIdle();
    }

    // Runs turns until the condition holds, for work that arrives from other threads or processes; false
    // when it still does not hold after two seconds of real time.
    bool runUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < deadline) {
            runUntilIdle();
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

private:
    double now_;
};

}  // namespace velk::testing
