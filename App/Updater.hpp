// The updater as the update prompts use it.
#pragma once

namespace velk {

class Updater {
public:
    virtual ~Updater() = default;

    // Whether a check can start now.
    [[nodiscard]] virtual bool canCheckForUpdates() const = 0;
    // Starts a check the user asked for, showing the updater's windows.
    virtual void checkForUpdates() = 0;
};

}  // namespace velk
