/*
 * Keeps the drawn keyboard's state in line with the physical keyboard. Changes of the held
 * modifiers run through showHeldModifiers(), which settles script and Shift and then publishes the
 * modifiers and accented letters to draw. Physical key presses run through keyPressed(), which
 * lights the key for a while and records the preceding character. faces() gathers the result into
 * one value for drawing. The shared KeyboardState is also changed by clicks, so script and Shift
 * are put back from choice_ where the physical keys must win.
 */
#include "Windows/KeyboardViewerModel.hpp"

#include "Core/Gestures/ShiftKeyState.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Server/PhysicalKeyMap.hpp"
#include "Server/TypingScript.hpp"

#include <set>
#include <utility>

namespace velk {

namespace {

// The viewer draws the full-size keyboard of a desktop screen.
constexpr double viewedWidth = 1032;
constexpr double viewedAvailableHeight = 1376;

using Resumed = ShiftKeyState::ResumedShift;

// A held Shift resumes the on-screen Shift it was pressed over.
Resumed resumedBy(const ShiftKeyState& state) {
    switch (state.kind()) {
        case ShiftKeyState::Case::capsLock:
            return Resumed::capsLock;
        case ShiftKeyState::Case::latched:
            return Resumed::latch;
        // A state that is already held maps to base too, so what it was to resume would be lost;
        // the caller therefore asks only when Shift is not yet held.
        case ShiftKeyState::Case::base:
        case ShiftKeyState::Case::held:
            return Resumed::base;
    }
    return Resumed::base;
}

// The way back from resumedBy(): a latched Shift becomes latch while held and latched again on
// release.
ShiftKeyState resumedState(Resumed resumed) {
    switch (resumed) {
        case Resumed::latch:
            return ShiftKeyState::latched();
        case Resumed::capsLock:
            return ShiftKeyState::capsLock();
        case Resumed::base:
            return ShiftKeyState::base();
    }
    return ShiftKeyState::base();
}

template <class T>
void publishChange(Published<T>& published, T value) {
    // Setting only on a difference keeps repeated polls with the same modifiers from publishing
    // again.
    if (published.get() != value) {
        published.set(std::move(value));
    }
}

}  // namespace

KeyboardViewerModel::KeyboardViewerModel(KeystrokeHandler keystrokes, std::shared_ptr<KeyboardState> keyboardState,
                                         TimerMaker timers, AccentReader waitingAccent,
                                         SecureInputCheck isSecureInputOn)
    : keyboardState_(std::move(keyboardState)),
      keystrokes_(std::move(keystrokes)),
      waitingAccent_(std::move(waitingAccent)),
      isSecureInputOn_(std::move(isSecureInputOn)),
      timers_(std::move(timers)) {
    keyboardState_->setLocksLatinLettersOnly(true);
    keyboardState_->conditions().setSizePredicates(viewedWidth, viewedAvailableHeight);
    show(keystrokes_);
}

void KeyboardViewerModel::show(KeystrokeHandler keystrokes) {
    keystrokes_ = std::move(keystrokes);
    keyboardState_->load(keystrokes_.selected());
    // With the remembered choice reset, showHeldModifiers() compares the held modifiers with a
    // fresh start and not with the previous layout.
    choice_ = {};
    // Another layout's layer starts with its Shift at rest: a Shift still held is shown held on it afresh.
    isShiftHeld_ = false;
    typeIn(*keyboardState_, TypingScript::shavian);
    keyboardState_->setPressedKeyIdentifiers({});
    showHeldModifiers();
}

void KeyboardViewerModel::setHeldModifiers(ModifierFlags held) {
    heldModifiers_ = held;
    showHeldModifiers();
}

void KeyboardViewerModel::showHeldModifiers() {
    // Order matters: the setting is brought up to date first, then the script may change, and only
    // then does isShavianMode() pick the key map whose option faces count.
    keyboardState_->conditions().setCapsLockSwitchesScript(UserSettings::capsLockSwitchesToABC());
    followShiftAndCapsLock();
    const PhysicalKeyMap& keyMap =
        keyboardState_->isShavianMode() ? keystrokes_.keyMap() : KeystrokeHandler::latinKeyMap();
    // Control and Command are never published; ClickedKeys reads them from the unfiltered held
    // modifiers.
    const ModifierFlags shown =
        Modifier::capsLock | Modifier::shift | (keyMap.definesOptionFaces() ? Modifier::option : 0);
    publishChange(modifiers_, heldModifiers_ & shown);
    const std::optional<WaitingAccent> accent = waitingAccent_();
    publishChange(accentedLetters_, accent ? accent->accentedLetters : std::map<std::string, std::string>{});
}

void KeyboardViewerModel::followShiftAndCapsLock() {
    const KeystrokeHandler::FaceChoice previous = choice_;
    const bool wasShiftHeld = isShiftHeld_;
    choice_ = keystrokes_.faceChoice(heldModifiers_, locksCapitals_);
    isShiftHeld_ = (heldModifiers_ & Modifier::shift) != 0;
    // A new script or lock sets the whole state, the held Shift included, so the press and release
    // handling below is skipped.
    if (choice_.script != previous.script || choice_.isShiftLocked != previous.isShiftLocked) {
        applyChoice();
        return;
    }
    // Only the press and the release of Shift move the on-screen Shift, so a latched or caps-locked one
    // survives the polls in between and comes back on release.
    if (isShiftHeld_ && !wasShiftHeld) {
        // An on-screen Shift already held keeps the state it is to resume. Otherwise a latched
        // Shift, for example, becomes held with latch to resume, and the release below latches it
        // again.
        if (!keyboardState_->shiftKeyPressed()) {
            keyboardState_->setShiftKeyState(ShiftKeyState::held(false, resumedBy(keyboardState_->shiftKeyState())));
        }
    } else if (wasShiftHeld && !isShiftHeld_ && keyboardState_->shiftKeyPressed()) {
        keyboardState_->setShiftKeyState(resumedState(keyboardState_->shiftKeyState().resumed()));
    }
}

// Forces script and Shift to what the physical keys say, dropping an on-screen latch. A held Shift
// with the lock on gives held, resuming caps lock; without the lock, held resuming base. With
// Shift up it is caps lock or base.
void KeyboardViewerModel::applyChoice() {
    typeIn(*keyboardState_, choice_.script);
    const ShiftKeyState target =
        isShiftHeld_ ? ShiftKeyState::held(false, choice_.isShiftLocked ? Resumed::capsLock : Resumed::base)
                     : (choice_.isShiftLocked ? ShiftKeyState::capsLock() : ShiftKeyState::base());
    if (keyboardState_->shiftKeyState() != target) {
        keyboardState_->setShiftKeyState(target);
    }
}

void KeyboardViewerModel::keyPressed(std::uint16_t keyCode, bool onISOKeyboard, const Keystroke& keystroke) {
    applyChoice();
    // What is typed into a password or PIN field leaves no trace on the drawn keyboard.
    if (isSecureInputOn_()) {
        // The pending release is cancelled because the lit key is cleared here at once.
        pressTimer_.invalidate();
        keyboardState_->setPressedKeyIdentifiers({});
        keyboardState_->setPrecedingCharacter(std::nullopt);
        return;
    }
    const PhysicalKeyMap& keyMap =
        choice_.script == TypingScript::latin ? KeystrokeHandler::latinKeyMap() : keystrokes_.keyMap();
    const std::optional<KeyModel> key = keyMap.key(keyCode, onISOKeyboard);
    // The new set replaces the old, so a key code the map does not know still puts out the key lit
    // before.
    keyboardState_->setPressedKeyIdentifiers(key ? std::set<std::string>{key->identifier()} : std::set<std::string>{});
    scheduleRelease();
    // Without a consumed key and a client that reports its text, the preceding character is
    // unknown and is cleared. Otherwise typed text leaves its last grapheme, "ab" giving "b", and
    // a consumed key that typed nothing leaves the character as it was.
    if (!keystroke.isConsumed || !keystroke.clientReportsText) {
        keyboardState_->setPrecedingCharacter(std::nullopt);
    } else if (keystroke.typed) {
        keyboardState_->setPrecedingCharacter(text::lastGrapheme(*keystroke.typed));
    }
}

void KeyboardViewerModel::scheduleRelease() {
    // Restarting the timer gives each key its full time; the timer of a quick earlier press would
    // otherwise put out the newer key early.
    pressTimer_.invalidate();
    pressTimer_ = timers_(pressedKeyDuration, false, [this] { keyboardState_->setPressedKeyIdentifiers({}); });
}

KeyFacesState KeyboardViewerModel::faces() const {
    const std::set<std::string>& pressed = keyboardState_->pressedKeyIdentifiers();
    KeyFacesState state{.shiftState = keyboardState_->shiftState(),
                        .isCapsLockActive = keyboardState_->isCapsLock(),
                        .pressedKeyIdentifier = pressed.empty() ? std::nullopt : std::optional(*pressed.begin()),
                        .precedingCharacter = keyboardState_->ligatureAnchor(),
                        .isOptionHeld = (modifiers_.get() & Modifier::option) != 0};
    state.accentedLetters = accentedLetters_.get();
    // Nor does a key clicked on the viewer, which the key engine lights as it types.
    if (isSecureInputOn_()) {
        // Only the returned copy is blanked; the keyboard state keeps its values, so the drawing
        // hides them without affecting what a click types.
        state.pressedKeyIdentifier = std::nullopt;
        state.precedingCharacter = std::nullopt;
    }
    return state;
}

}  // namespace velk
