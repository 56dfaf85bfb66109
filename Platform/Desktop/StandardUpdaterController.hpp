// The software updater's stand-in. On Debian the package manager updates Velk Keys, so this updater never
// starts: it never looks for, downloads or runs anything, and it never calls its user-interface delegate.
#pragma once

#include "Platform/Foundation/Error.hpp"

namespace velk {

class StandardUpdaterController {
public:
    class UpdaterError : public Error {
    public:
        using Error::Error;
    };

    // Throws UpdaterError with the reason the updater cannot start.
    void startUpdater();
    // Whether a check could start now: never, since the updater never started.
    [[nodiscard]] bool canCheckForUpdates() const;
    // A user-initiated check; without a started updater there is nothing to check with.
    void checkForUpdates();
};

}  // namespace velk
