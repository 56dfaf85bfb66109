#include "Platform/Foundation/MainQueue.hpp"

#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace velk {

namespace {

// The thread that runs static initialisation is the one that loaded the program.
const std::thread::id mainThread = std::this_thread::get_id();

struct Delayed {
    MainQueue::DelayedID id;
    MainQueue::Work work;
};

struct State {
    std::mutex mutex;
    std::deque<MainQueue::Work> posted;
    // By due time; a multimap keeps equal times in the order they were inserted.
    std::multimap<double, Delayed> delayed;
    MainQueue::DelayedID lastID = 0;
    std::function<void()> wakeUp;
    Clock clock = MonotonicClock::now;
};

State& state() {
    static State shared;
    return shared;
}

void wake(std::unique_lock<std::mutex>& lock) {
    const std::function<void()> wakeUp = state().wakeUp;
    lock.unlock();
    if (wakeUp) {
        wakeUp();
    }
}

// The next delayed closure due at `now` that was posted before the turn began, taken off the queue.
std::optional<MainQueue::Work> takeDue(double now, MainQueue::DelayedID lastBeforeTurn) {
    State& shared = state();
    const std::lock_guard lock(shared.mutex);
    for (auto entry = shared.delayed.begin(); entry != shared.delayed.end() && entry->first <= now; ++entry) {
        if (entry->second.id <= lastBeforeTurn) {
            MainQueue::Work work = std::move(entry->second.work);
            shared.delayed.erase(entry);
            return work;
        }
    }
    return std::nullopt;
}

}  // namespace

void MainQueue::async(Work work) {
    std::unique_lock lock(state().mutex);
    state().posted.push_back(std::move(work));
    wake(lock);
}

MainQueue::DelayedID MainQueue::asyncAfter(double seconds, Work work) {
    State& shared = state();
    std::unique_lock lock(shared.mutex);
    const double due = shared.clock() + (seconds > 0 ? seconds : 0);
    const DelayedID id = ++shared.lastID;
    const bool earliest = shared.delayed.empty() || due < shared.delayed.begin()->first;
    shared.delayed.emplace(due, Delayed{id, std::move(work)});
    if (earliest) {
        wake(lock);
    }
    return id;
}

void MainQueue::cancel(DelayedID id) {
    State& shared = state();
    const std::lock_guard lock(shared.mutex);
    for (auto entry = shared.delayed.begin(); entry != shared.delayed.end(); ++entry) {
        if (entry->second.id == id) {
            shared.delayed.erase(entry);
            return;
        }
    }
}

bool MainQueue::isMainThread() { return std::this_thread::get_id() == mainThread; }

std::size_t MainQueue::runDue() {
    // One turn runs what was due when it began; work posted meanwhile waits for the next turn (its posting
    // woke the loop), so a closure that keeps posting itself cannot hold the loop.
    std::deque<Work> posted;
    DelayedID lastBeforeTurn = 0;
    {
        const std::lock_guard lock(state().mutex);
        posted.swap(state().posted);
        lastBeforeTurn = state().lastID;
    }
    const double turn = now();
    std::size_t count = 0;
    for (Work& work : posted) {
        work();
        ++count;
    }
    while (std::optional<Work> work = takeDue(turn, lastBeforeTurn)) {
        (*work)();
        ++count;
    }
    return count;
}

std::optional<double> MainQueue::nextDeadline() {
    const std::lock_guard lock(state().mutex);
    if (state().delayed.empty()) {
        return std::nullopt;
    }
    return state().delayed.begin()->first;
}

bool MainQueue::hasPostedWork() {
    const std::lock_guard lock(state().mutex);
    return !state().posted.empty();
}

void MainQueue::discardPending() {
    std::deque<Work> posted;
    std::multimap<double, Delayed> delayed;
    {
        const std::lock_guard lock(state().mutex);
        posted.swap(state().posted);
        delayed.swap(state().delayed);
    }
    // Destroyed unlocked: a closure's captures may post or cancel as they go.
}

void MainQueue::setWakeUp(std::function<void()> wakeUp) {
    const std::lock_guard lock(state().mutex);
    state().wakeUp = std::move(wakeUp);
}

void MainQueue::setClock(Clock clock) {
    const std::lock_guard lock(state().mutex);
    state().clock = clock ? std::move(clock) : Clock(MonotonicClock::now);
}

double MainQueue::now() {
    Clock clock;
    {
        const std::lock_guard lock(state().mutex);
        clock = state().clock;
    }
    return clock();
}

}  // namespace velk
