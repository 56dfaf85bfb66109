// Which keyboard the editor draws for its session, and in which face: the Mac keyboard with its modifier
// row, or a touch keyboard laid out for the depicted device, or for a standard one of that size.
#pragma once

#include "Editor/DepictedDisplay.hpp"
#include "Editor/LayoutEditingSession.hpp"
#include "Keyboard/KeyFacesState.hpp"
#include "Keyboard/KeyboardFaces.hpp"

#include <optional>

namespace velk {

class EditorKeyboardFaces {
public:
    EditorKeyboardFaces() = delete;

    // The faces a session's face shows: shifted for the shift faces, Option held for the option faces.
    [[nodiscard]] static KeyFacesState state(LayoutEditingSession::Face face);
    // The display a touch keyboard of the size is laid out for: the depicted device's when its keyboard is
    // of that very size, else a standard device of the size.
    [[nodiscard]] static DepictedDisplay display(KeyboardSize size, const std::optional<DepictedDisplay>& device);
    [[nodiscard]] static KeyboardFaces of(const LayoutEditingSession& session,
                                          const std::optional<DepictedDisplay>& device);
};

}  // namespace velk
