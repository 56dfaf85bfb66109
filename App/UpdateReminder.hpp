// One desktop notification about updates that can be shown, withdrawn and clicked.
#pragma once

#include <functional>

namespace velk {

class UpdateReminder {
public:
    virtual ~UpdateReminder() = default;

    // Run on the main thread when the user clicks the notification.
    std::function<void()> opened = [] {};

    // Shows the notification; `shown` runs on the main thread once the desktop has accepted it.
    virtual void show(std::function<void()> shown) = 0;
    // Withdraws the notification, shown or still being shown.
    virtual void dismiss() = 0;
};

}  // namespace velk
