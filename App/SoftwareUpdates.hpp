// The application's side of the software updater: starting it, checks through it, and its answers about
// showing updates, which remind the user with a notification.
#pragma once

#include "App/UpdatePrompts.hpp"
#include "App/Updater.hpp"
#include "Platform/Desktop/StandardUpdaterController.hpp"
#include "Platform/Desktop/UpdaterUserDriverDelegate.hpp"

#include <optional>

namespace velk {

class SoftwareUpdates final : public Updater, public UpdaterUserDriverDelegate {
public:
    explicit SoftwareUpdates(UpdatePrompts& prompts);
    SoftwareUpdates(const SoftwareUpdates&) = delete;
    SoftwareUpdates& operator=(const SoftwareUpdates&) = delete;

    // Starts the updater; when it cannot start, the reason is logged and every later check is refused with it.
    void start();

    [[nodiscard]] bool canCheckForUpdates() const override;
    void checkForUpdates() override;

    [[nodiscard]] bool supportsGentleScheduledUpdateReminders() const override { return true; }
    [[nodiscard]] bool shouldHandleShowingScheduledUpdate() const override { return false; }
    // An update the updater leaves to us is shown as the update reminder.
    void willHandleShowingUpdate(bool handleShowingUpdate) override;
    void didReceiveUserAttention() override;
    // Withdraws the reminder and gives back the activation a check of ours holds.
    void willFinishUpdateSession() override;

private:
    StandardUpdaterController& controller();

    UpdatePrompts& prompts_;
    // Made on first use, without starting its updater.
    std::optional<StandardUpdaterController> controller_;
};

}  // namespace velk
