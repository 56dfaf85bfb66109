// The running application for temporary activations: it remembers the application typed into (its focused
// window, where the window system tells), lets a window of ours take the focus, and hands the focus back.
#pragma once

#include "Platform/Desktop/WindowFocus.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Windows/SharingApp.hpp"

#include <QMetaObject>
#include <QSocketNotifier>

#include <memory>
#include <optional>

namespace velk {

class RunningApp final : public SharingApp {
public:
    // Posts the application's became-active and resigned-active notifications on `notifications` while it
    // lives, and follows the focused window through `windowFocus` where there is one; needs the QApplication.
    explicit RunningApp(const NotificationCenter& notifications = NotificationCenter::defaultCenter(),
                        std::unique_ptr<WindowFocus> windowFocus = WindowFocus::ofApplication());
    RunningApp(const RunningApp&) = delete;
    RunningApp& operator=(const RunningApp&) = delete;
    ~RunningApp() override;

    // The window typed into: the last focused window that is not ours. Unknown without an X11 desktop.
    std::optional<WindowFocus::Window> focusedApp;

    [[nodiscard]] bool isActive() const override;
    // There is no activation policy to change here, so activation is always allowed.
    [[nodiscard]] bool allowActivation() override;
    // Focuses the first shown window of ours that takes the focus; the activation is reported once it has it.
    void activate() override;
    void returnFocus() override;
    void forbidActivation() override;
    void removeWindows(QWidget& attachedTo) override;

private:
    void refreshFocusedApp();

    const NotificationCenter& notifications_;
    std::unique_ptr<WindowFocus> windowFocus_;
    std::unique_ptr<QSocketNotifier> focusChanges_;
    // Only an activation asked for counts as one: a window of ours that the user focuses (the settings)
    // keeps the focus rather than handing it straight back.
    bool activationAsked_ = false;
    bool wasActive_ = false;
    QMetaObject::Connection stateChanges_;
};

}  // namespace velk
