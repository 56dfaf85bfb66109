// What a temporary activation needs of the application: whether it is active, and the steps that let it
// become active and hand the focus back.
#pragma once

#include <string_view>

namespace velk {

class ActivatingApp {
public:
    // Posted on the default notification centre when an activation asked for through activate() has come,
    // and whenever the application stops being active.
    static constexpr std::string_view didBecomeActiveNotification = "ApplicationDidBecomeActive";
    static constexpr std::string_view didResignActiveNotification = "ApplicationDidResignActive";

    virtual ~ActivatingApp() = default;

    // One of the application's windows has the focus.
    [[nodiscard]] virtual bool isActive() const = 0;
    // Notes the application typed into and lets the application become active; false when it may not.
    [[nodiscard]] virtual bool allowActivation() = 0;
    // Makes the application active, whatever application is active now.
    virtual void activate() = 0;
    // Gives the focus back to the application typed into.
    virtual void returnFocus() = 0;
    // Keeps the application from becoming active again.
    virtual void forbidActivation() = 0;
};

}  // namespace velk
