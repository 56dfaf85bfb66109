// The room the editor's drawn keyboard takes for a proposal: as wide as it is drawn but never wider than the
// room, kept to its aspect ratio, and squeezed by a proposed height no further than its least width.
#pragma once

#include "Core/Appearance/Size.hpp"
#include "EditorViews/EditorKeyboardWidth.hpp"

#include <optional>

namespace velk {

struct KeyboardFrame {
    EditorKeyboardWidth drawn;

    // The proposal's width is not consulted: the keyboard scrolls sideways when it is wider than the room.
    [[nodiscard]] Size size(std::optional<double> proposedHeight) const;

    bool operator==(const KeyboardFrame&) const = default;
};

}  // namespace velk
