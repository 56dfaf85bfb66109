/*
 * Runs update checks that need the temporary activation, which a layout share may also be using. A
 * check passes refusal(), claims holdsActivation, waits for the activation to answer, asks the
 * updater a second time and only then starts it. A path that stops short calls failed with a
 * sentence. A check that starts leaves both the flag and the activation held.
 */
#include "App/UpdatePrompts.hpp"

#include "Platform/Foundation/Log.hpp"

#include <utility>
#include <variant>

namespace velk {

UpdatePrompts::Refusal UpdatePrompts::Refusal::notStarted(const std::string& reason) {
    return {Kind::notStarted, "Velk Keys cannot check for updates: " + reason};
}

UpdatePrompts::Refusal UpdatePrompts::Refusal::notActivated() {
    return {Kind::notActivated, "The update window cannot be shown just now. Try again in a moment."};
}

UpdatePrompts::Refusal UpdatePrompts::Refusal::checkUnderWay() {
    return {Kind::checkUnderWay, "Velk Keys is already checking for updates. Try again in a moment."};
}

UpdatePrompts::Refusal UpdatePrompts::Refusal::shareUnderWay() {
    return {Kind::shareUnderWay, "A layout is being shared. Finish sharing it, then check for updates."};
}

UpdatePrompts::UpdatePrompts(TemporaryActivation& activation, std::shared_ptr<UpdateReminder> reminder)
    : activation_(activation), reminder_(std::move(reminder)) {
    // Cleared again when these prompts end, so a late click finds nothing to run.
    reminder_->opened = [this] {
        checkForUpdates([](const Error& error) {
            Log(logSubsystem, "Updates").error(std::string("The update reminder was clicked: ") + error.what());
        });
    };
}

UpdatePrompts::~UpdatePrompts() {
    // An empty function, not a null one, because the shared reminder may outlive these prompts and
    // still call it.
    reminder_->opened = [] {};
}

namespace {

// Without an updater there is nothing that could check, and nothing that would ever give the activation back.
bool canCheck(const std::weak_ptr<Updater>& updater) {
    // Locking keeps the updater alive while it is asked; an expired pointer counts as unable to
    // check.
    const std::shared_ptr<Updater> alive = updater.lock();
    return alive && alive->canCheckForUpdates();
}

}  // namespace

std::optional<UpdatePrompts::Refusal> UpdatePrompts::refusal() const {
    if (startFailure) {
        return Refusal::notStarted(*startFailure);
    }
    const TemporaryActivation::State& state = activation_.state();
    const bool activationHeld = std::holds_alternative<TemporaryActivation::Activating>(state) ||
                                std::holds_alternative<TemporaryActivation::Active>(state);
    // An activation that is pending or active without our flag belongs to someone else and is
    // reported as a share. With the flag set, the updater's own answer decides.
    if (activationHeld && !holdsActivation) {
        return Refusal::shareUnderWay();
    }
    if (!canCheck(updater)) {
        return Refusal::checkUnderWay();
    }
    return std::nullopt;
}

void UpdatePrompts::checkForUpdates(std::function<void(const Error&)> failed) {
    if (const std::optional<Refusal> refused = refusal()) {
        failed(*refused);
        return;
    }
    // Set before begin, so that refusal() does not take this check's own pending activation for a
    // share.
    holdsActivation = true;
    activation_.begin([this, failed = std::move(failed)](bool ready) {
        if (!ready) {
            holdsActivation = false;
            failed(Refusal::notActivated());
            return;
        }
        // Asked again because the updater may have become busy or gone away while the activation
        // was pending.
        if (canCheck(updater)) {
            // The activation stays held until the updater's session ends.
            updater.lock()->checkForUpdates();
            return;
        }
        // The flag is public and may have been cleared during the wait; the activation is then not
        // ended from here.
        if (holdsActivation) {
            holdsActivation = false;
            activation_.end([](bool) {});
        }
        failed(Refusal::checkUnderWay());
    });
}

}  // namespace velk
