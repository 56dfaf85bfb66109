// The viewer's keys under the mouse: a press, drag and release become one held key of the key engine, so a
// click types through the word suggestions as the same key typed on the keyboard would (ligatures,
// corrections, take-back), with the long press and the delete repeat. Main thread only.
#pragma once

#include "Core/Appearance/Point.hpp"
#include "Keyboard/HeldKey.hpp"
#include "Platform/Foundation/MonotonicClock.hpp"
#include "Platform/Foundation/Timer.hpp"

#include <memory>

namespace velk {

class KeyboardViewerModel;
class WordSuggestions;

class ClickedKeys final {
public:
    // The model and the suggestions outlive this object. Points are in the drawing's coordinates (origin top
    // left) and `drawnAt` is the drawing's width.
    ClickedKeys(KeyboardViewerModel& model, WordSuggestions& suggestions, Clock now = MonotonicClock::now,
                TimerMaker timers = Timer::scheduled);
    ClickedKeys(const ClickedKeys&) = delete;
    ClickedKeys& operator=(const ClickedKeys&) = delete;

    void mouseDown(Point at, double drawnAt);
    void mouseDragged(Point to, double drawnAt);
    void mouseUp();
    // Lets go of the held key without typing it, its timers and popup with it.
    void dropHeldKey();

    [[nodiscard]] const HeldKey* heldKey() const { return heldKey_.get(); }

private:
    KeyboardViewerModel& model_;
    WordSuggestions& suggestions_;
    Clock now_;
    TimerMaker timers_;
    std::unique_ptr<HeldKey> heldKey_;
    // Lets the held key's timers find this object gone.
    std::shared_ptr<ClickedKeys*> self_ = std::make_shared<ClickedKeys*>(this);
};

}  // namespace velk
