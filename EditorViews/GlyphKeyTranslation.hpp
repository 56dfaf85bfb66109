// The application's answer to which glyph the selected layout types for a key, placed on the page that
// hosts the layout editor so that the glyph fields below it find it.
#pragma once

#include "Platform/Desktop/ModifierFlags.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace velk {

struct GlyphKeyTranslation {
    // One key-down in a glyph field: the physical key by the kernel's input-event code (0 when the event
    // names none), and the modifiers held.
    struct KeyDown {
        std::uint16_t evdevCode = 0;
        ModifierFlags modifiers = 0;

        // From a key event's native scan code, an X keycode (the evdev code plus 8) under X11 and Wayland
        // alike, and its native modifier state, an X key state.
        [[nodiscard]] static KeyDown ofNative(std::uint32_t scanCode, std::uint32_t modifierState);

        bool operator==(const KeyDown&) const = default;
    };

    // Whether the current keyboard input source is this program's input method.
    std::function<bool()> isVelkKeysSelected;
    // The glyph the selected layout types for the key: none while Control or Command is held and for keys
    // whose output is blank; the option face while Option is held.
    std::function<std::optional<std::string>(const KeyDown&)> face;

    // Places the translation on a page for every glyph field below it; none takes it away.
    static void place(std::optional<GlyphKeyTranslation> translation, QWidget& on);
    // The translation placed on the widget or on its nearest ancestor that holds one.
    [[nodiscard]] static std::optional<GlyphKeyTranslation> of(const QWidget& widget);
};

}  // namespace velk
