/*
 * Turns an editing session into what the keyboard view draws. `of` reads the session's layout and
 * device size: without a size it draws the layout's "desktop" layer as physical keys, and with one
 * it asks `display` for the screen to lay the touch keys out on. `state` is independent of both
 * and depends on the face alone.
 */
#include "EditorViews/EditorKeyboardFaces.hpp"

#include "Core/Layouts/KeyboardLayout.hpp"
#include "Platform/Foundation/Error.hpp"

namespace velk {

KeyFacesState EditorKeyboardFaces::state(LayoutEditingSession::Face face) {
    using Face = LayoutEditingSession::Face;
    // `optionShift` passes both tests and gives shifted keys with Option held.
    const bool shifted = face == Face::shift || face == Face::optionShift;
    const bool option = face == Face::option || face == Face::optionShift;
    return KeyFacesState::resting(shifted ? ShiftState::shifted : ShiftState::base, option);
}

DepictedDisplay EditorKeyboardFaces::display(KeyboardSize size, const std::optional<DepictedDisplay>& device) {
    // A depicted midSize device doesn't serve a compact session, which then gets 402 by 874 and no
    // globe key.
    if (device && device->keyboardSize() == size) {
        return *device;
    }
    switch (size) {
        case KeyboardSize::compact:
            return {.size = {402, 874}, .globeRequired = false};
        case KeyboardSize::midSize:
            return {.size = {744, 1133}, .globeRequired = true};
        case KeyboardSize::fullSize:
            return {.size = {1032, 1376}, .globeRequired = true};
    }
    fatal("A keyboard size outside its three cases");
}

KeyboardFaces EditorKeyboardFaces::of(const LayoutEditingSession& session,
                                      const std::optional<DepictedDisplay>& device) {
    const KeyboardLayout& layout = session.editor().keyboardLayout();
    const auto size = session.keyboard().deviceSize();
    if (!size) {
        return KeyboardFaces::physicalKeys(layout.keyLayer("desktop"), true);
    }
    const DepictedDisplay shown = display(*size, device);
    return KeyboardFaces::shavianLayout(layout, shown.size, shown.globeRequired);
}

}  // namespace velk
