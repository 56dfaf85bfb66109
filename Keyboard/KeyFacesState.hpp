// What a drawing of key faces shows at one moment: the shift state, caps lock, option, the key drawn
// pressed, the character before the caret and the legends a waiting dead-key accent replaces.
#pragma once

#include "Core/Keys/ShiftState.hpp"

#include <map>
#include <optional>
#include <string>

namespace velk {

struct KeyFacesState {
    ShiftState shiftState = ShiftState::base;
    bool isCapsLockActive = false;
    std::optional<std::string> pressedKeyIdentifier = std::nullopt;
    std::optional<std::string> precedingCharacter = std::nullopt;
    bool isOptionHeld = false;
    std::map<std::string, std::string> accentedLetters = {};  // base legend to accented letter

    // Caps lock off, nothing pressed, nothing before the caret, no accent waiting.
    [[nodiscard]] static KeyFacesState resting(ShiftState shiftState, bool isOptionHeld) {
        return {.shiftState = shiftState, .isOptionHeld = isOptionHeld};
    }

    bool operator==(const KeyFacesState&) const = default;
};

}  // namespace velk
