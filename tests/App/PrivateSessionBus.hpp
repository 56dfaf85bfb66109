// A session bus of the test's own: a dbus-daemon on a socket in a temporary folder, with no services to
// start on demand, named by DBUS_SESSION_BUS_ADDRESS while it lives.
#pragma once

#include "support/ChildProgram.hpp"
#include "support/TemporaryDirectory.hpp"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace velk::testing {

class PrivateSessionBus {
public:
    PrivateSessionBus() {
        if (const char* earlier = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
            earlier_ = earlier;
        }
        setenv("DBUS_SESSION_BUS_ADDRESS", daemon_.firstLine().c_str(), 1);
    }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;
    ~PrivateSessionBus() {
        if (earlier_) {
            setenv("DBUS_SESSION_BUS_ADDRESS", earlier_->c_str(), 1);
        } else {
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
    }

private:
    static std::string writeConfiguration(const TemporaryDirectory& folder) {
        const std::string file = (folder.path() / "session.conf").string();
        std::ofstream(file) << "<busconfig><type>session</type><listen>unix:dir=" << folder.path().string()
                            << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                               "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                               "<allow own=\"*\"/></policy></busconfig>";
        return file;
    }

    TemporaryDirectory folder_;
    ChildProgram daemon_{{"dbus-daemon", "--config-file=" + writeConfiguration(folder_), "--print-address=1",
                          "--nofork", "--nopidfile"}};
    std::optional<std::string> earlier_;
};

}  // namespace velk::testing
