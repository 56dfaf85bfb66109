/*
 * Runs the announcement once for each kind of recorded version, with a fresh defaults file each
 * time, and compares the stored version before the announcement, after it and after the
 * notification is shown. The fake reminder keeps the callbacks it is handed, so the test decides
 * when a notification counts as shown. The stored version has to change at that moment and no
 * sooner.
 */
#include "App/FakeUpdateReminder.hpp"
#include "App/UpdateAnnouncement.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::FakeUpdateReminder;

std::optional<std::string> recorded(const UserDefaults& defaults) { return defaults.string("RecordedVersion"); }

TEST(UpdateAnnouncement, AnnouncesAnotherVersionAndRecordsItOnlyOnceShown) {
    struct Case {
        std::string name;
        std::optional<PropertyListValue> before;
        bool announced;
    };
    const std::vector<Case> cases = {
        {"first run: nothing recorded", std::nullopt, false},
        {"the same version", PropertyListValue("2.0"), false},
        {"an earlier version", PropertyListValue("1.0"), true},
        {"a later version (a downgrade)", PropertyListValue("3.1"), true},
        {"a recorded value that is not text", PropertyListValue(1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TemporaryDirectory folder;
        UserDefaults defaults(folder.path() / "defaults.json");
        if (c.before) {
            defaults.set("RecordedVersion", *c.before);
        }
        const std::optional<std::string> before = recorded(defaults);
        auto reminder = std::make_shared<FakeUpdateReminder>();
        const VersionRecord record{"2.0", defaults};
        EXPECT_EQ(record.isOfAnotherVersion(), c.announced);

        UpdateAnnouncement(record, reminder).announceIfUpdated();
        // An ASSERT rather than an EXPECT, because shows[0] below would read past the end of an
        // empty list.
        ASSERT_EQ(reminder->shows.size(), c.announced ? 1U : 0U);
        EXPECT_EQ(recorded(defaults), before) << "recorded before the notification was shown";
        if (c.announced) {
            reminder->shows[0]();
            EXPECT_EQ(recorded(defaults), "2.0");
            // A second UserDefaults opened on the same path must see the version too, so a change
            // held just in the first object would fail here.
            EXPECT_EQ(UserDefaults(folder.path() / "defaults.json").string("RecordedVersion"), "2.0");
        }
    }
}

}  // namespace
}  // namespace velk
