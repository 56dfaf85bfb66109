#include "Platform/Desktop/MouseWatch.hpp"

#include "Platform/Desktop/RawButtonPresses.hpp"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <memory>
#include <optional>

namespace velk {

namespace {

// A press on one of our own windows is the user using it (a choice in the word popup), not a press
// elsewhere. X11 counts in the display's pixels, Qt's windows in its own scaled ones.
bool isOnOwnWindow(const std::optional<QPoint>& press) {
    if (!press) {
        return false;
    }
    const double ratio = qApp->devicePixelRatio();
    const QPoint point(static_cast<int>(press->x() / ratio), static_cast<int>(press->y() / ratio));
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->frameGeometry().contains(point)) {
            return true;
        }
    }
    return false;
}

struct Watch {
    Watch() = default;
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    // The last owner may let go from within the notifier's own signal, so the notifier goes once that has
    // returned.
    ~Watch() {
        notifier->setEnabled(false);
        notifier->deleteLater();
    }

    std::unique_ptr<RawButtonPresses> presses;
    std::function<void()> handler;
    QSocketNotifier* notifier = nullptr;
    bool stopped = false;
};

}  // namespace

StopWatchingMouse watchMouseInOtherApps(std::function<void()> handler) {
    // Under Wayland an X11 display may exist too, but it sees only the presses on X11 programs' windows.
    if (QGuiApplication::platformName() != "xcb") {
        return [] {};
    }
    return watchMouseInOtherApps(std::move(handler), nullptr);
}

StopWatchingMouse watchMouseInOtherApps(std::function<void()> handler, const char* display) {
    auto presses = RawButtonPresses::connect(display);
    if (!presses) {
        return [] {};
    }
    auto watch = std::make_shared<Watch>();
    watch->notifier = new QSocketNotifier(presses->fileDescriptor(), QSocketNotifier::Read);
    watch->presses = std::move(presses);
    watch->handler = std::move(handler);
    QObject::connect(watch->notifier, &QSocketNotifier::activated, watch->notifier,
                     [weak = std::weak_ptr<Watch>(watch)] {
                         const std::shared_ptr<Watch> watch = weak.lock();
                         if (!watch) {
                             return;
                         }
                         for (const std::optional<QPoint>& press : watch->presses->take()) {
                             // The handler may stop the watch; later presses then go unreported.
                             if (!watch->stopped && !isOnOwnWindow(press)) {
                                 watch->handler();
                             }
                         }
                     });
    return [watch] {
        watch->stopped = true;
        watch->notifier->setEnabled(false);
    };
}

}  // namespace velk
