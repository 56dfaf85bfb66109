#include "App/KeyboardViewerStandIn.hpp"

#include "Server/KeystrokeHandler.hpp"

#include <string>

namespace velk {

void KeyboardViewerStandIn::toggle() { log_.warning("The keyboard viewer was asked to show; it is not built yet"); }

void KeyboardViewerStandIn::show(const KeystrokeHandler& handler) {
    log_.info("The keyboard viewer would now show " + handler.selected().choice().displayName());
}

}  // namespace velk
