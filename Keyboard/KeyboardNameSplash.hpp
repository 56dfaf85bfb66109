// The keyboard's name shown over the keys for a second after the keyboard changes. A raise within that
// second starts the second again, so only the last raise takes the name down.
#pragma once

#include "Platform/Foundation/Timer.hpp"

#include <functional>

namespace velk {

class KeyboardNameSplash {
public:
    static constexpr double shownFor = 1.0;

    // `show` is called with true on each raise and with false when the name goes; the timers come from the
    // maker, on the main queue.
    KeyboardNameSplash(TimerMaker makeTimer, std::function<void(bool)> show);

    void raise();

private:
    TimerMaker makeTimer_;
    std::function<void(bool)> show_;
    // Replaced on each raise; destroying it with its owner means no closure outlives the state it shows.
    Timer hideTimer_;
};

}  // namespace velk
