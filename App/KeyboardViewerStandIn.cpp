/*
 * Logs a warning when asked to toggle, and passes capitals lock and held modifiers on to the
 * model.
 */
#include "App/KeyboardViewerStandIn.hpp"

namespace velk {

void KeyboardViewerStandIn::toggle() { log_.warning("The keyboard viewer was asked to show; it is not built yet"); }

void KeyboardViewerStandIn::showHeldModifiers(bool locksCapitals, ModifierFlags heldModifiers) {
    model_.setLocksCapitals(locksCapitals);
    model_.setHeldModifiers(heldModifiers);
}

}  // namespace velk
