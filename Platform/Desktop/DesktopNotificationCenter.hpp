// The desktop's notification service (org.freedesktop.Notifications) on the session bus. The bus is served
// on a thread of the centre's own: every completion and every response arrives on that thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

class DesktopNotificationCenter {
public:
    // The action of a click on the notification itself.
    static constexpr std::string_view defaultAction = "default";

    // Whether notifications can be shown; a refusal without a reason means there is no service to show them.
    using AuthorizationCompletion = std::function<void(bool granted, std::optional<std::string> error)>;
    // The reason a notification was not shown, or none once the service accepted it.
    using AddCompletion = std::function<void(std::optional<std::string> error)>;
    // A request of ours and the action the user chose on it.
    using ResponseHandler = std::function<void(const std::string& identifier, const std::string& action)>;

    // Connects to the session bus on first use; `applicationName` is shown as the notifications' source.
    explicit DesktopNotificationCenter(std::string applicationName);
    DesktopNotificationCenter(const DesktopNotificationCenter&) = delete;
    DesktopNotificationCenter& operator=(const DesktopNotificationCenter&) = delete;
    // Waits for the calls under way, then leaves the bus.
    ~DesktopNotificationCenter();

    // Called for actions only when they come from the bus name that owns the service and answered our
    // request, and only for a request of ours still shown; each notification answers once.
    void setResponseHandler(ResponseHandler handler);
    void requestAuthorization(AuthorizationCompletion completion);
    // Shows a notification with the title alone, replacing the one shown before under the identifier.
    void add(std::string identifier, std::string title, AddCompletion completion);
    // Withdraws the notification of the identifier, shown or still being shown.
    void remove(std::string identifier);

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace velk
