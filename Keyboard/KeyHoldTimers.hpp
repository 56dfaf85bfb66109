// The two timers behind a held key: the long press, and for a repeating key the first repeat and the ticks
// after it. Main thread only.
#pragma once

#include "Platform/Foundation/Timer.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace velk {

class KeyHoldTimers final {
public:
    // Arms the long press after `longPressDelay` and, when `repeats`, a repeat after `repeatDelay` and then
    // every `repeatInterval` seconds. Each tick asks `isAuthorised` first; a tick that is refused cancels
    // both timers instead. Shared ownership lets a tick keep the timers alive while it runs, even when what
    // it calls drops them.
    [[nodiscard]] static std::shared_ptr<KeyHoldTimers> schedule(const TimerMaker& makeTimer, double longPressDelay,
                                                                 double repeatDelay, double repeatInterval,
                                                                 bool repeats, std::function<bool()> isAuthorised,
                                                                 std::function<void()> onLongPress,
                                                                 std::function<void()> onRepeat);
    KeyHoldTimers(const KeyHoldTimers&) = delete;
    KeyHoldTimers& operator=(const KeyHoldTimers&) = delete;
    ~KeyHoldTimers() { cancel(); }

    // Neither timer fires again.
    void cancel();

private:
    KeyHoldTimers(const TimerMaker& makeTimer, double repeatInterval, std::function<bool()> isAuthorised,
                  std::function<void()> onLongPress, std::function<void()> onRepeat);

    void longPressFired();
    void firstRepeatFired();
    void repeatTicked();

    std::weak_ptr<KeyHoldTimers> self_;
    TimerMaker makeTimer_;
    double repeatInterval_;
    std::function<bool()> isAuthorised_;
    std::function<void()> onLongPress_;
    std::function<void()> onRepeat_;
    std::optional<Timer> longPressTimer_;
    std::optional<Timer> repeatTimer_;
};

}  // namespace velk
