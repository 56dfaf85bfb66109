#include "Platform/Foundation/Timer.hpp"

#include <utility>

namespace velk {

// Timers are armed, fired and invalidated on the main thread only, so their state needs no lock.
struct Timer::State {
    double interval = 0;
    bool repeats = false;
    bool valid = true;
    MainQueue::DelayedID pending = 0;
    std::function<void()> fire;
};

Timer::Timer(std::shared_ptr<State> state) : state_(std::move(state)) {}

Timer& Timer::operator=(Timer&& other) noexcept {
    if (this != &other) {
        invalidate();
        state_ = std::move(other.state_);
    }
    return *this;
}

Timer::~Timer() { invalidate(); }

Timer Timer::scheduled(double interval, bool repeats, std::function<void()> fire) {
    auto state = std::make_shared<State>();
    state->interval = interval;
    state->repeats = repeats;
    state->fire = std::move(fire);
    arm(state);
    return Timer(std::move(state));
}

void Timer::arm(const std::shared_ptr<State>& state) {
    std::weak_ptr<State> weak = state;
    state->pending = MainQueue::asyncAfter(state->interval, [weak] {
        const std::shared_ptr<State> alive = weak.lock();
        if (!alive || !alive->valid) {
            return;
        }
        alive->pending = 0;
        if (alive->repeats) {
            arm(alive);
        } else {
            alive->valid = false;
        }
        // A copy, so that the closure lives on if the firing invalidates or destroys this timer.
        const std::function<void()> fire = alive->fire;
        fire();
    });
}

void Timer::invalidate() {
    if (!state_) {
        return;
    }
    state_->valid = false;
    if (state_->pending != 0) {
        MainQueue::cancel(state_->pending);
        state_->pending = 0;
    }
}

bool Timer::isValid() const { return state_ && state_->valid; }

}  // namespace velk
