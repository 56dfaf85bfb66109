/*
 * Refuses every start with an UpdaterError, reports that no check is possible and ignores requests
 * for one.
 */
#include "Platform/Desktop/StandardUpdaterController.hpp"

namespace velk {

void StandardUpdaterController::startUpdater() {
    throw UpdaterError("updates come from the system's package manager.");
}

bool StandardUpdaterController::canCheckForUpdates() const { return false; }

void StandardUpdaterController::checkForUpdates() {}

}  // namespace velk
