/*
 * Keeps the subscriber list behind every signal and the tokens that end subscriptions. A send
 * takes a snapshot of the entries and brackets each handler call with beginDelivery and
 * endDelivery; cancelling a token deactivates its entry, waits for other threads to leave it, then
 * erases it from the list. The list's mutex guards membership, while each entry's own mutex guards
 * its active flag and delivering threads.
 */
#include "Platform/Foundation/Observable.hpp"

#include <algorithm>
#include <mutex>

namespace velk {

Subscription::Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}

// A moved-from std::function has an unspecified value, so the source is set to null explicitly;
// otherwise both tokens could cancel.
Subscription::Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        cancel();
        cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
}

Subscription::~Subscription() { cancel(); }

void Subscription::cancel() {
    // The member is emptied before the call, so a cancel that re-enters through the callback finds
    // nothing to do.
    if (auto cancel = std::exchange(cancel_, nullptr)) {
        cancel();
    }
}

namespace detail {

struct SubscriberList::State {
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<Entry>> entries;
};

SubscriberList::SubscriberList() : state_(std::make_shared<State>()) {}

Subscription SubscriberList::add(std::shared_ptr<Entry> entry) const {
    const std::weak_ptr<State> weakState = state_;
    // The token holds only weak pointers, so it keeps neither the list nor the handler's captures
    // alive.
    const std::weak_ptr<Entry> weakEntry = entry;
    {
        const std::lock_guard lock(state_->mutex);
        state_->entries.push_back(std::move(entry));
    }
    return Subscription([weakState, weakEntry] {
        const auto entry = weakEntry.lock();
        if (!entry) {
            return;
        }
        // Ended first, so a delivery already holding a snapshot skips it.
        entry->deactivate();
        if (const auto state = weakState.lock()) {
            const std::lock_guard lock(state->mutex);
            std::erase(state->entries, entry);
        }
    });
}

bool SubscriberList::Entry::beginDelivery() {
    const std::lock_guard lock(mutex_);
    if (!active_) {
        return false;
    }
    deliveringThreads_.push_back(std::this_thread::get_id());
    return true;
}

void SubscriberList::Entry::endDelivery() {
    {
        const std::lock_guard lock(mutex_);
        // Erases one element only: a nested send on this thread records its id twice, and the
        // outer delivery is still running.
        deliveringThreads_.erase(std::ranges::find(deliveringThreads_, std::this_thread::get_id()));
    }
    delivered_.notify_all();
}

void SubscriberList::Entry::deactivate() {
    std::unique_lock lock(mutex_);
    active_ = false;
    // A delivery on this thread is the caller's own stack: waiting for it would never end.
    const auto here = std::this_thread::get_id();
    // With deliveries on threads A, A and B, a call from A waits until B has left.
    delivered_.wait(lock, [&] { return std::ranges::all_of(deliveringThreads_, [&](auto id) { return id == here; }); });
}

std::vector<std::shared_ptr<SubscriberList::Entry>> SubscriberList::snapshot() const {
    // Returning a copy releases the mutex before handlers run, so a handler can subscribe or
    // cancel without blocking on it.
    const std::lock_guard lock(state_->mutex);
    return state_->entries;
}

}  // namespace detail

}  // namespace velk
