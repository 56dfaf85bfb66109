// The program as an input method: every long-lived object of the process, made once in order, and the IBus
// server that makes an input controller for each input context. They live until the program ends, each
// destroyed before what it uses.
#pragma once

#include "Platform/Desktop/HeldModifierKeys.hpp"
#include "Platform/Desktop/IBusInputMethodServer.hpp"
#include "Platform/Desktop/ScreenPresenter.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/PropertyList.hpp"
#include "Server/InputController.hpp"
#include "Windows/CaretPopupWindow.hpp"
#include "Windows/KeyboardViewerModel.hpp"
#include "Windows/OnScreenKeyboardViewer.hpp"
#include "Windows/WindowPage.hpp"

#include <functional>
#include <memory>
#include <string>

namespace velk {

class AboutWindow;
class CustomLayoutWindow;
class KeyboardState;
class LayoutLibraryModel;
class LayoutLibraryWindow;
class LayoutSelection;
class LayoutShare;
class Notifications;
class RunningApp;
class SettingsWindow;
class SoftwareUpdates;
class SpellCheckerUserDictionary;
class TemporaryActivation;
class UpdateAnnouncement;
class UpdatePrompts;
class UserDefaults;
class VelkKeysWindow;
class WelcomeWindow;
class WordSuggestions;

// Made on the main thread once a QApplication runs on the GLib main loop.
class InputMethodStartup {
public:
    // The installation is broken: the program ends with the message.
    class Stop : public Error {
    public:
        using Error::Error;
    };

    static constexpr std::string_view componentName = "io.tarvo.VelkKeys";
    static constexpr std::string_view engineName = "velk-keys";

    // Registers the defaults and fonts, loads the typed layout and joins the session's IBus daemon; the
    // word lists go on loading in the background. `disconnected` runs when the daemon goes away. Throws
    // Stop.
    explicit InputMethodStartup(std::function<void()> disconnected);
    InputMethodStartup(const InputMethodStartup&) = delete;
    InputMethodStartup& operator=(const InputMethodStartup&) = delete;
    ~InputMethodStartup();

private:
    // The utility window with its pages, the update services, and what they share and activate through.
    // Throws Stop when the Info.plist lacks what the About page shows.
    void buildWindows(UserDefaults& defaults, const PropertyListValue::Dictionary& info);
    // This input method serves the focused input context.
    [[nodiscard]] bool isVelkKeysSelected() const;
    // The focused context's password or PIN purpose stands for secure input.
    [[nodiscard]] bool isSecureInputOn() const;

    std::unique_ptr<LayoutSelection> layouts_;
    std::shared_ptr<SpellCheckerUserDictionary> userDictionary_;
    std::shared_ptr<KeyboardState> keyboardState_;
    std::unique_ptr<KeyboardViewerModel> viewerModel_;
    ScreenPresenter presenter_;
    std::unique_ptr<CaretPopupWindow> popup_;
    std::unique_ptr<WordSuggestions> suggestions_;
    // None where the desktop does not tell (not on X11).
    std::unique_ptr<HeldModifierKeys> heldModifierKeys_;
    std::unique_ptr<OnScreenKeyboardViewer> viewer_;
    std::unique_ptr<RunningApp> runningApp_;
    std::unique_ptr<TemporaryActivation> activation_;
    std::unique_ptr<Notifications> notifications_;
    std::unique_ptr<UpdatePrompts> updatePrompts_;
    // Shared so that the prompts can hold it weakly.
    std::shared_ptr<SoftwareUpdates> softwareUpdates_;
    std::unique_ptr<UpdateAnnouncement> updateAnnouncement_;
    std::unique_ptr<LayoutShare> layoutShare_;
    std::unique_ptr<LayoutLibraryModel> layoutLibrary_;
    std::unique_ptr<CustomLayoutWindow> customLayoutWindow_;
    std::unique_ptr<LayoutLibraryWindow> layoutLibraryWindow_;
    std::unique_ptr<SettingsWindow> settingsWindow_;
    std::unique_ptr<WelcomeWindow> welcome_;
    std::unique_ptr<AboutWindow> aboutWindow_;
    // Made first and gone first: the pages' views, which it may still hold, use the page windows' state.
    std::unique_ptr<VelkKeysWindow> window_;
    ObserverToken panelHides_;
    std::unique_ptr<InputController::Shared> shared_;
    ObserverToken customLayoutChanges_;
    std::unique_ptr<IBusInputMethodServer> server_;
};

}  // namespace velk
