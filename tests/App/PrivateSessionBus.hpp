// A session bus of the test's own: a dbus-daemon started on a socket in a temporary folder, with no
// services to start on demand, named by DBUS_SESSION_BUS_ADDRESS while it lives and stopped by its pid.
#pragma once

#include "support/TemporaryDirectory.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace velk::testing {

class PrivateSessionBus {
public:
    PrivateSessionBus() {
        const std::string config = (folder_.path() / "session.conf").string();
        std::ofstream(config) << "<busconfig><type>session</type><listen>unix:dir=" << folder_.path().string()
                              << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                 "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                 "<allow own=\"*\"/></policy></busconfig>";
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        // Made before the fork: the child of a program with threads may only call what is safe after one.
        const std::string configArgument = "--config-file=" + config;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            // Its notes about resource limits it may not raise are of no interest here.
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            // Nothing of the test's own (a death test's pipe) may stay open in the daemon.
            for (int fd = STDERR_FILENO + 1; fd < 1024; ++fd) {
                close(fd);
            }
            execlp("dbus-daemon", "dbus-daemon", configArgument.c_str(), "--print-address=1", "--nofork", "--nopidfile",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        std::string line;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') {
            line += c;
        }
        close(out[0]);
        if (line.empty()) throw std::runtime_error("dbus-daemon gave no address");
        address_ = line;
        if (const char* earlier = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
            earlier_ = earlier;
        }
        setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;
    ~PrivateSessionBus() {
        if (earlier_) {
            setenv("DBUS_SESSION_BUS_ADDRESS", earlier_->c_str(), 1);
        } else {
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    [[nodiscard]] const std::string& address() const { return address_; }

private:
    TemporaryDirectory folder_;
    pid_t pid_ = -1;
    std::string address_;
    std::optional<std::string> earlier_;
};

}  // namespace velk::testing
