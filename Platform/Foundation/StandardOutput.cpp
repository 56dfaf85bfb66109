#include "Platform/Foundation/StandardOutput.hpp"

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <ctime>

namespace velk {

// SIGPIPE is held back on this thread while the text is written, and one that this write raised is taken
// back before the mask is restored.
void writeToStandardOutput(std::string_view text) {
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &previous);
    sigset_t pending;
    sigpending(&pending);
    const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;

    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);

    sigpending(&pending);
    if (!pendingBefore && sigismember(&pending, SIGPIPE) == 1) {
        const timespec noWait{};
        sigtimedwait(&brokenPipe, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

}  // namespace velk
