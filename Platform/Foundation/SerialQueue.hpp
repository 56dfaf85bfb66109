// Work run one closure at a time, in the order queued, on a thread of the queue's own, so that slow work
// (building word tries, reading word lists) stays off the main thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace velk {

class SerialQueue {
public:
    // The label names the thread (its first 15 bytes, as the kernel keeps them) and the queue in logs.
    explicit SerialQueue(std::string label);
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;
    // Runs what is queued, then ends the thread.
    ~SerialQueue();

    void async(std::function<void()> work);
    // Runs the work on the queue after everything queued before it, and returns once it has run. Must not
    // be called from the queue's own work.
    void sync(const std::function<void()>& work);

    [[nodiscard]] const std::string& label() const { return label_; }

private:
    void run();

    std::string label_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::function<void()>> work_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace velk
