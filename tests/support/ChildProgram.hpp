// A program a test starts for the length of a fixture (a bus daemon, a display server): it writes one line
// on its standard output once it is ready (an address, a display number), and is stopped by its pid.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

namespace velk::testing {

class ChildProgram {
public:
    explicit ChildProgram(std::vector<std::string> arguments) {
        // Made before the fork: the child of a program with threads may only call what is safe after one.
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            // Its notes (about resource limits it may not raise, say) are of no interest here.
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            // Nothing of the test's own (a death test's pipe) may stay open in the child.
            for (int fd = STDERR_FILENO + 1; fd < 1024; ++fd) {
                close(fd);
            }
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') {
            firstLine_ += c;
        }
        close(out[0]);
        if (firstLine_.empty()) {
            stop();
            throw std::runtime_error(arguments[0] + " did not start");
        }
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;
    ~ChildProgram() { stop(); }

    // What it wrote first, without the line break.
    [[nodiscard]] const std::string& firstLine() const { return firstLine_; }

private:
    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

    pid_t pid_ = -1;
    std::string firstLine_;
};

}  // namespace velk::testing
