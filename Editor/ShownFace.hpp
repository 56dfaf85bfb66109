// The face of the keys the editor shows and edits. Option faces exist on the desktop keyboard only.
// It stands apart from the editing session so that the edit history, beneath the session, can name it.
#pragma once

namespace velk {

enum class ShownFace { tap, shift, option, optionShift };

// The face a click on a drawn Shift key switches to: Shift toggles, Option stays as it is.
[[nodiscard]] ShownFace afterShiftClick(ShownFace face);
// The face a click on a drawn Option key switches to: Option toggles, Shift stays as it is.
[[nodiscard]] ShownFace afterOptionClick(ShownFace face);

[[nodiscard]] inline bool isShifted(ShownFace face) {
    return face == ShownFace::shift || face == ShownFace::optionShift;
}
[[nodiscard]] inline bool isOptionFace(ShownFace face) {
    return face == ShownFace::option || face == ShownFace::optionShift;
}

}  // namespace velk
