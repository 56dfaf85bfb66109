/*
 * Exercises UserWordStore, which keeps added words in step between several holders of one storage,
 * first over a storage in memory and finally over two KeyValueStore objects on one file. An add or
 * removal that changes the list raises the word's version: in these expectations odd versions are
 * present and even ones removed. A listing in userWords alone stands for version 1, and higher
 * versions go into userWordVersions. The merge tests build up local words, swap the storage's
 * contents directly, then deliver a notification and compare the returned words and what was
 * stored or written.
 */
#include "Core/Suggestions/UserWordStore.hpp"

#include "Core/Suggestions/KeyValueUserWordStorage.hpp"
#include "Platform/Foundation/KeyValueStore.hpp"
#include "support/MainQueueDriver.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace velk {
namespace {

using Array = PropertyListValue::Array;
using Dictionary = PropertyListValue::Dictionary;
using Words = UserDictionary::Words;

// A storage in memory that records the keys written, in order.
class MemoryStorage final : public UserWordStorage {
public:
    [[nodiscard]] std::optional<Array> array(std::string_view key) const override {
        const auto found = values.find(std::string(key));
        // A value of another kind reads like a missing key. Only the outer kind is tested:
        // {"apple", 7} from the merge cases passes here, so turning down the 7 is up to the store.
        if (found == values.end() || !found->second.isArray()) {
            return std::nullopt;
        }
        return found->second.asArray();
    }
    [[nodiscard]] std::optional<Dictionary> dictionary(std::string_view key) const override {
        const auto found = values.find(std::string(key));
        if (found == values.end() || !found->second.isDictionary()) {
            return std::nullopt;
        }
        return found->second.asDictionary();
    }
    void set(std::string_view key, std::optional<PropertyListValue> value) override {
        // Logged for erasures as well, and even when the new value equals the old one, so an empty
        // log proves that no key was touched through set.
        writes.emplace_back(key);
        if (value) {
            values.insert_or_assign(std::string(key), std::move(*value));
        } else {
            values.erase(std::string(key));
        }
    }
    bool synchronize() override {
        ++synchronizations;
        return synchronizes;
    }

    std::map<std::string, PropertyListValue> values;
    std::vector<std::string> writes;
    int synchronizations = 0;
    bool synchronizes = true;
};

// Serves as starting state and as expectation. An empty optional means the key is absent, which is
// not equal to an empty array: removing the last word leaves Array{} under userWords.
struct Stored {
    std::optional<PropertyListValue> words;
    std::optional<PropertyListValue> versions;
};

Stored stored(const MemoryStorage& storage) {
    const auto read = [&](const char* key) -> std::optional<PropertyListValue> {
        const auto found = storage.values.find(key);
        return found == storage.values.end() ? std::nullopt : std::optional(found->second);
    };
    return {read("userWords"), read("userWordVersions")};
}

Notification externalChange(std::optional<int> reason) {
    Notification notification{std::string(KeyValueStore::didChangeExternallyNotification), {}};
    // Without a reason the key is left out altogether, so the store has to cope with its absence,
    // not with a zero.
    if (reason) {
        notification.userInfo.emplace("changeReason", *reason);
    }
    return notification;
}

TEST(UserWordStore, VersionsEveryAddAndRemovalAndWritesOnlyWhatChanged) {
    auto storage = std::make_shared<MemoryStorage>();
    UserWordStore store(storage);

    EXPECT_EQ(store.add("plum"), (Words{"plum"}));
    EXPECT_EQ(storage->writes, (std::vector<std::string>{"userWords"}));  // version 1 lives in the list
    EXPECT_EQ(stored(*storage).words, PropertyListValue(Array{"plum"}));

    storage->writes.clear();
    EXPECT_EQ(store.add("plum"), (Words{"plum"}));     // already present
    EXPECT_EQ(store.remove("pear"), (Words{"plum"}));  // never present
    EXPECT_TRUE(storage->writes.empty());

    // The removal leaves plum at version 2 although the list is empty. Without that number an old
    // list that still names plum, worth version 1, would bring it back at the next merge.
    EXPECT_EQ(store.remove("plum"), Words{});
    EXPECT_EQ(stored(*storage).words, PropertyListValue(Array{}));
    EXPECT_EQ(stored(*storage).versions, PropertyListValue(Dictionary{{"plum", 2}}));

    EXPECT_EQ(store.add("plum"), (Words{"plum"}));
    EXPECT_EQ(store.add("apple"), (Words{"apple", "plum"}));
    EXPECT_EQ(stored(*storage).words, PropertyListValue(Array{"apple", "plum"}));  // sorted
    // Only plum is recorded, at 1 + 1 + 1 = 3; apple is at version 1, which its place in the list
    // already says.
    EXPECT_EQ(stored(*storage).versions, PropertyListValue(Dictionary{{"plum", 3}}));
}

TEST(UserWordStore, MergesTheStoreKeepingTheLargerVersionOfEachWord) {
    struct Case {
        const char* name;
        Stored before;  // what the store holds when the local store reads it again
        Words expected;
        Stored after;
    };
    // Locally: plum added then removed (version 2), apple added (version 1).
    const Case cases[] = {
        {"an older listing loses to the local removal",
         {PropertyListValue(Array{"apple", "plum"}), std::nullopt},
         {"apple"},
         {PropertyListValue(Array{"apple"}), PropertyListValue(Dictionary{{"plum", 2}})}},
        {"a re-addition elsewhere beats the local removal",
         {PropertyListValue(Array{"plum"}), PropertyListValue(Dictionary{{"plum", 3}})},
         {"apple", "plum"},
         {PropertyListValue(Array{"apple", "plum"}), PropertyListValue(Dictionary{{"plum", 3}})}},
        {"a stored version above the list puts the word back in it",
         {PropertyListValue(Array{}), PropertyListValue(Dictionary{{"quince", 5}})},
         {"apple", "quince"},
         {PropertyListValue(Array{"apple", "quince"}), PropertyListValue(Dictionary{{"plum", 2}, {"quince", 5}})}},
        {"values of the wrong kind count as empty and are replaced",
         {PropertyListValue(Array{"apple", 7}), PropertyListValue(Dictionary{{"plum", "two"}})},
         {"apple"},
         {PropertyListValue(Array{"apple"}), PropertyListValue(Dictionary{{"plum", 2}})}},
    };
    for (const Case& c : cases) {
        auto storage = std::make_shared<MemoryStorage>();
        UserWordStore store(storage);
        (void)store.add("plum");
        (void)store.remove("plum");
        (void)store.add("apple");
        // Only the storage is emptied; the store still remembers plum at 2 and apple at 1. The
        // first case then offers plum at 1, which loses to 2, and the second offers it at 3, which
        // wins. Quince, known only by its version 5, is put into the list although the stored list
        // is empty.
        storage->values.clear();
        for (const auto& [key, value] :
             {std::pair{"userWords", c.before.words}, {"userWordVersions", c.before.versions}}) {
            if (value) {
                storage->values.emplace(key, *value);
            }
        }
        EXPECT_EQ(store.applyExternalChange(externalChange(KeyValueStore::serverChange)), c.expected) << c.name;
        EXPECT_EQ(stored(*storage).words, c.after.words) << c.name;
        EXPECT_EQ(stored(*storage).versions, c.after.versions) << c.name;
    }
}

TEST(UserWordStore, FollowsTheReasonOfAnOutsideChange) {
    struct Case {
        const char* name;
        std::optional<int> reason;
        Words expected;
        // A merge writes because {apple, fig} differs from the stored {fig}. Adopting fig leaves
        // nothing to write, and an exceeded quota must not write even though the local words
        // differ.
        bool writes;
    };
    // Locally apple is present; the store, as another account left it, holds only fig.
    const Case cases[] = {
        {"an account change adopts the store's words", KeyValueStore::accountChange, {"fig"}, false},
        {"an exceeded quota keeps the local words and leaves the store",
         KeyValueStore::quotaViolationChange,
         {"apple"},
         false},
        {"a change on the server merges", KeyValueStore::serverChange, {"apple", "fig"}, true},
        {"the first sync merges", KeyValueStore::initialSyncChange, {"apple", "fig"}, true},
        {"a notice without a reason merges", std::nullopt, {"apple", "fig"}, true},
    };
    for (const Case& c : cases) {
        auto storage = std::make_shared<MemoryStorage>();
        UserWordStore store(storage);
        (void)store.add("apple");
        storage->values = {{"userWords", PropertyListValue(Array{"fig"})}};
        // Drops the write made by adding apple, which would otherwise pass for one caused by the
        // notification.
        storage->writes.clear();
        EXPECT_EQ(store.applyExternalChange(externalChange(c.reason)), c.expected) << c.name;
        EXPECT_EQ(!storage->writes.empty(), c.writes) << c.name;
    }

    // After an account change the local words are forgotten: a re-read does not bring apple back.
    auto storage = std::make_shared<MemoryStorage>();
    UserWordStore store(storage);
    (void)store.add("apple");
    storage->values = {{"userWords", PropertyListValue(Array{"fig"})}};
    (void)store.applyExternalChange(externalChange(KeyValueStore::accountChange));
    EXPECT_EQ(store.refresh(), (Words{"fig"}));
}

TEST(UserWordStore, RefreshesFromWhatTheStoreHoldsEvenWhenItDidNotSynchronize) {
    auto storage = std::make_shared<MemoryStorage>();
    storage->values = {{"userWords", PropertyListValue(Array{"fig"})}};
    storage->synchronizes = false;
    UserWordStore store(storage);
    EXPECT_EQ(store.refresh(), (Words{"fig"}));
    // One call in all, counting the constructor and refresh together.
    EXPECT_EQ(storage->synchronizations, 1);
}

TEST(UserWordStoreDeathTest, TakesOneObserverOnly) {
    UserWordStore store(std::make_shared<MemoryStorage>());
    store.observeChanges([](const Words&) {});
    EXPECT_DEATH(store.observeChanges([](const Words&) {}), "second observer");
}

TEST(UserWordStore, TwoProcessesOnOneFileConvergeWithoutLosingAWord) {
    testing::MainQueueDriver driver;
    const testing::TemporaryDirectory folder;
    const auto file = folder.path() / "Velk Keys" / "KeyValueStore.json";
    // Two separate objects on one path play the two processes, so what one side writes must reach
    // the other through its own KeyValueStore.
    KeyValueStore oursFile(file), theirsFile(file);
    UserWordStore ours(std::make_shared<KeyValueUserWordStorage>(oursFile));
    UserWordStore theirs(std::make_shared<KeyValueUserWordStorage>(theirsFile));
    Words oursSeen, theirsSeen;
    ours.observeChanges([&](const Words& words) { oursSeen = words; });
    theirs.observeChanges([&](const Words& words) { theirsSeen = words; });

    // A removal elsewhere reaches us as an outside change and wins over our older addition.
    EXPECT_EQ(ours.add("plum"), (Words{"plum"}));
    EXPECT_EQ(theirs.refresh(), (Words{"plum"}));
    EXPECT_EQ(theirs.remove("plum"), Words{});
    // oursSeen starts out empty and proves little alone. The version dictionary is the real sign:
    // plum at version 1 needs no entry, so one appears only once the removal has raised it to 2.
    // ASSERT, because the later steps build on that state.
    ASSERT_TRUE(driver.runUntil([&] {
        return oursFile.dictionary("userWordVersions").has_value() && oursSeen == Words{} && ours.refresh() == Words{};
    }));

    // Both add at once, each before it has read the other's word: the merges keep both.
    (void)ours.add("apple");
    (void)theirs.add("fig");
    // Polled because each refresh may have to merge and write before the other side can read the
    // result; both must agree in the same turn.
    EXPECT_TRUE(driver.runUntil([&] {
        return ours.refresh() == Words{"apple", "fig"} && theirs.refresh() == Words{"apple", "fig"};
    }));
    const KeyValueStore third(file);
    EXPECT_EQ(third.array("userWords"), (Array{"apple", "fig"}));
    // The removal of plum survives the later merges, while apple and fig, both at version 1, need
    // no entry.
    EXPECT_EQ(third.dictionary("userWordVersions"), (Dictionary{{"plum", 2}}));
}

}  // namespace
}  // namespace velk
