/*
 * Sends every name through one shared signal. Adding an observer subscribes a wrapper that
 * compares names, so a post reaches each wrapper in the centre and only those with an equal name
 * pass the notification on; the returned token ends that wrapper's subscription.
 */
#include "Platform/Foundation/NotificationCenter.hpp"

#include <utility>

namespace velk {

NotificationCenter& NotificationCenter::defaultCenter() {
    // Never destroyed, so observers that end during static destruction still find it.
    static auto* const center = new NotificationCenter();
    return *center;
}

void NotificationCenter::post(std::string name, UserInfo userInfo) const {
    notifications_.send(Notification{std::move(name), std::move(userInfo)});
}

ObserverToken NotificationCenter::addObserver(std::string name,
                                              std::function<void(const Notification&)> observer) const {
    return notifications_.subscribe(
        [name = std::move(name), observer = std::move(observer)](const Notification& notification) {
            if (notification.name == name) {
                observer(notification);
            }
        });
}

}  // namespace velk
