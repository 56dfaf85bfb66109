// How wide the editor draws its keyboard: about 233 points high, within the room there is, never smaller
// than 0.62 of its natural width (it scrolls sideways then) and never beyond 1.5 times it.
#pragma once

#include "Core/Appearance/Size.hpp"

namespace velk {

struct EditorKeyboardWidth {
    // The height the editor aims its keyboards at, and the bounds of the drawn width as parts of the
    // natural width.
    static constexpr double targetHeight = 233.28;
    static constexpr double floorScale = 0.62;
    static constexpr double ceilingScale = 1.5;
    // The least share of its natural width a keyboard squeezed by height keeps.
    static constexpr double desktopLeastScale = 0.53;
    static constexpr double deviceLeastScale = 0.62;

    double aspectRatio = 1;  // natural width ÷ natural height
    double width = 0;        // the drawn width
    double leastWidth = 0;
    double available = 0;

    // For a keyboard of its natural size in the available width.
    [[nodiscard]] static EditorKeyboardWidth of(Size natural, double available, bool isDesktop);

    // Drawn wider than the room, so it scrolls sideways.
    [[nodiscard]] bool scrolls() const { return available < width; }
    [[nodiscard]] double height() const { return width / aspectRatio; }

    bool operator==(const EditorKeyboardWidth&) const = default;
};

}  // namespace velk
