/*
 * Drives update checks from a click to the end of the update session, with fakes for the
 * application, the updater and the reminder. A check first has to pass the reasons for refusal,
 * then asks for the activation, and reaches the updater once the application is reported active; a
 * failure on the way comes back through the callback. The fake application and updater write to
 * one journal, so a test can compare the order of calls across both. The last tests put
 * SoftwareUpdates over the same prompts and follow its failed start, its reminders and its release
 * of the activation.
 */
#include "App/FakeUpdateReminder.hpp"
#include "App/SoftwareUpdates.hpp"
#include "App/UpdatePrompts.hpp"
#include "Windows/FakeActivatingApp.hpp"
#include "support/MainQueueDriver.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::FakeActivatingApp;
using testing::FakeUpdateReminder;
using testing::Journal;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// The words after the colon are the text the tests put in startFailure, so the prompts add just
// the part before it.
const std::string notStarted = "Velk Keys cannot check for updates: updates come from the system's package manager.";
const std::string notActivated = "The update window cannot be shown just now. Try again in a moment.";
const std::string checkUnderWay = "Velk Keys is already checking for updates. Try again in a moment.";
const std::string shareUnderWay = "A layout is being shared. Finish sharing it, then check for updates.";

class FakeUpdater final : public Updater {
public:
    explicit FakeUpdater(Journal& journal) : journal_(journal) {}
    bool canCheck = true;
    bool canCheckForUpdates() const override { return canCheck; }
    void checkForUpdates() override { journal_.push_back("checkForUpdates"); }

private:
    // Held by reference, so the journal has to outlive the updater; Rig declares it first for that
    // reason.
    Journal& journal_;
};

// The prompts over an activation of a fake application, with a fake updater and reminder.
struct Rig {
    // Members are built in this order and destroyed in reverse, so the loop, journal, application
    // and notifications exist before the activation and prompts that are given them, and outlast
    // both.
    testing::MainQueueDriver loop;
    Journal journal;
    FakeActivatingApp app{journal};
    NotificationCenter notifications;
    TemporaryActivation activation{app, notifications, &Timer::scheduled};
    std::shared_ptr<FakeUpdateReminder> reminder = std::make_shared<FakeUpdateReminder>();
    UpdatePrompts prompts{activation, reminder};
    std::shared_ptr<FakeUpdater> updater = std::make_shared<FakeUpdater>(journal);
    std::vector<std::string> failures;

    // Rig keeps the owning pointer. The case that resets it expects the prompts to find no
    // updater, so prompts.updater must not keep the object alive.
    Rig() { prompts.updater = updater; }

    void check() {
        prompts.checkForUpdates([this](const Error& error) { failures.emplace_back(error.what()); });
    }
    // The flag is set before the post, so an observer that reads it while being notified already
    // finds the application active.
    void becomeActive() {
        app.active = true;
        notifications.post(std::string(ActivatingApp::didBecomeActiveNotification));
    }
    // A layout share that asked for the activation and holds it.
    void shareHoldsActivation() {
        activation.begin([this](bool ready) { journal.push_back(ready ? "share ready" : "share not ready"); });
    }
};

TEST(UpdatePrompts, RefusesInTheOrderOfItsReasonsAndLeavesTheActivationAlone) {
    struct Case {
        std::string name;
        bool startFailed;
        bool shareHolds;
        bool updaterCanCheck;
        bool updaterGone;
        std::optional<std::string> refusal;
    };
    // The second and third rows each drop the reason that won in the row above, which shows the
    // order: failed start, then share, then updater. A missing updater gives the same refusal as
    // one that cannot check.
    const std::vector<Case> cases = {
        {"every reason: the failed start first", true, true, false, false, notStarted},
        {"a share and an updater that cannot check: the share", false, true, false, false, shareUnderWay},
        {"an updater that cannot check", false, false, false, false, checkUnderWay},
        {"no updater any more", false, false, true, true, checkUnderWay},
        {"nothing in the way", false, false, true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig t;
        if (c.startFailed) {
            t.prompts.startFailure = "updates come from the system's package manager.";
        }
        if (c.shareHolds) {
            t.shareHoldsActivation();
        }
        // Has to come before the reset below, after which t.updater is null.
        t.updater->canCheck = c.updaterCanCheck;
        if (c.updaterGone) {
            t.updater.reset();
        }
        const std::optional<UpdatePrompts::Refusal> refusal = t.prompts.refusal();
        EXPECT_EQ(refusal ? std::optional<std::string>(refusal->what()) : std::nullopt, c.refusal);

        // In the share's rows the journal already holds what the share's own request wrote.
        // Clearing it makes the check below speak for this click alone.
        t.journal.clear();
        t.check();
        if (c.refusal) {
            EXPECT_EQ(t.failures, std::vector<std::string>{*c.refusal});
            EXPECT_TRUE(t.journal.empty()) << "a refused check touched the activation";
            EXPECT_FALSE(t.prompts.holdsActivation);
        } else {
            EXPECT_TRUE(t.failures.empty());
            EXPECT_EQ(t.journal, (Journal{"allowActivation", "activate"}));
            EXPECT_TRUE(t.prompts.holdsActivation);
        }
    }
}

TEST(UpdatePrompts, ChecksOnceTheApplicationIsActiveAndHoldsItUntilTheSessionEnds) {
    Rig t;
    t.check();
    t.becomeActive();
    // The updater comes last, after the notification. No session end has been reported, so the
    // activation is still held.
    EXPECT_EQ(t.journal, (Journal{"allowActivation", "activate", "checkForUpdates"}));
    EXPECT_TRUE(t.prompts.holdsActivation);
    EXPECT_TRUE(std::holds_alternative<TemporaryActivation::Active>(t.activation.state()));
    EXPECT_TRUE(t.failures.empty());
}

TEST(UpdatePrompts, ACheckThatCannotGoOnGivesTheActivationBackWithItsReason) {
    {
        SCOPED_TRACE("not active within the activation's two seconds");
        Rig t;
        t.check();
        // No notification has been posted, so the wait ends by time and the callback gets the
        // reason.
        t.loop.advance(2.0);
        EXPECT_EQ(t.failures, std::vector<std::string>{notActivated});
        EXPECT_FALSE(t.prompts.holdsActivation);
    }
    {
        SCOPED_TRACE("active, but the updater can no longer check");
        Rig t;
        t.check();
        // The click was accepted while the updater could still check. The answer changes during
        // the wait for the activation, so the prompts have to ask again before they call the
        // updater; the journal below therefore has returnFocus and no checkForUpdates.
        t.updater->canCheck = false;
        t.becomeActive();
        EXPECT_EQ(t.failures, std::vector<std::string>{checkUnderWay});
        EXPECT_FALSE(t.prompts.holdsActivation);
        EXPECT_TRUE(std::holds_alternative<TemporaryActivation::Leaving>(t.activation.state()));
        EXPECT_EQ(t.journal, (Journal{"allowActivation", "activate", "returnFocus"}));
    }
}

TEST(UpdatePrompts, ASecondClickBeforeTheWindowShowsAsksAgainOrIsRefused) {
    {
        SCOPED_TRACE("the updater can still check: only the latest request goes on");
        Rig t;
        t.check();
        t.check();
        t.becomeActive();
        // Both clicks ask for the activation, but one check follows. The replaced request neither
        // runs a check of its own nor reports a failure.
        EXPECT_EQ(t.journal,
                  (Journal{"allowActivation", "activate", "allowActivation", "activate", "checkForUpdates"}));
        EXPECT_TRUE(t.failures.empty());
    }
    {
        SCOPED_TRACE("the updater cannot check now");
        Rig t;
        t.check();
        t.updater->canCheck = false;
        t.check();
        EXPECT_EQ(t.failures, std::vector<std::string>{checkUnderWay});
    }
}

TEST(UpdatePrompts, AClickOnTheReminderChecksAndOnlyLogsARefusal) {
    Rig t;
    t.prompts.startFailure = "updates come from the system's package manager.";
    CaptureStderr();
    // A click on the reminder has no failure callback to report to, so the refusal goes to
    // standard error, which is captured around this call.
    t.reminder->opened();
    EXPECT_EQ(GetCapturedStderr(),
              "io.tarvo.Velk-Keys[Updates] error: The update reminder was clicked: " + notStarted + "\n");

    t.prompts.startFailure.reset();
    t.reminder->opened();
    // The journal is not cleared in between, so these two entries also show that the refused click
    // left none.
    EXPECT_EQ(t.journal, (Journal{"allowActivation", "activate"}));
}

TEST(UpdatePrompts, PromptsThatEndedLeaveTheReminderNothingToRun) {
    Journal journal;
    FakeActivatingApp app(journal);
    NotificationCenter notifications;
    TemporaryActivation activation(app, notifications, &Timer::scheduled);
    auto reminder = std::make_shared<FakeUpdateReminder>();
    { UpdatePrompts prompts(activation, reminder); }
    // The test still owns the reminder after the prompts are destroyed at the end of the block
    // above, so opened can still be called and must not reach them.
    reminder->opened();
    EXPECT_TRUE(journal.empty());
}

TEST(SoftwareUpdates, TheUpdaterNeverStartsSoEveryCheckIsRefusedWithTheReason) {
    Rig t;
    const auto updates = std::make_shared<SoftwareUpdates>(t.prompts);
    t.prompts.updater = updates;
    CaptureStderr();
    // The test sets no startFailure itself; the refusals further down show that start() hands the
    // reason to the prompts.
    updates->start();
    EXPECT_EQ(GetCapturedStderr(),
              "io.tarvo.Velk-Keys[Updates] fault: The updater did not start: updates come from the system's package "
              "manager.\n");
    EXPECT_FALSE(updates->canCheckForUpdates());

    t.journal.clear();
    // Two clicks, because the reason must stay in place after the first refusal and not be used up
    // by it.
    for (int click = 0; click < 2; ++click) {
        t.check();
    }
    EXPECT_EQ(t.failures, (std::vector<std::string>{notStarted, notStarted}));
    EXPECT_TRUE(t.journal.empty());
}

TEST(SoftwareUpdates, RemindsOfUpdatesLeftToItAndGivesBackTheActivationWhenTheSessionEnds) {
    Rig t;
    SoftwareUpdates updates(t.prompts);
    EXPECT_TRUE(updates.supportsGentleScheduledUpdateReminders());
    EXPECT_FALSE(updates.shouldHandleShowingScheduledUpdate());

    // The argument decides: true adds no reminder, false adds one.
    updates.willHandleShowingUpdate(true);
    EXPECT_TRUE(t.reminder->shows.empty());
    updates.willHandleShowingUpdate(false);
    EXPECT_EQ(t.reminder->shows.size(), 1U);
    updates.didReceiveUserAttention();
    EXPECT_EQ(t.reminder->dismissals, 1);

    // A scheduled session, not one of our checks: the reminder goes, the share's activation stays.
    t.shareHoldsActivation();
    t.journal.clear();
    updates.willFinishUpdateSession();
    EXPECT_EQ(t.reminder->dismissals, 2);
    EXPECT_TRUE(t.journal.empty());
    // The share began its activation and no notification followed, so it is still Activating.
    // Leaving would mean that the session's end had released an activation the prompts do not
    // hold.
    EXPECT_TRUE(std::holds_alternative<TemporaryActivation::Activating>(t.activation.state()));

    // A session of our check.
    Rig checked;
    SoftwareUpdates ours(checked.prompts);
    checked.check();
    checked.becomeActive();
    checked.journal.clear();
    // The same call as above, but here the check took the activation and holdsActivation is true,
    // so the focus is returned.
    ours.willFinishUpdateSession();
    EXPECT_FALSE(checked.prompts.holdsActivation);
    EXPECT_EQ(checked.journal, (Journal{"returnFocus"}));
    EXPECT_TRUE(std::holds_alternative<TemporaryActivation::Leaving>(checked.activation.state()));
}

}  // namespace
}  // namespace velk
