/*
 * A thread sleeps in poll on two descriptors, inotify for changes and an eventfd for the stop, and
 * posts to the main queue once per burst. The constructor opens both before the thread starts; the
 * destructor signals, joins and only then closes them, so the thread never polls a closed
 * descriptor.
 */
#include "Platform/Desktop/FolderWatch.hpp"

#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/MainQueue.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

namespace velk {

namespace {

constexpr std::uint32_t changes =
    IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB;
constexpr int burstMilliseconds = 100;

// Discards what the events say, since the callback takes no arguments. The descriptor is
// non-blocking, so read fails once the queue is empty and ends the loop.
void drain(int fd) {
    std::array<char, 4096> buffer{};
    while (read(fd, buffer.data(), buffer.size()) > 0) {
    }
}

}  // namespace

FolderWatch::FolderWatch(const std::vector<std::filesystem::path>& folders, std::function<void()> onChange)
    : onChange_(std::make_shared<std::function<void()>>(std::move(onChange))) {
    inotify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_ < 0) throw files::FileError("watch", folders.empty() ? "" : folders.front(), errno);
    for (const auto& folder : folders) {
        if (inotify_add_watch(inotify_, folder.c_str(), changes) < 0) {
            // Saved first, because close may overwrite errno.
            const int code = errno;
            close(inotify_);
            throw files::FileError("watch", folder, code);
        }
    }
    stop_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (stop_ < 0) {
        const int code = errno;
        close(inotify_);
        throw files::FileError("watch", folders.empty() ? "" : folders.front(), code);
    }
    try {
        thread_ = std::thread([this] { run(); });
    } catch (...) {
        // A throwing constructor runs no destructor, so both descriptors are closed here.
        close(stop_);
        close(inotify_);
        throw;
    }
}

FolderWatch::~FolderWatch() {
    const std::uint64_t one = 1;
    (void)write(stop_, &one, sizeof one);
    thread_.join();
    close(stop_);
    close(inotify_);
    onChange_.reset();
}

void FolderWatch::run() {
    std::array<pollfd, 2> fds{pollfd{stop_, POLLIN, 0}, pollfd{inotify_, POLLIN, 0}};
    while (true) {
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // The stop is checked first, so changes pending beside it go unreported.
        if ((fds[0].revents & POLLIN) != 0) return;
        if ((fds[1].revents & POLLIN) == 0) continue;
        // Let the rest of the burst (a rewrite is several events) arrive, then tell once.
        if (poll(fds.data(), 1, burstMilliseconds) > 0) return;
        // Events at 0, 30 and 90 ms are all discarded here and give one call; one at 150 ms starts
        // another burst.
        drain(inotify_);
        MainQueue::async([onChange = std::weak_ptr(onChange_)] {
            if (auto call = onChange.lock()) (*call)();
        });
    }
}

}  // namespace velk
