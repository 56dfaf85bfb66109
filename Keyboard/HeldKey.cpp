/*
 * Carries one press of a key from touch-down to release, handing each event to the key engine
 * through the caller's perform wrapper. begin comes first and arms the timers, drag may follow
 * many times, and release ends the press. Flags set by the timer callbacks steer what comes later:
 * a fired long press keeps drags from cancelling the timers, and a fired repeat changes what
 * releasing a delete key does.
 */
#include "Keyboard/HeldKey.hpp"

#include "Core/Keys/KeyType.hpp"
#include "Keyboard/KeyboardFaces.hpp"

#include <set>
#include <string>
#include <utility>

namespace velk {

HeldKey::HeldKey(KeyboardGrid::Cell cell, Point startLocation, KeyboardState& keyboardState,
                 KeyActionController& actions, Clock now, Perform perform, TimerMaker makeTimer)
    : cell_(std::move(cell)),
      startLocation_(startLocation),
      keyboardState_(keyboardState),
      actions_(actions),
      now_(std::move(now)),
      perform_(std::move(perform)),
      makeTimer_(std::move(makeTimer)),
      startTime_(now_()) {}

Rect HeldKey::visualKeyFrame() const {
    return KeyboardFaces::insetToCap(cell_.frame, keyboardState_.keySpacing(), keyboardState_.rowSpacing(),
                                     cell_.isBottomRow);
}

void HeldKey::begin(std::function<bool()> isLive, std::function<bool()> isAnyTouchSwipeTyping) {
    const KeyModel& key = cell_.key;
    keyboardState_.modifyPressedKeyIdentifiers(
        [&key](std::set<std::string>& pressed) { pressed.insert(key.identifier()); });
    if (!isAnyTouchSwipeTyping()) {
        keyboardState_.showCharacterPreview(key, visualKeyFrame());
    }
    perform_([this] { actions_.handlePress(cell_.key); });
    armHoldTimers(std::move(isLive), std::move(isAnyTouchSwipeTyping));
}

void HeldKey::armHoldTimers(std::function<bool()> isLive, std::function<bool()> isAnyTouchSwipeTyping) {
    // The timers die with this held key, so their closures may hold it by address.
    holdTimers_ = KeyHoldTimers::schedule(
        makeTimer_, longPressDelay, repeatDelay, repeatInterval, cell_.key.isDeleteKey(),
        [this, isLive = std::move(isLive)] { return isLive() && elapsed() <= holdLimit; },
        [this, isAnyTouchSwipeTyping = std::move(isAnyTouchSwipeTyping)] {
            // Checked before the flag is set, so a long press held off by swipe typing still lets
            // a later drag cancel the timers.
            if (isAnyTouchSwipeTyping() && cell_.key.keyType() == KeyType::character) {
                return;
            }
            longPressFired_ = true;
            perform_([this] { actions_.handleLongPress(cell_.key, visualKeyFrame()); });
        },
        [this] {
            // Stays set until the release, which then takes nothing further out of the text.
            repeatFired_ = true;
            perform_([this] { actions_.handleRepeat(cell_.key); });
        });
}

void HeldKey::drag(Point to) {
    const Size translation{.width = to.x - startLocation_.x, .height = to.y - startLocation_.y};
    // Told of every move, even one that gives up the timers below, because the swipe-down goes on
    // without them.
    perform_([&] { actions_.handleDrag(cell_.key, translation, startLocation_, to, elapsed(), swipeDownShift_); });
    if (longPressFired_) {
        return;
    }
    // Compared as squares: a move of 6 by 8 gives 100, equal to 10 times 10, and keeps the timers
    // while the pointer is inside the cell.
    const double squaredDistance = translation.width * translation.width + translation.height * translation.height;
    if (cell_.frame.contains(to.x, to.y) && squaredDistance <= dragCancelDistance * dragCancelDistance) {
        return;
    }
    cancelTimers();
}

void HeldKey::release() {
    const KeyModel& key = cell_.key;
    keyboardState_.modifyPressedKeyIdentifiers(
        [&key](std::set<std::string>& pressed) { pressed.erase(key.identifier()); });
    keyboardState_.hideCharacterPreview(key);
    perform_([this] {
        // Read once, so the swipe-down's duration and the shift double tap refer to the same
        // instant.
        const double releasedAt = now_();
        actions_.handleRelease(cell_.key, swipeDownShift_.release(releasedAt - startTime_), repeatFired_, releasedAt);
    });
}

void HeldKey::cancelTimers() {
    // The pointer is shared, so dropping it alone need not end the timers; cancel comes first. A
    // second call does nothing.
    if (holdTimers_) {
        holdTimers_->cancel();
    }
    holdTimers_.reset();
}

}  // namespace velk
