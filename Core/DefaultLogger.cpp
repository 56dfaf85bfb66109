#include "Core/DefaultLogger.hpp"

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <utility>

namespace velk {

namespace {

// A reader that has gone away must not end the process: SIGPIPE is held back on this thread while the
// line is written, and one that this write raised is taken back before the mask is restored.
void writeToStandardOutput(const std::string& line) {
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &previous);
    sigset_t pending;
    sigpending(&pending);
    const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;

    // One locked stdio call per line keeps lines from two threads whole.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);

    sigpending(&pending);
    if (!pendingBefore && sigismember(&pending, SIGPIPE) == 1) {
        const timespec noWait{};
        sigtimedwait(&brokenPipe, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

}  // namespace

DefaultLogger::DefaultLogger(std::string category) : category_(std::move(category)) {}

void DefaultLogger::debug(std::string_view message) { write("] DEBUG: ", message); }
void DefaultLogger::info(std::string_view message) { write("] INFO: ", message); }
void DefaultLogger::warning(std::string_view message) { write("] WARNING: ", message); }
void DefaultLogger::error(std::string_view message) { write("] ERROR: ", message); }

void DefaultLogger::write(std::string_view marker, std::string_view message) const {
    std::string line;
    line.reserve(1 + category_.size() + marker.size() + message.size() + 1);
    line += '[';
    line += category_;
    line += marker;
    line += message;
    line += '\n';
    writeToStandardOutput(line);
}

}  // namespace velk
