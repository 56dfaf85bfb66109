// The input method's handler of one input context: modifier changes and key-downs through the typed
// layout's keystroke handler, activation for a client, and the input menu with its commands.
#pragma once

#include "Core/Settings/LayoutChoice.hpp"
#include "Platform/Desktop/InputMethodHandler.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/Observable.hpp"
#include "Platform/Foundation/Timer.hpp"
#include "Server/ClientPace.hpp"
#include "Server/InputMethodTextClient.hpp"
#include "Server/LatinCapitalsLock.hpp"
#include "Server/WaitingAccentHolder.hpp"

#include <functional>
#include <map>
#include <string>

namespace velk {

class KeyboardViewer;
class LayoutSelection;
class WordSuggestions;

// Main thread only.
class InputController final : public InputMethodHandler {
public:
    // What every controller of the process shares, made once by start-up and outliving every controller.
    struct Shared {
        LayoutSelection& layouts;
        WordSuggestions& suggestions;
        KeyboardViewer& viewer;
        // Shows the settings page under its tab in the utility window.
        std::function<void()> showSettings;
        // Tells the welcome page, as activation's last step, that the input method was activated; empty
        // without a welcome page.
        std::function<void()> welcomeInputMethodActivated;
        TimerMaker timers = Timer::scheduled;
        WaitingAccentHolder accent{};
        LatinCapitalsLock capitalsLock{};
        // The modifiers of the last key event of any context: IBus tells an engine none at activation.
        ModifierFlags modifiers = 0;
        // The controller activated last and not deactivated since, which shows its menu.
        InputController* active = nullptr;
    };

    static constexpr double inputSourceCheckDelay = 0.25;
    // The menu's item keys other than the layouts'.
    static constexpr std::string_view viewerItem = "viewer";
    static constexpr std::string_view settingsItem = "settings";

    InputController(InputMethodClient& client, Shared& shared, Clock uptime = MonotonicClock::now);
    ~InputController() override;

    // Observes the custom-layout library's changes for the process: when the typed layout changes, the
    // viewer adopts it; the active controller's menu is shown again.
    [[nodiscard]] static ObserverToken followCustomLayoutChanges(Shared& shared);

    void activate() override;
    void deactivate() override;
    bool handleKey(const InputKeyEvent& event) override;
    void reset() override;
    void caretMoved(CaretRectangle caret) override;
    void secureInputChanged(bool isSecure) override;
    void activateMenuItem(std::string_view key, bool checked) override;

    // The input menu, made anew from the layouts and the viewer; shown again whenever it changes.
    [[nodiscard]] InputMenu menu();
    void showMenu();

    [[nodiscard]] ClientPace& pace() { return pace_; }
    [[nodiscard]] InputMethodClient& client() const { return client_.client(); }

private:
    bool modifiersChanged(const InputKeyEvent& event);
    bool keyDown(const InputKeyEvent& event);
    void showHeldModifiers();
    void selectLayout(const LayoutChoice& choice);
    void toggleKeyboardViewer();

    Shared& shared_;
    ClientPace pace_;
    InputMethodTextClient client_;
    // The layout of each radio item of the menu shown last.
    std::map<std::string, LayoutChoice, std::less<>> layoutItems_;
    Timer sourceCheck_;
};

}  // namespace velk
