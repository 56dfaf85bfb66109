// Which faces the keys show and type, worked out from the shift key and the few facts around it. Read
// anew for every event, so it never lags behind the shift key.
#pragma once

#include "Core/Gestures/ShiftKeyState.hpp"
#include "Core/Keys/ShiftState.hpp"

namespace velk {

struct ShiftStateDerivation {
    ShiftKeyState shiftKey;
    // Caps lock on the Latin layer capitalises letters only.
    bool locksLatinLettersOnly = false;
    bool isOnLatinLayer = false;
    // The user declined the automatic capital now proposed.
    bool didOverrideAutoCapitalization = false;
    // The presenting host's wish; false without a host.
    bool hostProposesAutoCapital = false;

    // The first rule that holds: letters-only caps lock on the Latin layer capitalises; any shift key state
    // but base shifts; a declined capital gives base; the host's wish capitalises.
    [[nodiscard]] ShiftState shiftState() const;
    [[nodiscard]] bool isAutoCapitalized() const;
};

}  // namespace velk
