// What the updater asks of the application about showing updates: the user-interface side of a
// software-update framework.
#pragma once

namespace velk {

class UpdaterUserDriverDelegate {
public:
    virtual ~UpdaterUserDriverDelegate() = default;

    // Whether the application takes over reminding the user of scheduled updates, gently.
    [[nodiscard]] virtual bool supportsGentleScheduledUpdateReminders() const = 0;
    // Whether the updater should show a scheduled update itself, even while the application has the focus.
    [[nodiscard]] virtual bool shouldHandleShowingScheduledUpdate() const = 0;
    // An update is about to be shown, by the updater itself or not.
    virtual void willHandleShowingUpdate(bool handleShowingUpdate) = 0;
    // The user has looked at the update.
    virtual void didReceiveUserAttention() = 0;
    // The updater's session (a check and what follows it) is about to end.
    virtual void willFinishUpdateSession() = 0;
};

}  // namespace velk
