// The desktop session an end-to-end test runs the engine in, for as long as it lives: a virtual display that
// DISPLAY names, a folder for the clients' files, a private ibus-daemon that starts the program just built,
// the defaults the engine starts with, the test's own bus connection and the desktop panel it plays on it.
#pragma once

#include "support/DesktopPanel.hpp"
#include "support/EngineProcess.hpp"
#include "support/PrivateIBusDaemon.hpp"
#include "support/RealSessionTools.hpp"
#include "support/TemporaryDirectory.hpp"
#include "support/VirtualDisplay.hpp"

#include <ibus.h>

#include <filesystem>
#include <optional>
#include <string>

namespace velk::testing {

class EngineSession {
public:
    // The engine has not started yet: choosing it for a focused field starts it with these defaults.
    EngineSession(const std::optional<std::string>& recordedVersion, ViewerAtStart viewer) {
        // Under the daemon's XDG_CONFIG_HOME, before the engine first reads them.
        writeStartingDefaults(recordedVersion, viewer);
        bus_ = ibus_bus_new();
        panel_.emplace(bus_);
    }
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;
    ~EngineSession() { g_object_unref(bus_); }

    // As DISPLAY names it, ":N".
    [[nodiscard]] std::string displayName() const { return display_.name(); }
    [[nodiscard]] const std::filesystem::path& folder() const { return folder_.path(); }
    [[nodiscard]] IBusBus* bus() const { return bus_; }
    [[nodiscard]] DesktopPanel& panel() { return *panel_; }
    // Stops the daemon now; the engine sees its connection close.
    void stopDaemon() { daemon_.stop(); }

private:
    VirtualDisplay display_;
    DisplayInUse displayInUse_{display_.name()};
    TemporaryDirectory folder_;
    PrivateIBusDaemon daemon_{{componentFor(folder_.path())}};
    IBusBus* bus_ = nullptr;
    std::optional<DesktopPanel> panel_;
};

}  // namespace velk::testing
