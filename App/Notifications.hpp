// The application's notifications on the desktop: one reminder for each notification identifier.
#pragma once

#include "App/UpdateReminder.hpp"

#include <map>
#include <memory>
#include <string>

namespace velk {

class DesktopNotificationCenter;

class Notifications {
public:
    // Over the desktop's notification service on the session bus.
    Notifications();
    Notifications(const Notifications&) = delete;
    Notifications& operator=(const Notifications&) = delete;
    ~Notifications();

    // The reminder of the identifier, with an empty click action. An identifier has one reminder; asking
    // for a second stops the program.
    [[nodiscard]] std::shared_ptr<UpdateReminder> reminder(const std::string& identifier, const std::string& title);

private:
    class Reminder;
    using Reminders = std::map<std::string, std::shared_ptr<Reminder>>;

    std::shared_ptr<DesktopNotificationCenter> center_;
    // Shared with the centre's response handler, which may outlive this object on the centre's thread.
    std::shared_ptr<Reminders> reminders_;
};

}  // namespace velk
