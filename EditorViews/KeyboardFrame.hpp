// The size the editor gives its drawn keyboard: as wide as it is drawn, kept to its aspect ratio, never
// wider than the room, and squeezed by a height no further than its least width.
#pragma once

#include "Core/Appearance/Size.hpp"

#include <optional>

namespace velk {

struct KeyboardFrame {
    // Natural width over natural height of the drawn keyboard.
    double aspectRatio = 1;
    // The width it is drawn at.
    double width = 0;
    // The narrowest a height may squeeze it to.
    double leastWidth = 0;
    // The room the editor has for it.
    double available = 0;

    // The proposal's width is not consulted: the keyboard scrolls sideways when it is wider than the room.
    [[nodiscard]] Size size(std::optional<double> proposedHeight) const;

    bool operator==(const KeyboardFrame&) const = default;
};

}  // namespace velk
