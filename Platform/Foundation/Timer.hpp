// A timer on the main queue, as run-loop timers are: it fires on the main thread after its interval, once
// or every interval, until it is invalidated or destroyed.
#pragma once

#include "Platform/Foundation/MainQueue.hpp"

#include <functional>
#include <memory>

namespace velk {

class Timer {
public:
    // An invalid timer, which never fires.
    Timer() = default;
    Timer(Timer&& other) noexcept = default;
    Timer& operator=(Timer&& other) noexcept;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    // Fires `fire` after `interval` seconds and, when `repeats`, every `interval` seconds after that.
    [[nodiscard]] static Timer scheduled(double interval, bool repeats, std::function<void()> fire);

    // Stops the timer; it never fires again. Safe from inside its own firing.
    void invalidate();
    [[nodiscard]] bool isValid() const;

private:
    struct State;
    explicit Timer(std::shared_ptr<State> state);
    static void arm(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
};

// Makes timers: the platform's Timer::scheduled in the program, a controllable stand-in in tests.
using TimerMaker = std::function<Timer(double interval, bool repeats, std::function<void()> fire)>;

}  // namespace velk
