// Update checks the user asks for, refused with a sentence when they cannot run, holding the temporary
// activation while the updater's windows need it.
#pragma once

#include "App/UpdateReminder.hpp"
#include "App/Updater.hpp"
#include "Windows/TemporaryActivation.hpp"
#include "Windows/UpdateChecker.hpp"

#include <memory>
#include <optional>
#include <string>

namespace velk {

class UpdatePrompts final : public UpdateChecker {
public:
    class Refusal : public Error {
    public:
        enum class Kind { notStarted, notActivated, checkUnderWay, shareUnderWay };

        [[nodiscard]] static Refusal notStarted(const std::string& reason);
        [[nodiscard]] static Refusal notActivated();
        [[nodiscard]] static Refusal checkUnderWay();
        [[nodiscard]] static Refusal shareUnderWay();

        [[nodiscard]] Kind kind() const { return kind_; }

    private:
        Refusal(Kind kind, const std::string& message) : Error(message), kind_(kind) {}
        Kind kind_;
    };

    // Makes a click on the reminder run a check whose refusal is only logged.
    UpdatePrompts(TemporaryActivation& activation, std::shared_ptr<UpdateReminder> reminder);
    UpdatePrompts(const UpdatePrompts&) = delete;
    UpdatePrompts& operator=(const UpdatePrompts&) = delete;
    ~UpdatePrompts() override;

    // Set once at start-up; not kept alive from here.
    std::weak_ptr<Updater> updater;
    // The reason the updater did not start, when it did not.
    std::optional<std::string> startFailure;
    // A check started here asked for or holds the temporary activation.
    bool holdsActivation = false;

    [[nodiscard]] TemporaryActivation& activation() const { return activation_; }
    [[nodiscard]] UpdateReminder& reminder() const { return *reminder_; }

    // Why a check cannot start now: a failed start, then a share holding the activation, then an updater
    // that cannot check; none when it can.
    [[nodiscard]] std::optional<Refusal> refusal() const;
    void checkForUpdates(std::function<void(const Error&)> failed) override;

private:
    TemporaryActivation& activation_;
    std::shared_ptr<UpdateReminder> reminder_;
};

}  // namespace velk
