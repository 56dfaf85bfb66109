// Change signals in the manner of Combine: a Signal that calls its subscribers in order, Subscription
// tokens that end a subscription when destroyed, and ObservableObject with Published<T> properties that
// announce a change before it happens.
//
// Delivery is synchronous on the sending thread. A subscriber added while a value is being sent is not
// called for that value; one cancelled meanwhile is not called any more. Subscribing, cancelling and sending
// may happen on any thread; a Published value itself belongs to one thread (the main one, as a model).
// Cancelling waits for the subscriber's deliveries on other threads to end, so that once it returns the
// handler never runs again and what it captured may go; a handler may cancel itself or another subscription
// it is nested in. Two handlers must not cancel each other's subscriptions while both are delivered at
// once on two threads: each would wait for the other.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace velk {

// Ends its subscription when destroyed, cancelled or assigned over. Empty when default-made or moved from.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    // Ends the subscription now; later calls do nothing.
    void cancel();
    // Whether it still holds a subscription to end.
    [[nodiscard]] bool isActive() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

namespace detail {

// The subscribers of one publisher, shared with the subscriptions so either may outlive the other.
class SubscriberList {
public:
    class Entry {
    public:
        virtual ~Entry() = default;

        // Starts a delivery on this thread unless the subscription has ended; endDelivery must follow.
        [[nodiscard]] bool beginDelivery();
        void endDelivery();
        // Ends the subscription, then waits for its deliveries on other threads to end.
        void deactivate();

    private:
        std::mutex mutex_;
        std::condition_variable delivered_;
        bool active_ = true;
        std::vector<std::thread::id> deliveringThreads_;  // one element per delivery in progress
    };

    SubscriberList();
    [[nodiscard]] Subscription add(std::shared_ptr<Entry> entry) const;
    // The subscribers at this moment, in the order they subscribed.
    [[nodiscard]] std::vector<std::shared_ptr<Entry>> snapshot() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace detail

// Sends values to its subscribers, in the order they subscribed.
template <class... Values>
class Signal {
public:
    using Handler = std::function<void(const Values&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Calls the handler with every value sent until the subscription ends.
    [[nodiscard]] Subscription subscribe(Handler handler) const {
        auto entry = std::make_shared<Subscriber>();
        entry->handler = std::move(handler);
        return subscribers_.add(std::move(entry));
    }

    // Calls every current subscriber with the values, on this thread.
    void send(const Values&... values) const {
        for (const auto& entry : subscribers_.snapshot()) {
            if (!entry->beginDelivery()) {
                continue;
            }
            struct Ending {
                detail::SubscriberList::Entry& entry;
                ~Ending() { entry.endDelivery(); }
            } ending{*entry};
            static_cast<const Subscriber&>(*entry).handler(values...);
        }
    }

private:
    struct Subscriber : detail::SubscriberList::Entry {
        Handler handler;
    };

    detail::SubscriberList subscribers_;
};

// A model whose Published properties announce each change to objectWillChange() subscribers beforehand.
class ObservableObject {
public:
    ObservableObject(const ObservableObject&) = delete;
    ObservableObject& operator=(const ObservableObject&) = delete;

    // Sent before any Published property of this object changes, while it still holds the old value.
    [[nodiscard]] const Signal<>& objectWillChange() const { return objectWillChange_; }

protected:
    ObservableObject() = default;
    ~ObservableObject() = default;

private:
    Signal<> objectWillChange_;
};

// A property of an ObservableObject: `Published<int> count{*this, 0};` as a member of the owner.
template <class T>
class Published {
public:
    explicit Published(const ObservableObject& owner, T initial = T{}) : owner_(owner), value_(std::move(initial)) {}
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

    [[nodiscard]] const T& get() const { return value_; }

    // Sends the owner's will-change, stores the value, then sends it to this property's subscribers
    // (also when it equals the old one).
    void set(T value) {
        change([&](T& stored) { stored = std::move(value); });
    }

    // As set, with the value changed in place: `ids.modify([](auto& s) { s.insert(id); })`.
    template <class Change>
    void modify(Change&& change) {
        this->change(std::forward<Change>(change));
    }

    // Calls the handler with each new value after it is stored (not with the current one).
    [[nodiscard]] Subscription subscribe(typename Signal<T>::Handler handler) const {
        return didSet_.subscribe(std::move(handler));
    }

private:
    template <class Change>
    void change(Change&& apply) {
        owner_.objectWillChange().send();
        std::forward<Change>(apply)(value_);
        didSet_.send(value_);
    }

    const ObservableObject& owner_;
    T value_;
    Signal<T> didSet_;
};

}  // namespace velk
