/*
 * Moves one state from asking for activation, through being active, to handing the focus back. It
 * is driven by begin and end, the application's two notifications and a single timer that serves
 * both waits. Callbacks are moved out before the state changes, since replacing the state destroys
 * the alternative that holds them, and the new state is in place before they run.
 */
#include "Windows/TemporaryActivation.hpp"

#include "Platform/Foundation/Error.hpp"

#include <string>
#include <utility>

namespace velk {

TemporaryActivation::TemporaryActivation(ActivatingApp& app, const NotificationCenter& notifications, TimerMaker timers)
    : app_(app), timers_(std::move(timers)) {
    // The tokens end with this object, so the observers never outlive it.
    becameActiveObserver_ = notifications.addObserver(std::string(ActivatingApp::didBecomeActiveNotification),
                                                      [this](const Notification&) { becameActive(); });
    resignedActiveObserver_ =
        notifications.addObserver(std::string(ActivatingApp::didResignActiveNotification), [this](const Notification&) {
            // A resignation in any other state changes nothing, so Active can outlast the real
            // activation; begin() therefore asks isActive() as well.
            if (std::holds_alternative<Leaving>(state_)) {
                leave(true);
            }
        });
}

void TemporaryActivation::begin(Callback ready) {
    const bool wasLeaving = std::holds_alternative<Leaving>(state_);
    if (wasLeaving) {
        // Finishes the hand-back first, so its caller gets left(false) before the new request
        // starts.
        leave(false);
    }
    if (std::holds_alternative<Active>(state_) && app_.isActive()) {
        ready(true);
        return;
    }
    if (!app_.allowActivation()) {
        state_ = Never{};
        ready(false);
        return;
    }
    // Set before activate(), so that a notification arriving during that call already finds the
    // request. An earlier pending `ready` is destroyed here.
    state_ = Activating{std::move(ready)};
    // On time-out end() takes over: the waiting caller gets ready(false), and the focus is handed
    // back if the application is active after all.
    restartTimeout(activationTimeout, [this] { end([](bool) {}); });
    app_.activate();
    // After a hand-back the application may still report itself active for a moment, so only the
    // notification (or the time-out) counts then.
    if (!wasLeaving && app_.isActive()) {
        becameActive();
    }
}

void TemporaryActivation::becameActive() {
    if (auto* activating = std::get_if<Activating>(&state_)) {
        Callback ready = std::move(activating->ready);
        timeout_.invalidate();
        state_ = Active{};
        ready(true);
    } else if (std::holds_alternative<Never>(state_)) {
        // Activated from outside a temporary activation: the application typed into keeps the focus.
        app_.returnFocus();
    }
}

void TemporaryActivation::end(Callback left) {
    // A second end() during a hand-back drops its own `left` and keeps the first.
    if (std::holds_alternative<Never>(state_) || std::holds_alternative<Leaving>(state_)) {
        return;
    }
    Callback pendingReady;
    if (auto* activating = std::get_if<Activating>(&state_)) {
        pendingReady = std::move(activating->ready);
    }
    // Leaving must be set before returnFocus(), or a resignation reported during that call would
    // be ignored.
    state_ = Leaving{std::move(left)};
    if (app_.isActive()) {
        restartTimeout(leavingTimeout, [this] { leave(true); });
        app_.returnFocus();
    } else {
        leave(false);
    }
    // Runs last: when the application was not active, `left` has already been called by now.
    if (pendingReady) {
        pendingReady(false);
    }
}

void TemporaryActivation::leave(bool focusReturned) {
    auto* leaving = std::get_if<Leaving>(&state_);
    if (leaving == nullptr) {
        // Every caller makes sure of Leaving first, so reaching this is a programming error.
        fatal("A temporary activation left while it was not leaving");
    }
    Callback left = std::move(leaving->left);
    timeout_.invalidate();
    state_ = Never{};
    app_.forbidActivation();
    if (left) {
        left(focusReturned);
    }
}

void TemporaryActivation::restartTimeout(double seconds, std::function<void()> block) {
    // Stops the previous wait, so an old time-out cannot act on a newer state.
    timeout_.invalidate();
    timeout_ = timers_(seconds, false, std::move(block));
}

}  // namespace velk
