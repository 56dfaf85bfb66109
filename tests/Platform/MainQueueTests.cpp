/*
 * Exercises work that is posted now and run later: on the main queue, through timers, and on a
 * serial queue's own thread. MainQueueDriver stands in for the event loop and its clock, so main
 * queue work runs here when a test calls runDue() or advances the driver, with no real waiting.
 * The closures write to locals of the test, so those locals must outlive any run of the closure.
 */
#include "Platform/Foundation/MainQueue.hpp"
#include "Platform/Foundation/SerialQueue.hpp"
#include "Platform/Foundation/Timer.hpp"
#include "support/MainQueueDriver.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace velk {
namespace {

using testing::MainQueueDriver;

TEST(MainQueue, PostedWorkRunsInOrderOnlyOnTheNextTurn) {
    MainQueueDriver loop;
    std::vector<std::string> ran;
    MainQueue::async([&] {
        ran.push_back("first");
        MainQueue::async([&] { ran.push_back("posted by first"); });
    });
    MainQueue::async([&] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty());

    // This turn takes the two closures already posted. The one that "first" posts while running is
    // left for the next turn, which is why work is still pending afterwards.
    EXPECT_EQ(MainQueue::runDue(), 2U);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(MainQueue::hasPostedWork());
    EXPECT_EQ(MainQueue::runDue(), 1U);
    EXPECT_EQ(ran.back(), "posted by first");
}

TEST(MainQueue, DelayedWorkRunsByDueTimeThenPostingOrderAndCanBeCancelled) {
    MainQueueDriver loop;
    std::vector<std::string> ran;
    MainQueue::asyncAfter(0.3, [&] { ran.push_back("0.3"); });
    MainQueue::asyncAfter(0.1, [&] { ran.push_back("0.1 a"); });
    MainQueue::asyncAfter(0.1, [&] { ran.push_back("0.1 b"); });
    const auto cancelled = MainQueue::asyncAfter(0.2, [&] { ran.push_back("0.2"); });
    MainQueue::cancel(cancelled);
    // The entry at 0.1 is the earliest although 0.3 was posted before it. The comparison is exact,
    // so the clock must stand still between posting and this line.
    EXPECT_EQ(MainQueue::nextDeadline(), loop.now() + 0.1);

    loop.advance(0.05);
    EXPECT_TRUE(ran.empty());
    // The clock is now 0.35 past the start, so both 0.1 entries and the 0.3 entry come due in a
    // single advance. The cancelled 0.2 entry is due as well but must not appear.
    loop.advance(0.3);
    EXPECT_EQ(ran, (std::vector<std::string>{"0.1 a", "0.1 b", "0.3"}));
    EXPECT_EQ(MainQueue::nextDeadline(), std::nullopt);
}

TEST(MainQueue, WorkThatRepostsItselfWithoutDelayWaitsForTheNextTurn) {
    MainQueueDriver loop;
    int runs = 0;
    // A named std::function is needed because the closure posts itself again through the captured
    // reference.
    std::function<void()> again = [&] {
        ++runs;
        MainQueue::asyncAfter(0, again);
    };
    MainQueue::asyncAfter(0, again);
    // The repost is due at once, yet each turn must count 1. If a turn also took work added while
    // it ran, this call would never return.
    EXPECT_EQ(MainQueue::runDue(), 1U);
    EXPECT_EQ(MainQueue::runDue(), 1U);
    EXPECT_EQ(runs, 2);
}

TEST(MainQueue, PostingFromAnotherThreadWakesTheLoop) {
    MainQueueDriver loop;
    std::atomic<int> wakes = 0;
    MainQueue::setWakeUp([&] { ++wakes; });
    // Joining here makes sure the post and its wake-up have happened before the count is read.
    std::thread([] { MainQueue::async([] {}); }).join();
    // The callback holds a reference to the local counter, so it has to be cleared before the test
    // ends.
    MainQueue::setWakeUp({});
    EXPECT_EQ(wakes, 1);
    EXPECT_EQ(MainQueue::runDue(), 1U);
    EXPECT_TRUE(MainQueue::isMainThread());
    bool otherIsMain = true;
    std::thread([&] { otherIsMain = MainQueue::isMainThread(); }).join();
    EXPECT_FALSE(otherIsMain);
}

TEST(Timer, FiresOnceOrRepeatsUntilInvalidatedOrDestroyed) {
    MainQueueDriver loop;
    int once = 0;
    int repeated = 0;
    Timer single = Timer::scheduled(0.5, false, [&] { ++once; });
    // The callback names the very variable being initialised. That works because it first runs
    // during advance(), when the timer has been assigned.
    Timer repeating = Timer::scheduled(0.1, true, [&] {
        if (++repeated == 3) {
            repeating.invalidate();
        }
    });
    // Ten periods of 0.1 fit into this step, but the third call invalidates the timer from inside
    // its own callback, so the count must stop at 3.
    loop.advance(1.0);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(single.isValid());
    EXPECT_EQ(repeated, 3);
    EXPECT_FALSE(repeating.isValid());

    int destroyed = 0;
    {
        Timer gone = Timer::scheduled(0.1, true, [&] { ++destroyed; });
    }
    loop.advance(1.0);
    EXPECT_EQ(destroyed, 0);
}

TEST(SerialQueue, RunsWorkInOrderOffTheCallingThreadAndFinishesBeforeEnding) {
    // The vector has no lock: the queue's worker does the appending, and this thread reads only
    // after sync() or after the queue has ended.
    std::vector<int> order;
    std::thread::id worker;
    {
        SerialQueue queue("io.tarvo.Velk-Keys.test");
        for (int item = 0; item < 100; ++item) {
            queue.async([&order, item] { order.push_back(item); });
        }
        // sync() returns after the 100 items queued before it, so the size can be checked right
        // away.
        queue.sync([&] { worker = std::this_thread::get_id(); });
        EXPECT_EQ(order.size(), 100U);
        // Nothing waits for this item explicitly. The queue's destructor at the closing brace must
        // run it before returning, which gives the 101st entry.
        queue.async([&order] { order.push_back(100); });
    }
    EXPECT_EQ(order.size(), 101U);
    for (int item = 0; item <= 100; ++item) {
        EXPECT_EQ(order[item], item);
    }
    EXPECT_NE(worker, std::this_thread::get_id());
}

}  // namespace
}  // namespace velk
