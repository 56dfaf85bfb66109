// The welcome page, shown in the utility window the first time the user switches to the input method, that
// is while no version is recorded; the version is recorded once the page has really been shown.
#pragma once

#include "Platform/Foundation/Timer.hpp"
#include "Windows/VelkKeysWindow.hpp"
#include "Windows/VersionRecord.hpp"
#include "Windows/WindowPage.hpp"

#include <functional>

namespace velk {

// Main thread only; lives for the whole process.
class WelcomeWindow {
public:
    // How long after an activation the page may open: the desktop has settled which input method is selected.
    static constexpr double firstRunDelay = 0.25;

    // The window outlives it. `isVelkKeysSelected` tells whether this input method is the selected one,
    // `isSecureInputOn` whether the user types into a password field.
    WelcomeWindow(VersionRecord record, VelkKeysWindow& window, std::function<bool()> isVelkKeysSelected,
                  TimerMaker timers, std::function<bool()> isSecureInputOn);
    WelcomeWindow(const WelcomeWindow&) = delete;
    WelcomeWindow& operator=(const WelcomeWindow&) = delete;

    // Titled "Velk Keys", under no tab.
    [[nodiscard]] const WindowPage& page() const { return page_; }

    // Each activation of the input method: while no version is recorded, the page may open a moment later.
    void inputMethodActivated();

private:
    void openIfFirstRun();

    VersionRecord record_;
    VelkKeysWindow& window_;
    std::function<bool()> isVelkKeysSelected_;
    TimerMaker timers_;
    std::function<bool()> isSecureInputOn_;
    WindowPage page_;
    // Goes with the window, so that a check never runs after it.
    Timer check_;
};

}  // namespace velk
