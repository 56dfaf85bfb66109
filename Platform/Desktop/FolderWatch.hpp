// Follows changes inside folders (files made, written, removed, renamed, or given other rights) through
// inotify, and tells on the main queue: a burst of changes comes as one call, 0.1 s after its first.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace velk {

class FolderWatch {
public:
    // Starts watching; throws FileError for a folder that cannot be watched.
    FolderWatch(const std::vector<std::filesystem::path>& folders, std::function<void()> onChange);
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    // Stops watching; no call comes afterwards, not even one already on the main queue.
    ~FolderWatch();

private:
    void run();

    int inotify_ = -1;
    int stop_ = -1;
    // The main-queue calls hold it weakly, so a call posted before the end does nothing.
    std::shared_ptr<std::function<void()>> onChange_;
    std::thread thread_;
};

}  // namespace velk
