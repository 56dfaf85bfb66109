// The program as an input method: every long-lived object of the process, made once in order, and the IBus
// server that makes an input controller for each input context. They live until the program ends, each
// destroyed before what it uses.
#pragma once

#include "App/CaretPopupWindow.hpp"
#include "Platform/Desktop/HeldModifierKeys.hpp"
#include "Platform/Desktop/IBusInputMethodServer.hpp"
#include "Platform/Desktop/ScreenPresenter.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Server/InputController.hpp"
#include "Windows/KeyboardViewerModel.hpp"
#include "Windows/OnScreenKeyboardViewer.hpp"

#include <functional>
#include <memory>
#include <string>

namespace velk {

class KeyboardState;
class LayoutSelection;
class SpellCheckerUserDictionary;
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
    std::unique_ptr<InputController::Shared> shared_;
    ObserverToken customLayoutChanges_;
    std::unique_ptr<IBusInputMethodServer> server_;
};

}  // namespace velk
