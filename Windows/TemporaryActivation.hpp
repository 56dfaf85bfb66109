// Lets the application be the active one for a short while (a share picker, an update window) and then hands
// the focus back to the application typed into, so that typing never loses its place for longer.
#pragma once

#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/Timer.hpp"
#include "Windows/ActivatingApp.hpp"

#include <functional>
#include <variant>

namespace velk {

class TemporaryActivation {
public:
    using Callback = std::function<void(bool)>;

    // Activation was asked for; the caller waits for `ready`.
    struct Activating {
        Callback ready;
    };
    // The focus is being handed back; the caller waits for `left`.
    struct Leaving {
        Callback left;
    };
    // No temporary activation: the application should not be active.
    struct Never {};
    // The application is active for a caller's window.
    struct Active {};
    using State = std::variant<Activating, Leaving, Never, Active>;

    // How long a request waits for the activation to be reported, and a hand-back for the resignation.
    static constexpr double activationTimeout = 2.0;
    static constexpr double leavingTimeout = 1.0;

    // Observes the application's became-active and resigned-active notifications on `notifications` for as
    // long as it lives.
    TemporaryActivation(ActivatingApp& app, const NotificationCenter& notifications, TimerMaker timers);
    TemporaryActivation(const TemporaryActivation&) = delete;
    TemporaryActivation& operator=(const TemporaryActivation&) = delete;

    // Asks for activation: ready(true) once the application is active and the caller may show its window,
    // ready(false) when the activation did not happen. A later begin drops an earlier pending `ready`.
    void begin(Callback ready);
    // Ends the activation: left(true) once the focus was handed back, left(false) when the application was
    // not active any more or a new begin cut the leaving short. Without an activation, `left` is dropped.
    void end(Callback left);

    [[nodiscard]] const State& state() const { return state_; }

private:
    void becameActive();
    void leave(bool focusReturned);
    void restartTimeout(double seconds, std::function<void()> block);

    ActivatingApp& app_;
    TimerMaker timers_;
    State state_ = Never{};
    Timer timeout_;
    ObserverToken becameActiveObserver_;
    ObserverToken resignedActiveObserver_;
};

}  // namespace velk
