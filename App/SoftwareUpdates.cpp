/*
 * Starts the updater and answers its session events by showing or dismissing the update reminder.
 * A failed start is logged and kept in the prompts; the end of a session also ends the activation
 * the prompts hold.
 */
#include "App/SoftwareUpdates.hpp"

#include "Platform/Foundation/Log.hpp"

#include <string>

namespace velk {

SoftwareUpdates::SoftwareUpdates(UpdatePrompts& prompts) : prompts_(prompts) {}

StandardUpdaterController& SoftwareUpdates::controller() {
    if (!controller_) {
        controller_.emplace();
    }
    return *controller_;
}

void SoftwareUpdates::start() {
    try {
        controller().startUpdater();
    } catch (const StandardUpdaterController::UpdaterError& error) {
        Log(logSubsystem, "Updates").fault(std::string("The updater did not start: ") + error.what());
        prompts_.startFailure = error.what();
    }
}

// Does not make the controller: before its first use the answer is false.
bool SoftwareUpdates::canCheckForUpdates() const { return controller_ && controller_->canCheckForUpdates(); }

void SoftwareUpdates::checkForUpdates() { controller().checkForUpdates(); }

void SoftwareUpdates::willHandleShowingUpdate(bool handleShowingUpdate) {
    if (!handleShowingUpdate) {
        prompts_.reminder().show([] {});
    }
}

void SoftwareUpdates::didReceiveUserAttention() { prompts_.reminder().dismiss(); }

void SoftwareUpdates::willFinishUpdateSession() {
    prompts_.reminder().dismiss();
    if (prompts_.holdsActivation) {
        // Cleared before the activation is ended, so a repeated call does not end it twice.
        prompts_.holdsActivation = false;
        prompts_.activation().end([](bool) {});
    }
}

}  // namespace velk
