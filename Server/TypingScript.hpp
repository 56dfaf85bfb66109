// The script a physical key types in: the loaded Shavian layout, or the Latin layout while Caps Lock
// selects it.
#pragma once

namespace velk {

class KeyboardState;

enum class TypingScript { shavian, latin };

// Puts the keyboard state on the script's base layer unless it is already on a layer of that script.
void typeIn(KeyboardState& state, TypingScript script);

}  // namespace velk
