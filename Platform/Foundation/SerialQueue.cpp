/*
 * Runs work items one at a time, in the order added, on a thread of its own. async appends under
 * the mutex and wakes run; sync queues a wrapper and waits for it. The destructor joins only after
 * the items already queued have run.
 */
#include "Platform/Foundation/SerialQueue.hpp"

#include <pthread.h>

#include <utility>

namespace velk {

SerialQueue::SerialQueue(std::string label) : label_(std::move(label)), thread_([this] { run(); }) {}

SerialQueue::~SerialQueue() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_one();
    thread_.join();
}

void SerialQueue::async(std::function<void()> work) {
    {
        const std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
    }
    queued_.notify_one();
}

// Must not be called from the queue's own thread, which would wait for itself.
void SerialQueue::sync(const std::function<void()>& work) {
    std::mutex doneMutex;
    std::condition_variable doneSignal;
    bool done = false;
    async([&] {
        work();
        const std::lock_guard lock(doneMutex);
        done = true;
        // Notified under the lock, so the caller cannot return and destroy the signal during this
        // call.
        doneSignal.notify_one();
    });
    std::unique_lock lock(doneMutex);
    doneSignal.wait(lock, [&] { return done; });
}

void SerialQueue::run() {
    // Linux limits thread names to 15 characters plus the terminator.
    pthread_setname_np(pthread_self(), label_.substr(0, 15).c_str());
    while (true) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            queued_.wait(lock, [this] { return stopping_ || !work_.empty(); });
            if (work_.empty()) {
                return;
            }
            work = std::move(work_.front());
            work_.pop_front();
        }
        work();
    }
}

}  // namespace velk
