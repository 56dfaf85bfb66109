/*
 * Follows which window outside this process has the focus, and moves the focus to a window of ours
 * and back. A socket notifier on the window system's connection keeps focusedApp current. Qt's
 * application state is turned into became-active and resigned-active notifications, the former
 * only between activate() and forbidActivation(). Without a WindowFocus, nothing is followed and
 * returnFocus() does nothing.
 */
#include "App/RunningApp.hpp"

#include "Platform/Foundation/Log.hpp"

#include <QDialog>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <string>
#include <utility>
#include <vector>

namespace velk {

namespace {

const Log& activationLog() {
    static const Log log(logSubsystem, "Activation");
    return log;
}

// The X11 windows of this process that exist on the display.
std::vector<WindowFocus::Window> ownWindows() {
    std::vector<WindowFocus::Window> windows;
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        // Windows without a platform handle are passed over, because winId() would create the
        // native window.
        if (window->handle() != nullptr) {
            windows.push_back(static_cast<WindowFocus::Window>(window->winId()));
        }
    }
    return windows;
}

}  // namespace

RunningApp::RunningApp(const NotificationCenter& notifications, std::unique_ptr<WindowFocus> windowFocus)
    : notifications_(notifications), windowFocus_(std::move(windowFocus)) {
    // Read once here, since the notifier reports only what changes later.
    refreshFocusedApp();
    if (windowFocus_) {
        focusChanges_ = std::make_unique<QSocketNotifier>(windowFocus_->fileDescriptor(), QSocketNotifier::Read);
        QObject::connect(focusChanges_.get(), &QSocketNotifier::activated, [this] {
            if (windowFocus_->takeFocusChange()) {
                refreshFocusedApp();
            }
        });
    }
    // Taken before connecting, so that the first state change is compared with the real state.
    wasActive_ = isActive();
    stateChanges_ =
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, [this](Qt::ApplicationState state) {
            const bool active = state == Qt::ApplicationActive;
            // Qt has several states that are not active; moving between those is no change here.
            if (active == wasActive_) {
                return;
            }
            wasActive_ = active;
            if (!active) {
                notifications_.post(std::string(didResignActiveNotification));
            } else if (activationAsked_) {
                notifications_.post(std::string(didBecomeActiveNotification));
            }
        });
}

// The lambda holds this but was connected without a context object, so Qt would not drop the
// connection when this object goes.
RunningApp::~RunningApp() { QObject::disconnect(stateChanges_); }

void RunningApp::refreshFocusedApp() {
    if (!windowFocus_) {
        return;
    }
    // An empty answer keeps the earlier window, so there is still one to return the focus to.
    if (const std::optional<WindowFocus::Window> focused = windowFocus_->focusedWindow(ownWindows())) {
        focusedApp = focused;
    }
}

bool RunningApp::isActive() const { return QGuiApplication::applicationState() == Qt::ApplicationActive; }

bool RunningApp::allowActivation() {
    refreshFocusedApp();
    return true;
}

void RunningApp::activate() {
    // Set before the focus is requested, because the state handler tests it when the activation
    // arrives.
    activationAsked_ = true;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && !window->flags().testFlag(Qt::WindowDoesNotAcceptFocus)) {
            window->raise();
            window->requestActivate();
            return;
        }
    }
}

void RunningApp::returnFocus() {
    if (!windowFocus_ || !focusedApp || !windowFocus_->exists(*focusedApp)) {
        // Nobody to hand the focus to: the window manager chooses, as it does when a window closes.
        return;
    }
    const QWindow* focused = QGuiApplication::focusWindow();
    // 0 says that no window of ours has the focus.
    const auto current = focused != nullptr ? static_cast<WindowFocus::Window>(focused->winId()) : 0;
    if (!windowFocus_->requestFocus(*focusedApp, current)) {
        activationLog().error("The app typed into did not take the focus back");
    }
    // The request may already have read the focus change from the connection, in which case the
    // notifier would not fire for it.
    if (windowFocus_->takeFocusChange()) {
        refreshFocusedApp();
    }
}

void RunningApp::forbidActivation() { activationAsked_ = false; }

void RunningApp::removeWindows(QWidget& attachedTo) {
    for (QWidget* child : attachedTo.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() || !child->isVisible()) {
            continue;
        }
        auto* dialog = qobject_cast<QDialog*>(child);
        // Rejecting tells whoever waits for the dialog's result that it was cancelled, which
        // hiding alone would not.
        if (dialog != nullptr && dialog->windowModality() == Qt::WindowModal) {
            dialog->reject();
        }
        child->hide();
    }
}

}  // namespace velk
