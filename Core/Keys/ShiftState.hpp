#pragma once

namespace velk {

// The shift state a key's faces are asked for.
enum class ShiftState {
    base,
    autoCapitalized,  // the keyboard capitalises the next letter by itself, as at a sentence start
    shifted,          // the user holds or locked shift
};

}  // namespace velk
