/*
 * Derives one shift state from the stored facts, with the shift key outranking the automatic
 * capital.
 */
#include "Keyboard/ShiftStateDerivation.hpp"

namespace velk {

ShiftState ShiftStateDerivation::shiftState() const {
    // Tested before the shift layer, so that letters-only caps lock does not give the shifted
    // faces here.
    if (locksLatinLettersOnly && shiftKey.isCapsLock() && isOnLatinLayer) {
        return ShiftState::autoCapitalized;
    }
    if (shiftKey.requestsShiftLayer()) {
        return ShiftState::shifted;
    }
    return isAutoCapitalized() ? ShiftState::autoCapitalized : ShiftState::base;
}

bool ShiftStateDerivation::isAutoCapitalized() const {
    return !didOverrideAutoCapitalization && hostProposesAutoCapital;
}

}  // namespace velk
