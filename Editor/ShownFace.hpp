// The face of the keys the editor shows and edits. Option faces exist on the desktop keyboard only.
// It stands apart from the editing session so that the edit history, beneath the session, can name it.
#pragma once

namespace velk {

enum class ShownFace { tap, shift, option, optionShift };

}  // namespace velk
