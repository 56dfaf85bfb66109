/*
 * Checks that a KeyValueStore keeps its values in a file, shares that file with other writers and
 * leaves an unreadable file alone. Several stores opened on one path stand in for several
 * processes. Changes made by another store arrive as notifications on the main queue, so that test
 * has to drive the queue before it can see them. What really reached the file is read through a
 * newly opened store or as raw bytes.
 */
#include "Platform/Foundation/KeyValueStore.hpp"

#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "support/MainQueueDriver.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace velk {
namespace {

using Array = PropertyListValue::Array;
using Dictionary = PropertyListValue::Dictionary;

// The notices of outside changes, as the main queue delivers them.
struct Notices {
    // The callback captures this, so a Notices has to stay where it was built. any_cast needs the
    // exact stored type; a missing entry or another type throws.
    Notices()
        : token(NotificationCenter::defaultCenter().addObserver(
              std::string(KeyValueStore::didChangeExternallyNotification), [this](const Notification& notification) {
                  reasons.push_back(std::any_cast<int>(notification.userInfo.at("changeReason")));
                  changedKeys.push_back(
                      std::any_cast<std::vector<std::string>>(notification.userInfo.at("changedKeys")));
              })) {}

    std::vector<int> reasons;
    std::vector<std::vector<std::string>> changedKeys;
    // Declared last, so it is built after the vectors that the callback fills and destroyed before
    // them.
    ObserverToken token;
};

TEST(KeyValueStore, KeepsEachKindOfValueInItsFile) {
    const testing::TemporaryDirectory folder;
    // The subfolder does not exist yet, so the store has to create it in order to save.
    const auto file = folder.path() / "Velk Keys" / "KeyValueStore.json";
    {
        KeyValueStore store(file);
        store.set("words", PropertyListValue(Array{"a", "b"}));
        store.set("versions", PropertyListValue(Dictionary{{"a", 3}}));
        store.set("gone", PropertyListValue(1));
        // Setting nullopt removes the key. After reopening, it reads just like a key that was
        // never set.
        store.set("gone", std::nullopt);
        EXPECT_EQ(store.array("versions"), std::nullopt);  // a dictionary is no array
        EXPECT_EQ(store.dictionary("words"), std::nullopt);
    }
    // The first store is gone by now, so these values can only come from the file.
    const KeyValueStore reopened(file);
    EXPECT_EQ(reopened.array("words"), (Array{"a", "b"}));
    EXPECT_EQ(reopened.dictionary("versions"), (Dictionary{{"a", 3}}));
    EXPECT_EQ(reopened.object("gone"), std::nullopt);
    EXPECT_EQ(reopened.object("never"), std::nullopt);
}

TEST(KeyValueStore, AnnouncesWhatAnotherWriterChangedAndNotItsOwnWrites) {
    testing::MainQueueDriver driver;
    const testing::TemporaryDirectory folder;
    const auto file = folder.path() / "KeyValueStore.json";
    KeyValueStore ours(file);
    KeyValueStore theirs(file);  // another process of ours on the same file
    Notices notices;

    theirs.set("words", PropertyListValue(Array{"plum"}));
    // Fatal, because front below needs at least one notice.
    ASSERT_TRUE(driver.runUntil([&] { return !notices.changedKeys.empty(); }));
    EXPECT_EQ(notices.reasons.front(), KeyValueStore::serverChange);
    EXPECT_EQ(ours.array("words"), (Array{"plum"}));
    // The writer itself saw nothing external; the reader announced exactly the key that changed.
    EXPECT_EQ(notices.changedKeys, (std::vector<std::vector<std::string>>{{"words"}}));

    // A write never drops the keys another writer put in, even one this store has not read yet.
    ours.set("versions", PropertyListValue(Dictionary{{"pear", 2}}));
    // The notice for "versions" may still be waiting when theirs writes again. The write must
    // therefore merge with the file instead of replacing it with what theirs remembers.
    theirs.set("words", PropertyListValue(Array{"plum", "quince"}));
    EXPECT_TRUE(driver.runUntil([&] { return ours.array("words") == Array{"plum", "quince"}; }));
    // A store with no history shows that both keys are in the file and not just in the memory of
    // the two writers.
    const KeyValueStore third(file);
    EXPECT_EQ(third.array("words"), (Array{"plum", "quince"}));
    EXPECT_EQ(third.dictionary("versions"), (Dictionary{{"pear", 2}}));
}

TEST(KeyValueStore, NeverWritesOverAFileItCannotRead) {
    const testing::TemporaryDirectory folder;
    const auto file = folder.path() / "KeyValueStore.json";
    // The array is never closed, so the file cannot be parsed as JSON.
    files::writeAtomically(file, "[not a store");
    KeyValueStore store(file);
    EXPECT_FALSE(store.synchronize());
    store.set("words", PropertyListValue(Array{"plum"}));
    EXPECT_EQ(store.array("words"), (Array{"plum"}));  // kept for this process
    // The bytes must be unchanged even after set, so the new value lives in memory only. The cap
    // of 1024 is far above the 12 bytes expected.
    EXPECT_EQ(files::readFile(file, 1024), "[not a store");
}

}  // namespace
}  // namespace velk
