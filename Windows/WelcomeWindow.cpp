#include "Windows/WelcomeWindow.hpp"

#include "Windows/WelcomeView.hpp"

#include <memory>
#include <utility>

namespace velk {

WelcomeWindow::WelcomeWindow(VersionRecord record, VelkKeysWindow& window, std::function<bool()> isVelkKeysSelected,
                             TimerMaker timers, std::function<bool()> isSecureInputOn)
    : record_(std::move(record)),
      window_(window),
      isVelkKeysSelected_(std::move(isVelkKeysSelected)),
      timers_(std::move(timers)),
      isSecureInputOn_(std::move(isSecureInputOn)),
      page_(WindowPage::of("Velk Keys",
                           std::make_unique<WelcomeView>([&window] { window.open(VelkKeysWindow::Tab::layouts); }))) {}

void WelcomeWindow::inputMethodActivated() {
    if (record_.recorded()) {
        return;
    }
    check_ = timers_(firstRunDelay, false, [this] { openIfFirstRun(); });
}

void WelcomeWindow::openIfFirstRun() {
    // Each test that fails leaves the version unrecorded, so that the next activation tries again.
    if (record_.recorded() || !isVelkKeysSelected_()) {
        return;
    }
    // The user is busy in the utility window or typing a password.
    if (window_.panel().isVisible() || isSecureInputOn_()) {
        return;
    }
    window_.show(page_, std::nullopt);
    if (window_.isShowing(page_)) {
        record_.recordVersion();
    }
}

}  // namespace velk
