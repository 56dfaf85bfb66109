// The keyboard viewer as the input controller drives it: when its panel is on screen (this input method
// selected and the "keyboardViewerShown" setting on), the held modifiers it polls while shown, and what
// the setting's changes do to the word suggestions. The panel itself sits behind an interface, so that this
// behaviour is the same in tests without a display. Main thread only.
#pragma once

#include "Core/Services/DefaultLogger.hpp"
#include "Platform/Desktop/ModifierFlags.hpp"
#include "Platform/Foundation/Timer.hpp"
#include "Server/KeyboardViewer.hpp"
#include "Windows/ClickedKeys.hpp"

#include <functional>
#include <memory>

namespace velk {

class KeyboardViewerModel;
class UserDefaults;
class WordSuggestions;

class OnScreenKeyboardViewer final : public KeyboardViewer {
public:
    // The window on screen.
    class Panel {
    public:
        virtual ~Panel() = default;
        [[nodiscard]] virtual bool isVisible() const = 0;
        // Shows the panel above the others without taking the focus from the application typed into.
        virtual void orderFront() = 0;
        virtual void orderOut() = 0;
        // Sizes the panel for its current width and the keyboard now shown, keeping its origin.
        virtual void refit() = 0;
    };
    // Made on first use and kept; the viewer outlives it.
    using MakePanel = std::function<std::unique_ptr<Panel>(OnScreenKeyboardViewer& viewer)>;
    using Check = std::function<bool()>;
    using HeldModifiers = std::function<ModifierFlags()>;

    static constexpr double modifierPollInterval = 0.1;

    // Everything given outlives the viewer. With the setting on, the suggestions are shown and the word lists
    // start loading, but the panel waits for followSelectedInputSource().
    OnScreenKeyboardViewer(KeyboardViewerModel& model, WordSuggestions& suggestions, UserDefaults& defaults,
                           MakePanel makePanel, Check isVelkKeysSelected, TimerMaker timers,
                           HeldModifiers heldModifiers);

    // KeyboardViewer
    void toggle() override;
    // What the user wants: the setting, whether or not the panel is on screen now.
    [[nodiscard]] bool isShown() const override;
    void show(const KeystrokeHandler& handler) override;
    void showHeldModifiers(bool locksCapitals, ModifierFlags heldModifiers) override;
    void keyPressed(std::uint16_t keyCode, bool onISOKeyboard, const Keystroke& keystroke) override;
    void releaseMouseHeldKey() override { clicks_.dropHeldKey(); }
    void inputSourceMayHaveChanged() override { followSelectedInputSource(); }

    // Shows the panel while this input method is selected and hides it while another is, when the user wants
    // the viewer.
    void followSelectedInputSource();
    // The panel's close button.
    void closed();

    [[nodiscard]] bool isOnScreen() const { return panel_ && panel_->isVisible(); }
    [[nodiscard]] KeyboardViewerModel& model() const { return model_; }
    [[nodiscard]] WordSuggestions& suggestions() const { return suggestions_; }
    [[nodiscard]] ClickedKeys& clicks() { return clicks_; }

private:
    [[nodiscard]] Panel& panel();
    void orderFront();
    void orderOut();
    void remember(bool isShown);
    void pollModifiers();

    KeyboardViewerModel& model_;
    WordSuggestions& suggestions_;
    ClickedKeys clicks_;
    UserDefaults& defaults_;
    MakePanel makePanel_;
    Check isVelkKeysSelected_;
    TimerMaker timers_;
    HeldModifiers heldModifiers_;
    Timer modifierPoll_;
    std::unique_ptr<Panel> panel_;
    DefaultLogger log_{"Viewer"};
};

}  // namespace velk
