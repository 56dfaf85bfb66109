// An X11 display of the test's own: Xvfb on a display number it picks itself, stopped by its pid.
#pragma once

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <stdexcept>
#include <string>

namespace velk::testing {

class VirtualDisplay {
public:
    VirtualDisplay() {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        const std::string fd = std::to_string(out[1]);
        pid_ = fork();
        if (pid_ == 0) {
            close(out[0]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        std::string number;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(out[0]);
        if (number.empty()) throw std::runtime_error("Xvfb gave no display number");
        name_ = ":" + number;
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    // As DISPLAY names it, ":N".
    [[nodiscard]] const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

}  // namespace velk::testing
