/*
 * Drives a temporary activation through its states with a fake application, a notification centre
 * of its own and a clock the test advances, then compares the state reached and the journal with
 * what is expected. The fake application, the timer factory and the callbacks write into one
 * journal, so the order of calls across all three is checked too. The table takes single events,
 * each on a fresh rig; two further tests cover overlapping requests and the end of the
 * observation.
 */
#include "Windows/FakeActivatingApp.hpp"
#include "Windows/TemporaryActivation.hpp"
#include "support/MainQueueDriver.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::Journal;
using FakeApp = testing::FakeActivatingApp;

// Turns the state variant into the word the table compares. Three alternatives are matched by
// type, and whatever else the variant holds reads as "active".
std::string nameOf(const TemporaryActivation::State& state) {
    return std::visit(
        [](const auto& s) -> std::string {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, TemporaryActivation::Activating>) {
                return "activating";
            } else if constexpr (std::is_same_v<S, TemporaryActivation::Leaving>) {
                return "leaving";
            } else if constexpr (std::is_same_v<S, TemporaryActivation::Never>) {
                return "never";
            } else {
                return "active";
            }
        },
        state);
}

// A fresh application, notification centre and clock with the activation over them.
struct Rig {
    // Members are built in this order and destroyed in reverse. The activation is given the app
    // and the notifications, and its timer factory writes to the journal, so it has to stay last.
    testing::MainQueueDriver loop;
    Journal journal;
    FakeApp app{journal};
    NotificationCenter notifications;
    // Real one-shot timers on the test's clock, each noted in the journal as it is made.
    TemporaryActivation activation{
        app, notifications, [this](double interval, bool repeats, std::function<void()> fire) {
            // std::to_string writes six decimals, so the first three characters of 2.000000 are
            // "2.0". This suits intervals below ten only: 10 would be cut to "10.".
            journal.push_back("timer " + std::to_string(interval).substr(0, 3) + (repeats ? " repeating" : ""));
            return Timer::scheduled(interval, repeats, std::move(fire));
        }};

    // The callback keeps the rig's address, so it must not be called after the rig is gone.
    TemporaryActivation::Callback note(std::string name) {
        return [this, name](bool value) { journal.push_back(name + (value ? "(true)" : "(false)")); };
    }
    void post(std::string_view name) { notifications.post(std::string(name)); }
    // The flag is set before the notification goes out, so an observer that asks the app finds the
    // new value.
    void becomeActive() {
        app.active = true;
        post(ActivatingApp::didBecomeActiveNotification);
    }
    void resignActive() {
        app.active = false;
        post(ActivatingApp::didResignActiveNotification);
    }

    // The reach helpers build on each other, so a rig in a late state has passed through the
    // earlier ones. Their callbacks are named "earlier" to tell them from those of the event under
    // test.
    void reachActivating() { activation.begin(note("earlier ready")); }
    void reachActive() {
        reachActivating();
        becomeActive();
    }
    void reachLeaving() {
        reachActive();
        activation.end(note("earlier left"));
    }
};

TEST(TemporaryActivation, FollowsItsTransitionTable) {
    // arrive brings a new rig to the starting state and event is the step under test; state and
    // journal must hold after it.
    struct Case {
        std::string name;
        std::function<void(Rig&)> arrive;
        std::function<void(Rig&)> event;
        std::string state;
        Journal journal;
    };
    using T = Rig;
    const std::vector<Case> cases = {
        {"never, begin, the activation reported later",
         [](T&) {},
         [](T& t) { t.activation.begin(t.note("ready")); },
         "activating",
         {"allowActivation", "timer 2.0", "activate"}},
        {"never, begin, active at once",
         [](T& t) { t.app.activatesAtOnce = true; },
         [](T& t) { t.activation.begin(t.note("ready")); },
         "active",
         {"allowActivation", "timer 2.0", "activate", "ready(true)"}},
        {"never, begin refused",
         [](T& t) { t.app.allows = false; },
         [](T& t) { t.activation.begin(t.note("ready")); },
         "never",
         {"allowActivation refused", "ready(false)"}},
        {"never, became active from outside", [](T&) {}, [](T& t) { t.becomeActive(); }, "never", {"returnFocus"}},
        {"never, end: its callback is never called",
         [](T&) {},
         [](T& t) {
             // Five seconds outlast both time-outs, and the notification would complete a
             // hand-back if one were pending. Neither may call the callback.
             t.activation.end(t.note("left"));
             t.loop.advance(5);
             t.resignActive();
         },
         "never",
         {}},
        {"activating, became active",
         &T::reachActivating,
         [](T& t) { t.becomeActive(); },
         "active",
         {"earlier ready(true)"}},
        {"activating, the two-second time-out",
         &T::reachActivating,
         [](T& t) { t.loop.advance(2.0); },
         "never",
         {"forbidActivation", "earlier ready(false)"}},
        {"activating, end while not active: left before ready",
         &T::reachActivating,
         [](T& t) { t.activation.end(t.note("left")); },
         "never",
         {"forbidActivation", "left(false)", "earlier ready(false)"}},
        {"activating, end while active (after a hand-back)",
         [](T& t) {
             // Going back from leaving gives an activating state while the app is still active,
             // which reachActivating() alone doesn't. Ending it has to return the focus first and
             // wait, where an inactive app is just forbidden activation.
             t.reachLeaving();
             t.activation.begin(t.note("earlier ready"));
         },
         [](T& t) { t.activation.end(t.note("left")); },
         "leaving",
         {"timer 1.0", "returnFocus", "earlier ready(false)"}},
        {"activating, begin again",
         &T::reachActivating,
         [](T& t) { t.activation.begin(t.note("ready")); },
         "activating",
         {"allowActivation", "timer 2.0", "activate"}},
        {"active, begin while active",
         &T::reachActive,
         [](T& t) { t.activation.begin(t.note("ready")); },
         "active",
         {"ready(true)"}},
        {"active, begin while not active",
         [](T& t) {
             // Only the flag is cleared and no notification is posted, so begin has to ask the app
             // and not rely on its own state.
             t.reachActive();
             t.app.active = false;
         },
         [](T& t) { t.activation.begin(t.note("ready")); },
         "activating",
         {"allowActivation", "timer 2.0", "activate"}},
        {"active, end while active",
         &T::reachActive,
         [](T& t) { t.activation.end(t.note("left")); },
         "leaving",
         {"timer 1.0", "returnFocus"}},
        {"active, end while not active",
         [](T& t) {
             // With the app already inactive there is no focus to return: no timer is made and the
             // callback gets false at once.
             t.reachActive();
             t.app.active = false;
         },
         [](T& t) { t.activation.end(t.note("left")); },
         "never",
         {"forbidActivation", "left(false)"}},
        {"leaving, resigned active",
         &T::reachLeaving,
         [](T& t) { t.resignActive(); },
         "never",
         {"forbidActivation", "earlier left(true)"}},
        {"leaving, the one-second time-out",
         &T::reachLeaving,
         [](T& t) { t.loop.advance(1.0); },
         "never",
         {"forbidActivation", "earlier left(true)"}},
        {"leaving, begin: left(false) first, then waits for the notification though still active",
         &T::reachLeaving,
         [](T& t) { t.activation.begin(t.note("ready")); },
         "activating",
         {"forbidActivation", "earlier left(false)", "allowActivation", "timer 2.0", "activate"}},
        {"leaving, end: only the earlier callback is called",
         &T::reachLeaving,
         [](T& t) {
             // The second callback is dropped: no entry for "left" appears, while the earlier one
             // still gets its true.
             t.activation.end(t.note("left"));
             t.resignActive();
         },
         "never",
         {"forbidActivation", "earlier left(true)"}},
        {"active, the request's time-out was cancelled",
         &T::reachActive,
         [](T& t) { t.loop.advance(5); },
         "active",
         {}},
        {"active, resigned active", &T::reachActive, [](T& t) { t.resignActive(); }, "active", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig t;
        c.arrive(t);
        // Drops what arriving wrote, so only the event's own entries are compared.
        t.journal.clear();
        c.event(t);
        EXPECT_EQ(nameOf(t.activation.state()), c.state);
        EXPECT_EQ(t.journal, c.journal);
    }
}

TEST(TemporaryActivation, OnlyTheLatestOfTwoRequestsIsAnsweredAndOnlyItsTimeOutCounts) {
    Rig t;
    // The first request would time out at 2.0 and the second does at 3.5, so at 2.5 the state must
    // still be activating. The first callback gets no answer at all, not even false, and the five
    // seconds after the activation bring no second answer.
    t.activation.begin(t.note("first"));
    t.loop.advance(1.5);
    t.activation.begin(t.note("second"));
    t.loop.advance(1.0);  // past the first request's two seconds
    EXPECT_EQ(nameOf(t.activation.state()), "activating");
    t.becomeActive();
    t.loop.advance(5);
    EXPECT_EQ(t.journal, (Journal{"allowActivation", "timer 2.0", "activate", "allowActivation", "timer 2.0",
                                  "activate", "second(true)"}));
}

// The inner scope destroys the activation before the post, while the app and the centre live on.
// An observer left behind would write "returnFocus", as the table's row for an activation from
// outside shows.
TEST(TemporaryActivation, EndsItsObservationWithItself) {
    Journal journal;
    FakeApp app(journal);
    NotificationCenter notifications;
    { TemporaryActivation activation(app, notifications, &Timer::scheduled); }
    notifications.post(std::string(ActivatingApp::didBecomeActiveNotification));
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace velk
