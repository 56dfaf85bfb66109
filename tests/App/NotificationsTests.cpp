/*
 * Drives Notifications over a private session bus against a fake notification service, and checks
 * what is posted, replaced, closed and logged. A show or dismissal goes out as a bus call, the
 * fake records it, and its answers and click signals come back as callbacks on the main queue.
 * Nothing moves by itself: waitFor has to turn both the service and the queue before a result can
 * be seen. Tests therefore wait for a positive result, and use settle where the point is that
 * nothing happens.
 */
#include "App/FakeNotificationService.hpp"
#include "App/Notifications.hpp"
#include "App/PrivateSessionBus.hpp"
#include "Platform/Foundation/MainQueue.hpp"
#include "support/MainQueueDriver.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace velk {
namespace {

using testing::FakeNotificationService;
using testing::OtherSender;
using testing::PrivateSessionBus;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

const std::string updateAvailable = "io.tarvo.velk-keys.update-available";
const std::string updateTitle = "A new version of Velk Keys is available";

// A reminder with counters of its click action and of the `shown` of its shows, each checked to run on
// the main thread.
struct CountedReminder {
    std::shared_ptr<UpdateReminder> reminder;
    int opened = 0;
    int shown = 0;
    // Sticky: one callback on another thread sets it for good, however many later ones run on the
    // main thread.
    bool offMainThread = false;

    CountedReminder(Notifications& notifications, const std::string& identifier, const std::string& title)
        : reminder(notifications.reminder(identifier, title)) {
        // The callback holds `this`, as does the one in show, so the object has to stay in place
        // for as long as the reminder may call back.
        reminder->opened = [this] {
            offMainThread = offMainThread || !MainQueue::isMainThread();
            ++opened;
        };
    }
    void show() {
        reminder->show([this] {
            offMainThread = offMainThread || !MainQueue::isMainThread();
            ++shown;
        });
    }
};

class NotificationsTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, after the test body's locals: the service and the
    // notifications go first, then the bus, and the queue driver last.
    testing::MainQueueDriver loop;
    PrivateSessionBus bus;

    // Turns the fake service and the main queue until the condition holds, for at most five seconds.
    bool waitFor(FakeNotificationService* service, const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            // Null stands for a desktop without a service; then only the main queue is turned.
            if (service != nullptr) {
                service->pump();
            }
            loop.runUntilIdle();
            // Checked after the turn, so even a condition that already holds gets one round of
            // delivery first.
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // Turns both for a while, for what should not happen.
    void settle(FakeNotificationService* service) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        // The condition is the clock itself, so the loop keeps turning for the full 300 ms, well
        // within waitFor's five seconds, and the result needs no check.
        waitFor(service, [&] { return std::chrono::steady_clock::now() >= end; });
    }
};

TEST_F(NotificationsTest, ShowsTheTitleAloneAndAnswersAClickOnceOnTheMainThread) {
    FakeNotificationService service;
    Notifications notifications;
    CountedReminder update(notifications, updateAvailable, updateTitle);

    update.show();
    ASSERT_TRUE(waitFor(&service, [&] { return update.shown == 1; }));
    ASSERT_EQ(service.notified.size(), 1U);
    const FakeNotificationService::Notify& posted = service.notified[0];
    EXPECT_EQ(posted.applicationName, "Velk Keys");
    EXPECT_EQ(posted.summary, updateTitle);
    EXPECT_EQ(posted.body, "");
    // Zero asks the service for a new notification rather than the replacement of an existing one.
    EXPECT_EQ(posted.replacesId, 0U);
    // Actions are listed as pairs of key and label: "default" is the click on the notification
    // itself, and its label is left empty.
    EXPECT_EQ(posted.actions, (std::vector<std::string>{"default", ""}));
    EXPECT_EQ(update.opened, 0);

    update.show();
    ASSERT_TRUE(waitFor(&service, [&] { return update.shown == 2; }));
    EXPECT_EQ(service.notified.back().replacesId, posted.id) << "showing again replaces the notification";

    service.sendActionInvoked(posted.id, "default");
    ASSERT_TRUE(waitFor(&service, [&] { return update.opened == 1; }));
    service.sendActionInvoked(posted.id, "default");
    settle(&service);
    EXPECT_EQ(update.opened, 1) << "a notification answers one click";
    EXPECT_FALSE(update.offMainThread);
}

TEST_F(NotificationsTest, AnswersOnlyTheServiceAndOnlyForItsOwnNotifications) {
    FakeNotificationService service;
    Notifications notifications;
    CountedReminder first(notifications, updateAvailable, updateTitle);
    CountedReminder second(notifications, "io.tarvo.velk-keys.installed", "Velk Keys 2.0 is installed");
    first.show();
    second.show();
    ASSERT_TRUE(waitFor(&service, [&] { return first.shown == 1 && second.shown == 1; }));
    // Relies on the notifications arriving in the order of the two shows: entry 0 belongs to
    // `first`, entry 1 to `second`.
    const std::uint32_t firstId = service.notified[0].id;
    const std::string client = service.notified[0].sender;

    OtherSender other;
    other.sendActionInvoked(firstId, "default");
    // The same forged click again, this time directed at the bus name that posted the notification
    // instead of broadcast.
    other.sendActionInvoked(firstId, "default", client.c_str());
    service.sendActionInvoked(4242, "default");  // an id the service never gave us
    // The service's click on the second comes after all of those; once it is answered they were seen.
    service.sendActionInvoked(service.notified[1].id, "default");
    ASSERT_TRUE(waitFor(&service, [&] { return second.opened == 1; }));
    settle(&service);
    EXPECT_EQ(first.opened, 0) << "an action from another sender was taken";

    // The genuine click still has to work, which shows that the forged ones did not use up the
    // notification's single answer.
    service.sendActionInvoked(firstId, "default");
    ASSERT_TRUE(waitFor(&service, [&] { return first.opened == 1; })) << "the service's own click was lost";
}

TEST_F(NotificationsTest, OtherActionsRunNothing) {
    FakeNotificationService service;
    Notifications notifications;
    CountedReminder update(notifications, updateAvailable, updateTitle);
    update.show();
    ASSERT_TRUE(waitFor(&service, [&] { return update.shown == 1; }));

    // The id and the sender are right here, so the action key alone decides that nothing runs.
    service.sendActionInvoked(service.notified[0].id, "dismiss");
    settle(&service);
    EXPECT_EQ(update.opened, 0);
}

TEST_F(NotificationsTest, DismissWithdrawsWhatWasShownOrIsBeingShown) {
    FakeNotificationService service;
    Notifications notifications;
    CountedReminder update(notifications, updateAvailable, updateTitle);
    CountedReminder installed(notifications, "io.tarvo.velk-keys.installed", "Velk Keys 2.0 is installed");

    // The count of exactly one closed notification below also shows that this call closed nothing.
    installed.reminder->dismiss();  // never shown
    update.show();
    ASSERT_TRUE(waitFor(&service, [&] { return update.shown == 1; }));
    update.reminder->dismiss();
    ASSERT_TRUE(waitFor(&service, [&] { return service.closed.size() == 1; }));
    EXPECT_EQ(service.closed[0], service.notified[0].id);

    // Withdrawn while the service holds its answer: closed once the answer comes.
    service.holdsNotifyAnswers = true;
    installed.show();
    ASSERT_TRUE(waitFor(&service, [&] { return service.notified.size() == 2; }));
    installed.reminder->dismiss();
    // Gives the dismissal time to take effect while the id is still unknown to the caller, since
    // the id comes only with the held answer.
    settle(&service);
    service.releaseNotifyAnswers();
    ASSERT_TRUE(waitFor(&service, [&] { return service.closed.size() == 2; }));
    EXPECT_EQ(service.closed[1], service.notified[1].id);

    // Withdrawn before the desktop was even asked: nothing is posted.
    service.holdsNotifyAnswers = false;
    installed.show();
    // The queue is not turned between the two calls, so the dismissal overtakes the show.
    installed.reminder->dismiss();
    settle(&service);
    // Both counts are still those of the two earlier rounds: neither a post nor a close was added.
    EXPECT_EQ(service.notified.size(), 2U);
    EXPECT_EQ(service.closed.size(), 2U);
}

TEST_F(NotificationsTest, NotShownIsLoggedAndShownNeverRuns) {
    struct Case {
        std::string name;
        bool serviceRuns;
        std::optional<std::string> notifyFailure;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"no notification service", false, std::nullopt,
         "io.tarvo.Velk-Keys[Updates] error: Not shown, \"" + updateTitle +
             "\": notifications are turned off for Velk Keys\n"},
        {"the service refuses the notification", true, "no room for notifications",
         "io.tarvo.Velk-Keys[Updates] error: Not shown, \"" + updateTitle + "\": no room for notifications\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the inner block so that the service outlives the Notifications that
        // calls it.
        std::optional<FakeNotificationService> service;
        if (c.serviceRuns) {
            service.emplace();
            service->notifyFailure = c.notifyFailure;
        }
        int shown = 0;
        CaptureStderr();
        {
            Notifications notifications;
            auto reminder = notifications.reminder(updateAvailable, updateTitle);
            reminder->show([&] { ++shown; });
            // Without a service no call can be recorded, so there is nothing to wait for, and the
            // end of the block does the waiting.
            if (service) {
                ASSERT_TRUE(waitFor(&*service, [&] { return !service->notified.empty(); }));
            }
        }  // the centre waits for its calls under way before it goes
        // The whole output is compared, so a second line or a repeated error fails as well.
        EXPECT_EQ(GetCapturedStderr(), c.logged);
        // Runs whatever was still queued, so that a late `shown` would be counted before the
        // check.
        loop.runUntilIdle();
        EXPECT_EQ(shown, 0);
    }
}

TEST(Notifications, ASecondReminderForAnIdentifierStopsTheProgram) {
    // The threadsafe style runs the test afresh in a new process instead of only forking, which
    // matters once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The titles differ and both results are discarded at once, so the repeated identifier alone
    // is what ends the process. The last argument is matched against the child's error output.
    EXPECT_DEATH(
        {
            Notifications notifications;
            (void)notifications.reminder(updateAvailable, updateTitle);
            (void)notifications.reminder(updateAvailable, "another");
        },
        "second reminder");
}

}  // namespace
}  // namespace velk
