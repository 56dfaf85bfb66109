/*
 * Checks how a looked-up word reaches a load's state when its work finishes in turn, late, with an
 * error or after the load is gone. A load hands its lookup to a background runner, and the outcome
 * is applied from the main queue. Four of the tests step both sides by hand, running a held item
 * and then draining the queue, so the order of events is fixed. The last one lets a real thread do
 * the lookup and polls for the outcome.
 */
#include "Keyboard/WordLookupResultLoad.hpp"

#include "Core/Dictionary/DictionaryDirection.hpp"
#include "Core/Dictionary/DictionaryEntry.hpp"
#include "Platform/Foundation/Error.hpp"
#include "support/MainQueueDriver.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace velk {
namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;
using Load = WordLookupResultLoad;

// One entry for a word, headed by the word and the direction it was looked up in; "broken" words make the
// lookup throw.
Load::Entries lookUpWord(const std::string& word, DictionaryDirection direction) {
    if (word.starts_with("broken")) {
        throw Error("damaged index file");
    }
    return {DictionaryEntry{.headword = word + " " + std::string(direction.rawValue()), .forms = {}, .senses = {}}};
}

// The headwords shown, "loading" or "failed".
std::vector<std::string> shown(const Load& load) {
    if (std::holds_alternative<Load::Loading>(load.state())) {
        return {"loading"};
    }
    if (std::holds_alternative<Load::Failed>(load.state())) {
        return {"failed"};
    }
    std::vector<std::string> headwords;
    for (const DictionaryEntry& entry : std::get<Load::Entries>(load.state())) {
        headwords.push_back(entry.headword);
    }
    return headwords;
}

// Background work held back until the test lets it run, in whatever order the test picks.
struct HeldBackground {
    // Items stay here after they have run, so an index follows the order of the load calls:
    // work[0] belongs to the first.
    std::vector<std::function<void()>> work;
    Load::Background runner() {
        // The runner keeps a pointer to this object, which must therefore stay in place and
        // outlive the load; the tests declare it before the load for that reason.
        return [this](std::function<void()> item) { work.push_back(std::move(item)); };
    }
};

TEST(WordLookupResultLoad, ALoadThatFinishesAfterANewerOneBeganIsDropped) {
    testing::MainQueueDriver queue;
    HeldBackground background;
    Load load(lookUpWord, background.runner());

    load.load("𐑒𐑨𐑑");
    load.load("𐑛𐑪𐑜");
    ASSERT_EQ(background.work.size(), 2U);
    background.work[1]();
    queue.runUntilIdle();
    EXPECT_EQ(shown(load), std::vector<std::string>{"𐑛𐑪𐑜 shavianToEnglish"});

    background.work[0]();
    queue.runUntilIdle();
    EXPECT_EQ(shown(load), std::vector<std::string>{"𐑛𐑪𐑜 shavianToEnglish"}) << "the earlier word's entries came late";
}

TEST(WordLookupResultLoad, AStaleFailureNeitherShowsNorLogs) {
    testing::MainQueueDriver queue;
    HeldBackground background;
    Load load(lookUpWord, background.runner());

    load.load("broken");
    load.load("𐑒𐑨𐑑");
    // The lookup throws here, when the second load has already begun. The second item is never
    // run, so the state has to stay at loading.
    background.work[0]();
    CaptureStderr();
    queue.runUntilIdle();
    const std::string log = GetCapturedStderr();

    EXPECT_EQ(shown(load), std::vector<std::string>{"loading"});
    EXPECT_EQ(log, "");
}

TEST(WordLookupResultLoad, AFailedLookupIsShownAndLoggedWithItsWord) {
    testing::MainQueueDriver queue;
    HeldBackground background;
    Load load(lookUpWord, background.runner());

    load.load("broken 𐑒𐑨𐑑");
    background.work[0]();
    // The lookup has already failed by now, so the captured text is what gets written while the
    // main queue is drained.
    CaptureStderr();
    queue.runUntilIdle();
    const std::string log = GetCapturedStderr();

    EXPECT_EQ(shown(load), std::vector<std::string>{"failed"});
    EXPECT_EQ(log, "io.tarvo.Velk-Keys[WordLookup] error: Word lookup failed for 'broken 𐑒𐑨𐑑': damaged index file\n");

    load.load("𐑒𐑨𐑑");
    EXPECT_EQ(shown(load), std::vector<std::string>{"loading"}) << "the next lookup starts again";
}

TEST(WordLookupResultLoad, ALoadOutlivingItsCardAppliesNothing) {
    testing::MainQueueDriver queue;
    HeldBackground background;
    {
        Load load(lookUpWord, background.runner());
        load.load("𐑒𐑨𐑑");
    }
    // The item runs with its load destroyed. The count of 1 shows that it still reaches the main
    // queue, where it must cope with having no load left.
    background.work[0]();
    EXPECT_EQ(queue.runUntilIdle(), 1U);
}

TEST(WordLookupResultLoad, TheLookupRunsOffTheMainThreadAndLandsOnIt) {
    testing::MainQueueDriver queue;
    std::thread::id lookedUpOn;
    Load load([&](const std::string& word, DictionaryDirection direction) {
        lookedUpOn = std::this_thread::get_id();
        return lookUpWord(word, direction);
    });

    load.load("cat");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The outcome lands only when this thread drains the queue, so the wait keeps doing that.
    // After 10 seconds it gives up, and the check of the headwords then fails on "loading".
    while (std::holds_alternative<Load::Loading>(load.state()) && std::chrono::steady_clock::now() < deadline) {
        queue.runUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    EXPECT_EQ(shown(load), std::vector<std::string>{"cat englishToShavian"});
    EXPECT_NE(lookedUpOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace velk
