/*
 * Splits the shown face into a Shift and an Option flag, flips one and recombines them, so a
 * second click undoes the first.
 */
#include "Editor/ShownFace.hpp"

namespace velk {

namespace {

[[nodiscard]] ShownFace face(bool shifted, bool option) {
    if (option) {
        return shifted ? ShownFace::optionShift : ShownFace::option;
    }
    return shifted ? ShownFace::shift : ShownFace::tap;
}

}  // namespace

ShownFace afterShiftClick(ShownFace shown) { return face(!isShifted(shown), isOptionFace(shown)); }

// From shift this gives optionShift, and from optionShift shift again.
ShownFace afterOptionClick(ShownFace shown) { return face(isShifted(shown), !isOptionFace(shown)); }

}  // namespace velk
