/*
 * Tests values that announce a change before it happens and send the new value afterwards, and the
 * signal beneath them. A subscriber to objectWillChange() still reads the old value from the
 * model, while a subscriber to a single property gets the stored new one. The rest pins down the
 * life of a Subscription: moving it, assigning over it, outliving the publisher, and cancelling
 * during a send from the same or another thread.
 */
#include "Platform/Foundation/Observable.hpp"

#include "Platform/Foundation/NotificationCenter.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace velk {
namespace {

// Each property receives the object it belongs to, so its changes are announced through that
// object. The base class is constructed before these members, so the reference they get is already
// usable.
class Model : public ObservableObject {
public:
    Published<int> count{*this, 1};
    Published<std::set<std::string>> pressed{*this};
};

TEST(Observable, AnnouncesAChangeBeforeItAndSendsTheNewValueAfter) {
    Model model;
    std::vector<std::string> events;
    const Subscription willChange = model.objectWillChange().subscribe(
        [&] { events.push_back("will change from " + std::to_string(model.count.get())); });
    const Subscription didSet = model.count.subscribe([&](const int& value) {
        // Reading the property again inside the handler shows that the new value is stored before
        // it is sent.
        events.push_back("now " + std::to_string(value) + ", stored " + std::to_string(model.count.get()));
    });

    model.count.set(2);
    model.count.set(2);  // an equal value is still a change
    EXPECT_EQ(events, (std::vector<std::string>{"will change from 1", "now 2, stored 2", "will change from 2",
                                                "now 2, stored 2"}));
}

TEST(Observable, ModifyingInPlaceAnnouncesLikeSetting) {
    Model model;
    std::vector<std::string> events;
    const Subscription willChange = model.objectWillChange().subscribe(
        [&] { events.push_back("will change with " + std::to_string(model.pressed.get().size())); });
    const Subscription didSet = model.pressed.subscribe(
        [&](const std::set<std::string>& keys) { events.push_back("now " + std::to_string(keys.size())); });
    // The first event reports size 0, so the announcement has to go out before this closure
    // touches the set, not after it.
    model.pressed.modify([](std::set<std::string>& keys) { keys.insert("a"); });
    EXPECT_EQ(events, (std::vector<std::string>{"will change with 0", "now 1"}));
    EXPECT_EQ(model.pressed.get(), std::set<std::string>{"a"});
}

TEST(Observable, ASubscriptionEndsWithItsToken) {
    Model model;
    int calls = 0;
    std::optional<Subscription> kept = model.objectWillChange().subscribe([&] { ++calls; });
    model.count.set(5);
    // Moving hands over the duty to end the subscription. Both sets, to 5 and to 6, therefore
    // reach the handler once each, giving 2.
    Subscription moved = std::move(*kept);
    kept.reset();  // the moved-from token ends nothing
    model.count.set(6);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(moved.isActive());

    // The new handler adds 100, so the next set must give 2 + 100 = 102. A first handler still
    // subscribed would make it 103.
    moved = model.objectWillChange().subscribe([&] { calls += 100; });  // assigning over ends the first
    model.count.set(7);
    EXPECT_EQ(calls, 102);
    moved.cancel();
    EXPECT_FALSE(moved.isActive());
    model.count.set(8);
    EXPECT_EQ(calls, 102);
}

TEST(Observable, ATokenMayOutliveItsPublisher) {
    Subscription token;
    {
        Model model;
        token = model.count.subscribe([](const int&) {});
    }
    // The model and its property are already destroyed, so cancel() must not reach into the
    // publisher's storage.
    token.cancel();
    EXPECT_FALSE(token.isActive());
}

TEST(Observable, SubscribersChangedDuringASendFollowTheSnapshotRules) {
    Signal<int> publisher;
    std::vector<std::string> calls;
    Subscription late;
    Subscription second;
    Subscription self;
    // On value 1 this handler adds one subscriber and cancels another that is waiting its turn.
    // The empty tokens are declared beforehand so that the handlers can refer to them.
    const Subscription first = publisher.subscribe([&](const int& v) {
        calls.push_back("first " + std::to_string(v));
        if (v == 1) {
            late = publisher.subscribe([&](const int& w) { calls.push_back("late " + std::to_string(w)); });
            second.cancel();
        }
    });
    second = publisher.subscribe([&](const int& v) { calls.push_back("second " + std::to_string(v)); });
    self = publisher.subscribe([&](const int& v) {
        self.cancel();  // ends itself while running; its handler must stay alive until it returns
        calls.push_back("self " + std::to_string(v));
    });

    publisher.send(1);
    publisher.send(2);
    // During send(1) "late" joins too late to be called and "second" is cancelled before its turn,
    // leaving "first" and "self". In send(2) "self" is gone and "late" takes part.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "self 1", "first 2", "late 2"}));
}

TEST(Observable, CancellingWaitsForADeliveryInProgressOnAnotherThread) {
    const Signal<int> signal;
    const NotificationCenter center;
    // Gives a signal and a notification center the same shape, so one loop holds both to the same
    // rule. The center's token is returned as a Subscription.
    struct Case {
        const char* name;
        std::function<Subscription(std::function<void()>)> subscribe;
        std::function<void()> send;
    };
    const Case cases[] = {
        {"signal", [&](auto handler) { return signal.subscribe([handler](const int&) { handler(); }); },
         [&] { signal.send(1); }},
        {"notification", [&](auto handler) { return center.addObserver("N", [handler](auto&) { handler(); }); },
         [&] { center.post("N"); }},
    };
    for (const auto& [name, subscribe, send] : cases) {
        SCOPED_TRACE(name);
        std::atomic<bool> entered = false;
        std::atomic<bool> released = false;
        std::atomic<bool> finished = false;
        std::atomic<int> calls = 0;
        // The handler blocks until the test releases it, which holds a delivery open for as long
        // as the test needs. The flag set last tells whether it got to its end.
        Subscription subscription = subscribe([&] {
            ++calls;
            entered = true;
            while (!released) std::this_thread::yield();
            finished = true;
        });
        // Sending needs its own thread because the blocked handler keeps send() from returning.
        // The test goes on only once the handler has been entered, so the cancel surely meets a
        // delivery in progress.
        std::thread sender(send);
        while (!entered) std::this_thread::yield();

        std::atomic<bool> cancelled = false;
        std::thread canceller([&] {
            // If cancel() returned while the handler was running, its owner could destroy state
            // the handler still uses.
            subscription.cancel();
            cancelled = true;
            EXPECT_TRUE(finished) << "cancel() returned while the handler was still running";
        });
        // Gives the canceller time to reach cancel() and, if it failed to wait, to return from it.
        // The check inside the canceller does not depend on this pause.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(cancelled);
        // Must come before the joins: both threads wait for the handler, and the handler waits for
        // this flag.
        released = true;
        canceller.join();
        sender.join();
        // A handler still subscribed would not block now, as the flag stays set, but it would
        // raise the count to 2.
        send();
        EXPECT_EQ(calls, 1);
    }
}

}  // namespace
}  // namespace velk
