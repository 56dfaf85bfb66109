#include "Platform/Desktop/InputKeyTranslator.hpp"

#include "Platform/Desktop/VirtualKeyCode.hpp"

#include <ibus.h>

#include <cstdint>
#include <utility>

namespace velk {
namespace {

// The flag a modifier key gives; none for other keys. Plain Alt reads as Command, so that the server
// hands Alt shortcuts back to the application; AltGr (Level 3) is the Mac's Option.
std::optional<ModifierFlags> modifierOfKey(std::uint32_t keyval) {
    switch (keyval) {
        case IBUS_KEY_Shift_L:
        case IBUS_KEY_Shift_R:
            return Modifier::shift;
        case IBUS_KEY_Control_L:
        case IBUS_KEY_Control_R:
            return Modifier::control;
        case IBUS_KEY_Caps_Lock:
            return Modifier::capsLock;
        case IBUS_KEY_ISO_Level3_Shift:
        case IBUS_KEY_Mode_switch:
            return Modifier::option;
        case IBUS_KEY_Super_L:
        case IBUS_KEY_Super_R:
        case IBUS_KEY_Meta_L:
        case IBUS_KEY_Meta_R:
        case IBUS_KEY_Hyper_L:
        case IBUS_KEY_Hyper_R:
        case IBUS_KEY_Alt_L:
        case IBUS_KEY_Alt_R:
            return Modifier::command;
        default:
            return std::nullopt;
    }
}

}  // namespace

InputKeyTranslator::InputKeyTranslator(Clock clock) : clock_(std::move(clock)) {}

static_assert(Modifier::ofKeyState(IBUS_SHIFT_MASK | IBUS_LOCK_MASK | IBUS_CONTROL_MASK | IBUS_MOD5_MASK) ==
              (Modifier::shift | Modifier::capsLock | Modifier::control | Modifier::option));
static_assert(Modifier::ofKeyState(IBUS_SUPER_MASK) == Modifier::command &&
              Modifier::ofKeyState(IBUS_HYPER_MASK) == Modifier::command &&
              Modifier::ofKeyState(IBUS_META_MASK) == Modifier::command);

ModifierFlags InputKeyTranslator::flagsOf(std::uint32_t state) const {
    // Caps Lock comes from the lock as followed here, not from the state's bit.
    return (Modifier::ofKeyState(state) & ~Modifier::capsLock) | (capsLocked_ ? Modifier::capsLock : 0);
}

std::optional<InputKeyEvent> InputKeyTranslator::translate(std::uint32_t keyval, std::uint32_t keycode,
                                                           std::uint32_t state, bool onISOKeyboard) {
    const bool released = (state & IBUS_RELEASE_MASK) != 0;
    InputKeyEvent event;
    event.onISOKeyboard = onISOKeyboard;
    event.timestamp = clock_();

    if (const std::optional<ModifierFlags> modifier = modifierOfKey(keyval)) {
        if (*modifier == Modifier::capsLock) {
            // The press toggles the lock; its release changes nothing but is still a modifier event.
            if (!released) capsLocked_ = (state & IBUS_LOCK_MASK) == 0;
        } else {
            capsLocked_ = (state & IBUS_LOCK_MASK) != 0;
        }
        if (!released && heldModifiers_.contains(keycode)) {
            return std::nullopt;  // auto-repeat of a held modifier changes nothing
        }
        ModifierFlags flags = flagsOf(state);
        if (released) {
            heldModifiers_.erase(keycode);
            if (*modifier != Modifier::capsLock) {
                flags &= ~*modifier;
                // The same modifier on the other side of the keyboard is still down.
                for (const auto& [held, heldFlag] : heldModifiers_) flags |= heldFlag;
            }
        } else {
            heldModifiers_.emplace(keycode, *modifier);
            if (*modifier != Modifier::capsLock) flags |= *modifier;
        }
        event.kind = InputKeyEvent::Kind::modifiersChanged;
        event.modifiers = flags;
        return event;
    }

    if (released) {
        heldKeys_.erase(keycode);
        return std::nullopt;
    }
    capsLocked_ = (state & IBUS_LOCK_MASK) != 0;
    event.kind = InputKeyEvent::Kind::keyDown;
    event.isRepeat = !heldKeys_.insert(keycode).second;
    if (keycode <= UINT16_MAX) {
        event.keyCode = VirtualKeyCode::ofEvdevCode(static_cast<std::uint16_t>(keycode), onISOKeyboard);
    }
    event.modifiers = flagsOf(state);
    return event;
}

void InputKeyTranslator::forgetHeldKeys() {
    heldKeys_.clear();
    heldModifiers_.clear();
}

}  // namespace velk
