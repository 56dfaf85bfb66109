/*
 * Drives the streams that turn library change notifications into typed values. A note goes through
 * the default notification center, a stream's reader picks a value out of its user info or none,
 * and the value waits on the main queue until the test lets the queue run. The order is therefore
 * post, run the queue, then compare what the subscribers recorded. Two subscribers share the
 * rename stream, so both should record a rename.
 */
#include "Editor/LibraryChangeStream.hpp"

#include "support/MainQueueDriver.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

using Rename = CustomLayoutLibrary::Rename;
using Deletion = CustomLayoutLibrary::Deletion;

void postNote(UserInfo userInfo = {}) {
    NotificationCenter::defaultCenter().post(std::string(CustomLayoutLibrary::didChangeNotification),
                                             std::move(userInfo));
}

// What each stream delivered to its subscribers.
struct Received {
    std::vector<Rename> renames;
    std::vector<Rename> moreRenames;
    std::vector<Deletion> deletions;
};

class LibraryChangeStreamTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the queue, declared first, outlives the
    // subscriptions whose deliveries wait on it.
    testing::MainQueueDriver queue;
    // Declared before the subscriptions because their callbacks write here through this; at
    // teardown the subscriptions end first.
    Received received;
    Subscription renames = libraryRenames().subscribe([this](const Rename& r) { received.renames.push_back(r); });
    Subscription moreRenames =
        libraryRenames().subscribe([this](const Rename& r) { received.moreRenames.push_back(r); });
    Subscription deletions =
        libraryDeletions().subscribe([this](const Deletion& d) { received.deletions.push_back(d); });
};

TEST_F(LibraryChangeStreamTest, EachNoteGivesItsValueOnItsOwnStreamOnlyOnALaterTurn) {
    const Rename rename{"Mine", "Ours"};
    const Deletion deletion{"Old"};
    const struct {
        const char* what;
        UserInfo userInfo;
        std::vector<Rename> renames;
        std::vector<Deletion> deletions;
    } cases[] = {
        {"a plain change", {}, {}, {}},
        {"a rename", {{"rename", rename}}, {rename}, {}},
        {"a deletion", {{"deletion", deletion}}, {}, {deletion}},
        {"another entry", {{"selection", std::string("Mine")}}, {}, {}},
    };
    for (const auto& c : cases) {
        // The subscriptions live through the whole loop, so without this reset one case's values
        // would count towards the next.
        received = {};
        postNote(c.userInfo);
        // Nothing arrives inside the call that changed the library.
        EXPECT_TRUE(received.renames.empty() && received.moreRenames.empty() && received.deletions.empty()) << c.what;
        queue.runUntilIdle();
        EXPECT_EQ(received.renames, c.renames) << c.what;
        EXPECT_EQ(received.moreRenames, c.renames) << c.what;
        EXPECT_EQ(received.deletions, c.deletions) << c.what;
    }
}

TEST_F(LibraryChangeStreamTest, ValuesArriveInTheOrderOfTheirNotes) {
    postNote({{"rename", Rename{"A", "B"}}});
    postNote({{"rename", Rename{"B", "C"}}});
    queue.runUntilIdle();
    // Both notes were waiting before the queue ran, and neither may be merged with or replaced by
    // the other.
    EXPECT_EQ(received.renames, (std::vector<Rename>{{"A", "B"}, {"B", "C"}}));
}

TEST_F(LibraryChangeStreamTest, EndingOneSubscriptionLeavesTheOthers) {
    const Rename rename{"Mine", "Ours"};
    moreRenames.cancel();
    postNote({{"rename", rename}});
    queue.runUntilIdle();
    EXPECT_EQ(received.renames, std::vector<Rename>{rename});
    EXPECT_TRUE(received.moreRenames.empty());
}

TEST_F(LibraryChangeStreamTest, AValueStillQueuedWhenItsSubscriptionEndsIsDropped) {
    const Rename rename{"Mine", "Ours"};
    postNote({{"rename", rename}});
    // The value is already waiting at this point, so cancelling has to stop a pending delivery
    // too, while the second subscriber still gets the same rename.
    renames.cancel();
    queue.runUntilIdle();
    EXPECT_TRUE(received.renames.empty());
    EXPECT_EQ(received.moreRenames, std::vector<Rename>{rename});
}

TEST_F(LibraryChangeStreamTest, AnyReaderMakesAStreamOfItsOwn) {
    std::vector<std::string> plainChanges;
    // A reader returns a value to send it on and an empty optional to drop the note. The first
    // note below has no user info and yields its name, the deletion yields nothing, so one string
    // arrives.
    const Subscription plain = libraryChanges<std::string>([](const Notification& note) -> std::optional<std::string> {
                                   if (note.userInfo.empty()) {
                                       return note.name;
                                   }
                                   return std::nullopt;
                               }).subscribe([&](const std::string& name) { plainChanges.push_back(name); });
    postNote();
    postNote({{"deletion", Deletion{"Old"}}});
    queue.runUntilIdle();
    EXPECT_EQ(plainChanges, std::vector<std::string>{"CustomLayoutLibraryDidChange"});
}

}  // namespace
}  // namespace velk
