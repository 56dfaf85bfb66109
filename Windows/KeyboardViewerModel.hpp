// The keyboard viewer's model: keeps the shared keyboard state in step with the physical keyboard (the
// script's layer, Shift and Caps Lock, the key just typed, a waiting dead key, the letter a ligature may
// join) and gives the faces the viewer draws. Main thread only.
#pragma once

#include "Keyboard/KeyFacesState.hpp"
#include "Keyboard/KeyboardState.hpp"
#include "Platform/Desktop/ModifierFlags.hpp"
#include "Platform/Foundation/Observable.hpp"
#include "Platform/Foundation/Timer.hpp"
#include "Server/Keystroke.hpp"
#include "Server/KeystrokeHandler.hpp"
#include "Server/WaitingAccent.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace velk {

class KeyboardViewerModel final : public ObservableObject {
public:
    using AccentReader = std::function<std::optional<WaitingAccent>()>;
    using SecureInputCheck = std::function<bool()>;

    // How long a typed key stays lit after the last typed key.
    static constexpr double pressedKeyDuration = 0.1;

    // `waitingAccent` answers the dead-key accent waiting for its letter; `isSecureInputOn` whether a password
    // or PIN field has the keyboard, when the viewer must not show what is typed. Shows `keystrokes` at once.
    KeyboardViewerModel(KeystrokeHandler keystrokes, std::shared_ptr<KeyboardState> keyboardState, TimerMaker timers,
                        AccentReader waitingAccent, SecureInputCheck isSecureInputOn);
    KeyboardViewerModel(const KeyboardViewerModel&) = delete;
    KeyboardViewerModel& operator=(const KeyboardViewerModel&) = delete;

    [[nodiscard]] KeyboardState& keyboardState() const { return *keyboardState_; }

    // Adopts the keystroke handler of a newly selected layout.
    void show(KeystrokeHandler keystrokes);
    [[nodiscard]] const KeystrokeHandler& keystrokes() const { return keystrokes_; }

    // The Latin capitals lock is locked; set before the held modifiers, which read it.
    void setLocksCapitals(bool locks) { locksCapitals_ = locks; }
    [[nodiscard]] bool locksCapitals() const { return locksCapitals_; }
    // The modifier keys held now; every setting follows them on the drawn keyboard.
    void setHeldModifiers(ModifierFlags held);
    [[nodiscard]] ModifierFlags heldModifiers() const { return heldModifiers_; }

    // Lights the key a physical key-down typed, with what the keystroke handler made of it.
    void keyPressed(std::uint16_t keyCode, bool onISOKeyboard, const Keystroke& keystroke);

    // The held modifiers the viewer shows: Caps Lock and Shift, and Option where the key map in use has
    // option faces.
    [[nodiscard]] const Published<ModifierFlags>& modifiers() const { return modifiers_; }
    // The faces of the waiting dead key, letter to accented letter; empty while none waits.
    [[nodiscard]] const Published<std::map<std::string, std::string>>& accentedLetters() const {
        return accentedLetters_;
    }
    [[nodiscard]] KeyFacesState faces() const;

    // The face choice last computed from the held modifiers.
    [[nodiscard]] const KeystrokeHandler::FaceChoice& choice() const { return choice_; }
    // Puts the keyboard state on the choice's layer and Shift.
    void applyChoice();

private:
    void showHeldModifiers();
    void followShiftAndCapsLock();
    void scheduleRelease();

    std::shared_ptr<KeyboardState> keyboardState_;
    Published<ModifierFlags> modifiers_{*this, 0};
    Published<std::map<std::string, std::string>> accentedLetters_{*this};
    ModifierFlags heldModifiers_ = 0;
    bool locksCapitals_ = false;
    KeystrokeHandler keystrokes_;
    KeystrokeHandler::FaceChoice choice_;
    bool isShiftHeld_ = false;
    AccentReader waitingAccent_;
    SecureInputCheck isSecureInputOn_;
    TimerMaker timers_;
    // Owned, so it never fires once the model is gone.
    Timer pressTimer_;
};

}  // namespace velk
