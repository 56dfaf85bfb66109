/*
 * Checks how a notification center delivers posts to observers whose lifetime is tied to the token
 * addObserver returns. Posts run the handlers before returning, so each test can compare the
 * recorded calls straight after a post. Most of the care goes into registrations that change while
 * a delivery is running, and into posts from several threads. Tokens are kept in named variables
 * because dropping one ends its observer.
 */
#include "Platform/Foundation/NotificationCenter.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace velk {
namespace {

TEST(NotificationCenter, DeliversByNameWithUserInfoInOrder) {
    const NotificationCenter center;
    std::vector<std::string> calls;
    const ObserverToken a = center.addObserver("Changed", [&](const Notification& n) {
        const auto found = n.userInfo.find("rename");
        const bool renamed = found != n.userInfo.end();
        // any_cast throws if the stored type is not exactly std::string, which is why the post
        // below wraps its literal in std::string. A post without user info takes the "-" branch.
        calls.push_back("a " + (renamed ? std::any_cast<std::string>(found->second) : std::string("-")));
    });
    const ObserverToken other = center.addObserver("Other", [&](const Notification&) { calls.push_back("other"); });
    const ObserverToken b =
        center.addObserver("Changed", [&](const Notification& n) { calls.push_back("b " + n.name); });

    center.post("Changed", {{"rename", std::string("Mine")}});
    center.post("Changed");
    center.post("Unobserved");
    // The two observers of "Changed" run in the order they were added, for each post in turn. The
    // observer of "Other" and the post nobody observes leave no trace.
    EXPECT_EQ(calls, (std::vector<std::string>{"a Mine", "b Changed", "a -", "b Changed"}));
}

TEST(NotificationCenter, AnObserverEndsWithItsToken) {
    const NotificationCenter center;
    int calls = 0;
    std::optional<ObserverToken> token = center.addObserver("N", [&](const Notification&) { ++calls; });
    center.post("N");
    token.reset();
    center.post("N");
    EXPECT_EQ(calls, 1);
}

TEST(NotificationCenter, ObserversChangedDuringDeliveryFollowFoundation) {
    const NotificationCenter center;
    std::vector<std::string> calls;
    ObserverToken added;
    ObserverToken removed;
    const ObserverToken first = center.addObserver("N", [&](const Notification&) {
        calls.push_back("first");
        // Registrations change on the first post only: by the second, the new token is active and
        // this branch is skipped.
        if (!added.isActive()) {
            added = center.addObserver("N", [&](const Notification&) { calls.push_back("added"); });
            removed = ObserverToken();  // removing another observer mid-delivery
        }
    });
    removed = center.addObserver("N", [&](const Notification&) { calls.push_back("removed"); });
    center.post("N");
    // Both changes count against the running post: the observer just added is not called yet, and
    // the one just removed is skipped although it was registered when the post began.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    center.post("N");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(NotificationCenter, AnObserverMayPostAndRemoveItself) {
    const NotificationCenter center;
    std::vector<std::string> calls;
    ObserverToken once;
    once = center.addObserver("Outer", [&](const Notification&) {
        // Ends this observer while its own handler is running. The closure must stay alive, since
        // it still uses its captures below, and ending it must not wait for the handler to return,
        // or the thread would wait for itself.
        once = ObserverToken();
        center.post("Inner");
        calls.push_back("outer");
    });
    const ObserverToken inner = center.addObserver("Inner", [&](const Notification&) { calls.push_back("inner"); });
    center.post("Outer");
    center.post("Outer");
    // The nested post finishes before "outer" is recorded. The second outer post finds no
    // observer, so it adds nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"inner", "outer"}));
}

TEST(NotificationCenter, PostsFromManyThreadsReachEveryObserver) {
    const NotificationCenter center;
    // Atomic because the handler runs on whichever thread posts, possibly on several at once.
    std::atomic<int> calls = 0;
    const ObserverToken counting = center.addObserver("N", [&](const Notification&) { ++calls; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) {
                center.post("N");
                // Observers coming and going meanwhile must not disturb the others.
                const ObserverToken passing = center.addObserver("N", [](const Notification&) {});
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // The counting observer is registered throughout, so it must see each of the 4 * 1000 posts
    // exactly once.
    EXPECT_EQ(calls, 4000);
}

TEST(NotificationCenter, TheDefaultCenterIsOneInstance) {
    EXPECT_EQ(&NotificationCenter::defaultCenter(), &NotificationCenter::defaultCenter());
    int calls = 0;
    NotificationCenter& center = NotificationCenter::defaultCenter();
    // The default center outlives this test, but the handler refers to a local. The token is
    // declared after the counter and so is destroyed first, removing the observer in time.
    const ObserverToken token =
        center.addObserver("CustomLayoutLibraryDidChange", [&](const Notification&) { ++calls; });
    center.post("CustomLayoutLibraryDidChange");
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace velk
