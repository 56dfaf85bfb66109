// The on-screen keyboard viewer as the input controller drives it: shown or hidden from the input menu,
// following the typed layout, the held modifiers and each key typed on the physical keyboard.
#pragma once

#include "Platform/Desktop/ModifierFlags.hpp"
#include "Server/Keystroke.hpp"

#include <cstdint>

namespace velk {

class KeystrokeHandler;

// Main thread only.
class KeyboardViewer {
public:
    KeyboardViewer() = default;
    KeyboardViewer(const KeyboardViewer&) = delete;
    KeyboardViewer& operator=(const KeyboardViewer&) = delete;
    virtual ~KeyboardViewer() = default;

    // Shows a hidden viewer, hides a shown one; the "keyboardViewerShown" setting follows.
    virtual void toggle() = 0;
    [[nodiscard]] virtual bool isShown() const = 0;
    // Adopts the keystroke handler of a newly typed layout.
    virtual void show(const KeystrokeHandler& handler) = 0;
    // The Latin capitals lock and the modifiers held on the physical keyboard, shown on the keys.
    virtual void showHeldModifiers(bool locksCapitals, ModifierFlags heldModifiers) = 0;
    // A key-down of the physical keyboard and what it came to.
    virtual void keyPressed(std::uint16_t keyCode, bool onISOKeyboard, const Keystroke& keystroke) = 0;
    // Lets go of a key the mouse holds down on the viewer, with its hold timers.
    virtual void releaseMouseHeldKey() = 0;
    // The selected input source may be another one now.
    virtual void inputSourceMayHaveChanged() = 0;
};

}  // namespace velk
