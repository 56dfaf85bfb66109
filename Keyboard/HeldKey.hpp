// One key held down with a pointer or a finger, from press to release: it draws the key pressed, shows
// its preview, arms the long press and the delete repeat, follows the pointer, and at the end performs
// the key through the key engine. Main thread only.
#pragma once

#include "Core/Appearance/Point.hpp"
#include "Core/Appearance/Rect.hpp"
#include "Core/Gestures/SwipeDownShiftTouch.hpp"
#include "Keyboard/KeyActionController.hpp"
#include "Keyboard/KeyHoldTimers.hpp"
#include "Keyboard/KeyboardGrid.hpp"
#include "Keyboard/KeyboardState.hpp"
#include "Platform/Foundation/MonotonicClock.hpp"
#include "Platform/Foundation/Timer.hpp"

#include <functional>
#include <memory>

namespace velk {

class HeldKey final {
public:
    // Runs one key action; the caller decides the work around it (the viewer makes it one keystroke of the
    // word suggestions).
    using Perform = std::function<void(const std::function<void()>& action)>;

    static constexpr double longPressDelay = 0.4;
    static constexpr double repeatDelay = 0.5;
    static constexpr double repeatInterval = 0.1;
    // Timers act up to and including this long after the press, so a stuck key stops by itself.
    static constexpr double holdLimit = 10;
    // Moving further than this from where the press began gives up the long press and the repeat.
    static constexpr double dragCancelDistance = 10;

    // The state and the key engine outlive the held key, which lasts one press. `now` times the press and
    // the release, in seconds.
    HeldKey(KeyboardGrid::Cell cell, Point startLocation, KeyboardState& keyboardState, KeyActionController& actions,
            Clock now, Perform perform, TimerMaker makeTimer = Timer::scheduled);
    // The timers call back into this object.
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

    // Presses the key. `isLive`: the caller still treats this held key as its current one; once it answers
    // false, the timers stop at their next tick. `isAnyTouchSwipeTyping`: some touch is swipe typing, which
    // hides the preview and holds off the alternates of character keys.
    void begin(std::function<bool()> isLive, std::function<bool()> isAnyTouchSwipeTyping);
    // The pointer moved, in the grid's coordinates.
    void drag(Point to);
    // Performs the key, also after a long press. The timers stay: callers cancel them first.
    void release();
    void cancelTimers();

    [[nodiscard]] const KeyboardGrid::Cell& cell() const { return cell_; }

private:
    // The drawn key inside its cell, which tiles the gaps too.
    [[nodiscard]] Rect visualKeyFrame() const;
    [[nodiscard]] double elapsed() const { return now_() - startTime_; }
    void armHoldTimers(std::function<bool()> isLive, std::function<bool()> isAnyTouchSwipeTyping);

    KeyboardGrid::Cell cell_;
    Point startLocation_;
    KeyboardState& keyboardState_;
    KeyActionController& actions_;
    Clock now_;
    Perform perform_;
    TimerMaker makeTimer_;
    double startTime_;
    SwipeDownShiftTouch swipeDownShift_;
    bool longPressFired_ = false;
    bool repeatFired_ = false;
    std::shared_ptr<KeyHoldTimers> holdTimers_;
};

}  // namespace velk
