// Named notifications delivered synchronously to the observers of that name, in the order they were added.
#pragma once

#include "Platform/Foundation/Observable.hpp"

#include <any>
#include <functional>
#include <map>
#include <string>

namespace velk {

using UserInfo = std::map<std::string, std::any>;

struct Notification {
    std::string name;
    UserInfo userInfo;
};

// Removes its observer when destroyed.
using ObserverToken = Subscription;

// Observers may be added and removed from any thread and from inside a delivery: one added during a post
// is not called for it, one removed during a post is not called any more. Removing waits for a call in
// progress on another thread to return, as cancelling a Subscription does.
class NotificationCenter {
public:
    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // The process-wide centre.
    [[nodiscard]] static NotificationCenter& defaultCenter();

    // Calls every observer of the name on this thread before it returns.
    void post(std::string name, UserInfo userInfo = {}) const;

    // Calls the observer for each notification of the name until the token is destroyed.
    [[nodiscard]] ObserverToken addObserver(std::string name, std::function<void(const Notification&)> observer) const;

private:
    Signal<Notification> notifications_;
};

}  // namespace velk
