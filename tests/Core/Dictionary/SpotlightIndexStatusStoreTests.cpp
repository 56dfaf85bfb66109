/*
 * Records the progress of an index in UserDefaults and reads it back as one status value. A status
 * is spread over up to four keys: its state, the number of indexed items, the total and the reason
 * for a stop. The tests go through the store in both directions and also look at the keys
 * themselves, because leftover or unknown values there must not turn into a false status. They
 * share a fixture that gives each test its own defaults file.
 */
#include "Core/Dictionary/SpotlightIndexStatusStore.hpp"

#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

using Status = SpotlightIndexStatus;
using Reason = SpotlightIndexStatus::StoppedReason;

constexpr const char* stateKey = "spotlightIndexState";
constexpr const char* indexedKey = "spotlightIndexedItems";
constexpr const char* totalKey = "spotlightIndexTotalItems";
constexpr const char* reasonKey = "spotlightIndexStoppedReason";

// The order of the members matters: each is built from the one above it, and they are destroyed in
// reverse, so the store goes before its defaults and the defaults before the folder.
class SpotlightIndexStatusStoreTest : public ::testing::Test {
protected:
    testing::TemporaryDirectory folder;
    UserDefaults defaults{folder.path() / "defaults.json"};
    SpotlightIndexStatusStore store{defaults};
};

TEST(SpotlightIndexStatus, CountsOnlyWhatWasIndexed) {
    EXPECT_EQ(Status(Status::Indexing{3, 10}).indexedItems(), 3);
    EXPECT_EQ(Status(Status::Ready{12}).indexedItems(), 12);
    EXPECT_EQ(Status(Status::Stopped{7, Reason::quotaExceeded}).indexedItems(), 7);
    // States without a count of their own report zero.
    EXPECT_EQ(Status(Status::NotStarted{}).indexedItems(), 0);
    EXPECT_EQ(Status(Status::Unavailable{}).indexedItems(), 0);
    EXPECT_EQ(rawValue(Reason::quotaExceeded), "quotaExceeded");
    EXPECT_EQ(rawValue(Reason::failed), "failed");
}

TEST_F(SpotlightIndexStatusStoreTest, ReadsBackWhatItRecordsAndAnnouncesEachRecord) {
    int announced = 0;
    const auto token = NotificationCenter::defaultCenter().addObserver(
        std::string(SpotlightIndexStatusStore::didChangeNotification), [&](const Notification&) { ++announced; });
    // The two stops have the same count and differ only in their reason, so the reason has to
    // survive the round trip as well.
    const Status statuses[] = {
        Status::Indexing{40, 100},
        Status::Stopped{10, Reason::quotaExceeded},
        Status::Stopped{10, Reason::failed},
        Status::Ready{100},
        Status::Unavailable{},
        Status::NotStarted{},
    };
    for (const Status& status : statuses) {
        const int before = announced;
        store.record(status);
        EXPECT_EQ(store.status(), status);
        // The count is read right after record returns, so the notification must be delivered
        // during the call, and exactly once.
        EXPECT_EQ(announced, before + 1);
    }
}

TEST_F(SpotlightIndexStatusStoreTest, KeepsEachKeyOnlyWhileItsStateHoldsIt) {
    store.record(Status::Indexing{40, 100});
    EXPECT_EQ(defaults.string(stateKey), "indexing");
    EXPECT_EQ(defaults.integer(totalKey), 100);
    EXPECT_FALSE(defaults.object(reasonKey));

    store.record(Status::Stopped{10, Reason::quotaExceeded});
    EXPECT_EQ(defaults.string(stateKey), "stopped");
    EXPECT_EQ(defaults.string(reasonKey), "quotaExceeded");
    // The total of 100 from the record before must be gone, not merely ignored.
    EXPECT_FALSE(defaults.object(totalKey));

    store.record(Status::Unavailable{});
    EXPECT_EQ(defaults.string(stateKey), "unavailable");
    // Unlike the total and the reason, the indexed count stays stored, as an explicit zero.
    EXPECT_EQ(defaults.object(indexedKey), PropertyListValue(std::int64_t{0}));
    EXPECT_FALSE(defaults.object(totalKey));
    EXPECT_FALSE(defaults.object(reasonKey));
}

TEST_F(SpotlightIndexStatusStoreTest, ReadsWhatAnotherProcessLeftAsWellAsItCan) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, PropertyListValue>> stored;
        Status status;
    };
    // An unknown state counts as not started even with a count beside it, a stop whose reason is
    // absent or unknown counts as failed, and absent counts read as zero.
    const Case cases[] = {
        {"nothing stored", {}, Status::NotStarted{}},
        {"a state this store does not know",
         {{stateKey, std::string("paused")}, {indexedKey, std::int64_t{5}}},
         Status::NotStarted{}},
        {"a stop without a reason",
         {{stateKey, std::string("stopped")}, {indexedKey, std::int64_t{4}}},
         Status::Stopped{4, Reason::failed}},
        {"a stop for an unknown reason",
         {{stateKey, std::string("stopped")}, {indexedKey, std::int64_t{4}}, {reasonKey, std::string("full")}},
         Status::Stopped{4, Reason::failed}},
        {"indexing without counts", {{stateKey, std::string("indexing")}}, Status::Indexing{0, 0}},
        {"ready", {{stateKey, std::string("ready")}, {indexedKey, std::int64_t{9}}}, Status::Ready{9}},
    };
    for (const Case& c : cases) {
        // All cases share one defaults file. Without this clearing, the case without counts would
        // still find the 4 items of the case before it.
        for (const char* key : {stateKey, indexedKey, totalKey, reasonKey}) {
            defaults.removeObject(key);
        }
        for (const auto& [key, value] : c.stored) {
            defaults.set(key, value);
        }
        EXPECT_EQ(store.status(), c.status) << c.what;
    }
}

}  // namespace
}  // namespace velk
