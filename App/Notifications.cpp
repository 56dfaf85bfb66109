/*
 * Shows desktop notifications through reminders and runs a reminder's action when its notification
 * is clicked. A reminder first asks the centre for authorization and adds the notification from
 * the reply, on the centre's thread. Clicks come in through one response handler, which looks the
 * reminder up by identifier. The action of a click and the callback after a successful show are
 * both passed to the main queue.
 */
#include "App/Notifications.hpp"

#include "Platform/Desktop/DesktopNotificationCenter.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Log.hpp"
#include "Platform/Foundation/MainQueue.hpp"

#include <atomic>
#include <cstdint>
#include <optional>
#include <utility>

namespace velk {

namespace {

constexpr const char* applicationName = "Velk Keys";

void logNotShown(const std::string& title, const std::string& reason) {
    Log(logSubsystem, "Updates").error("Not shown, \"" + title + "\": " + reason);
}

}  // namespace

class Notifications::Reminder final : public UpdateReminder {
public:
    Reminder(std::string identifier, std::string title, std::shared_ptr<DesktopNotificationCenter> center)
        : identifier_(std::move(identifier)), title_(std::move(title)), center_(std::move(center)) {}

    void show(std::function<void()> shown) override {
        // The completions run on the centre's thread, which lives as long as the centre does.
        DesktopNotificationCenter* center = center_.get();
        // The closure takes copies and not this, so the reminder may be gone when the reply
        // arrives. The count of dismissals is read now, at the request, to be compared in the
        // reply.
        center->requestAuthorization(
            [center, identifier = identifier_, title = title_, shown = std::move(shown), dismissals = dismissals_,
             dismissalsBefore = dismissals_->load()](bool granted, std::optional<std::string> error) {
                if (!granted) {
                    logNotShown(title, error.value_or("notifications are turned off for Velk Keys"));
                    return;
                }
                // Withdrawn while the desktop was asked: the centre has nothing to withdraw yet, so nothing is added.
                if (dismissals->load() != dismissalsBefore) {
                    return;
                }
                center->add(identifier, title, [title, shown](std::optional<std::string> error) {
                    if (error) {
                        logNotShown(title, *error);
                        return;
                    }
                    // Storing what was shown posts the defaults' change, whose observers expect the main thread.
                    MainQueue::async(shown);
                });
            });
    }

    void dismiss() override {
        // Raising the count stops a show still waiting for its authorization; the removal below
        // takes back one already added.
        ++*dismissals_;
        center_->remove(identifier_);
    }

private:
    std::string identifier_;
    std::string title_;
    std::shared_ptr<DesktopNotificationCenter> center_;
    // Atomic because the reply reads it on the centre's thread, and shared so that a late reply
    // can read it after the reminder is destroyed.
    std::shared_ptr<std::atomic<std::uint64_t>> dismissals_ = std::make_shared<std::atomic<std::uint64_t>>(0);
};

Notifications::Notifications()
    : center_(std::make_shared<DesktopNotificationCenter>(applicationName)), reminders_(std::make_shared<Reminders>()) {
    center_->setResponseHandler(
        [reminders = std::weak_ptr<Reminders>(reminders_)](const std::string& identifier, const std::string& action) {
            if (action != DesktopNotificationCenter::defaultAction) {
                return;
            }
            MainQueue::async([reminders, identifier] {
                // Locked only on the main thread, where the action runs too. A click handled after
                // the map is gone does nothing.
                const std::shared_ptr<Reminders> alive = reminders.lock();
                if (!alive) {
                    return;
                }
                const auto found = alive->find(identifier);
                if (found != alive->end() && found->second->opened) {
                    // A copy, so that the action may replace itself.
                    const std::function<void()> opened = found->second->opened;
                    opened();
                }
            });
        });
}

Notifications::~Notifications() = default;

std::shared_ptr<UpdateReminder> Notifications::reminder(const std::string& identifier, const std::string& title) {
    if (reminders_->contains(identifier)) {
        fatal("A second reminder for the notification \"" + identifier + "\"");
    }
    auto made = std::make_shared<Reminder>(identifier, title, center_);
    // The map is an owner as well, so a click still finds the reminder after the caller has
    // dropped its pointer.
    reminders_->emplace(identifier, made);
    return made;
}

}  // namespace velk
