/*
 * Takes a layout file through one share at a time: it activates the application, shows a picker at
 * the mouse, then saves or hands the file to the chosen service, and finally gives the activation
 * back. Each share has a number, and an answer that arrives late is dropped when the number no
 * longer matches share_. Notifications about the application, key windows, sheets and hidden
 * panels can also end a share or bring the application forward again. Every ending of a share
 * whose picker could be shown goes through end(), which acts once and leaves share_ in place so
 * the panel can be reopened.
 */
#include "Windows/LayoutShare.hpp"

#include "Platform/Foundation/Log.hpp"

#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QWidget>

#include <any>
#include <string>
#include <utility>

namespace velk {

namespace {

const Log& sharingLog() {
    static const Log log(logSubsystem, "Sharing");
    return log;
}

std::string said(bool value) { return value ? "1" : "0"; }

constexpr const char* windowKey = "window";

QWidget* windowOf(const Notification& notification) {
    const auto found = notification.userInfo.find(windowKey);
    if (found == notification.userInfo.end()) {
        return nullptr;
    }
    // The pointer form of any_cast gives null for a value of another type instead of throwing. The
    // type must match exactly, so announce() stores a plain QWidget pointer, not one to a derived
    // class.
    const auto* window = std::any_cast<QWidget*>(&found->second);
    return window != nullptr ? *window : nullptr;
}

std::string messageOf(LayoutShare::Refusal::Kind kind) {
    switch (kind) {
        case LayoutShare::Refusal::Kind::notActivated:
            return QCoreApplication::translate("LayoutShare",
                                               "The share window cannot be shown just now. Save the layout to a file "
                                               "and share that instead.")
                .toStdString();
        case LayoutShare::Refusal::Kind::anotherSheetIsOpen:
            return QCoreApplication::translate("LayoutShare",
                                               "Another layout is being shared. Finish sharing it first.")
                .toStdString();
        case LayoutShare::Refusal::Kind::updateIsShowing:
            return QCoreApplication::translate("LayoutShare", "Velk Keys is showing an update. Close its window first.")
                .toStdString();
    }
    fatal("A share refusal of no known kind");
}

}  // namespace

LayoutShare::Refusal::Refusal(Kind kind) : Error(messageOf(kind)), kind_(kind) {}

LayoutShare::LayoutShare(SharingApp& app, TemporaryActivation& activation, const NotificationCenter& notifications,
                         MakePicker makePicker, std::vector<SharingService> services, WindowTest hasSheet,
                         WindowTest hasServiceWindows)
    : app_(app),
      activation_(activation),
      makePicker_(std::move(makePicker)),
      services_(std::move(services)),
      hasSheet_(std::move(hasSheet)),
      hasServiceWindows_(std::move(hasServiceWindows)) {
    resigned_ = notifications.addObserver(std::string(ActivatingApp::didResignActiveNotification),
                                          [this](const Notification&) { appResigned(); });
    becameKey_ = notifications.addObserver(std::string(windowDidBecomeKeyNotification),
                                           [this](const Notification& notice) { windowBecameKey(windowOf(notice)); });
    sheetEnds_ = notifications.addObserver(std::string(windowDidEndSheetNotification),
                                           [this](const Notification& notice) { sheetEnded(windowOf(notice)); });
    panelHides_ =
        notifications.addObserver(std::string(UtilityPanel::didHideNotification),
                                  [this](const Notification& hidden) { panelHidden(UtilityPanel::panelOf(hidden)); });
}

void LayoutShare::announce(std::string_view notification, QWidget& window) {
    NotificationCenter::defaultCenter().post(std::string(notification), {{windowKey, &window}});
}

bool LayoutShare::hasAttachedSheet(const QWidget& panel) {
    for (const QDialog* dialog : panel.findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        // Only a visible window-modal dialog directly under the panel counts as its sheet; a
        // hidden one that is kept for reuse does not.
        if (dialog->isVisible() && dialog->windowModality() == Qt::WindowModal) {
            return true;
        }
    }
    return false;
}

bool LayoutShare::hasChildWindows(const QWidget& panel) {
    for (const QWidget* child : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isWindow() tells separate windows from the widgets laid out inside the panel. A visible
        // sheet counts here too.
        if (child->isWindow() && child->isVisible()) {
            return true;
        }
    }
    return false;
}

bool LayoutShare::serviceIsOpen(const Share& share) const {
    // Other windows on the panel count only once a service is chosen, so nothing that is up beside
    // the picker is taken for a service. A panel that is gone has nothing open.
    return share.panel && (hasSheet_(*share.panel) || (share.service && hasServiceWindows_(*share.panel)));
}

void LayoutShare::share(const std::filesystem::path& file, UtilityPanel& panel, std::function<void()> save,
                        std::function<void(const std::exception&)> failed) {
    // Only a share whose service is still open blocks a new one. A share that has got no further
    // than its picker is replaced below.
    if (isUnderWay() && serviceIsOpen(*share_)) {
        failed(Refusal(Refusal::Kind::anotherSheetIsOpen));
        return;
    }
    const bool activationHeld = std::holds_alternative<TemporaryActivation::Activating>(activation_.state()) ||
                                std::holds_alternative<TemporaryActivation::Active>(activation_.state());
    // With a share under way the activation is that share's own and can be taken over; without
    // one, something else holds it and must finish first.
    if (activationHeld && !isUnderWay()) {
        failed(Refusal(Refusal::Kind::updateIsShowing));
        return;
    }
    // Read now because activation may answer later, when the mouse may have moved away from where
    // the user asked to share.
    const QPoint mouse = QCursor::pos();
    const std::uint64_t id = ++lastID_;
    share_ = Share{.id = id,
                   .file = file,
                   .panel = &panel,
                   .save = std::move(save),
                   .failed = std::move(failed),
                   .picker = nullptr,
                   .service = std::nullopt};
    activation_.begin([this, id, mouse](bool ready) {
        // If share 5 has replaced share 4, the answer meant for 4 finds the number 5 here and does
        // nothing. A share that ended while waiting is dropped as well.
        if (!share_ || share_->id != id || !share_->isUnderWay) {
            return;
        }
        if (!ready) {
            // Moved out before the reset destroys the share that holds it; by the time it runs,
            // share_ is empty and a new share can start.
            const auto failed = std::move(share_->failed);
            share_.reset();
            failed(Refusal(Refusal::Kind::notActivated));
            return;
        }
        showPicker(id, mouse);
    });
}

void LayoutShare::showPicker(std::uint64_t id, QPoint at) {
    // The panel can have gone away while the application was being activated.
    if (!share_->panel) {
        end({});
        return;
    }
    // Saving is always item 0 and the services follow in order, so pickerClosed takes one off the
    // index: with three services the items run from 0 to 3, and item 2 is services_[1].
    std::vector<SharingServicePicker::Item> items = {
        {QCoreApplication::translate("LayoutShare", "Save to File…").toStdString(), "folder"}};
    for (const SharingService& service : services_) {
        items.push_back({service.title, service.symbol});
    }
    share_->picker = makePicker_();
    share_->picker->show(items, at, *share_->panel,
                         [this, id](std::optional<std::size_t> chosen) { pickerClosed(id, chosen); });
}

void LayoutShare::pickerClosed(std::uint64_t id, std::optional<std::size_t> chosen) {
    sharingLog().notice("Picker closed, service chosen: " + said(chosen.has_value()));
    if (!share_ || share_->id != id) {
        return;
    }
    if (!chosen) {
        end({});
        return;
    }
    // Set before the service starts, because its reports find the share through serving(), which
    // wants a chosen service.
    share_->service = chosen;
    if (*chosen == 0) {
        // Saving is passed on as the step after the end, so it runs once the activation has been
        // given back.
        end(share_->save);
        return;
    }
    services_.at(*chosen - 1)
        .perform(
            share_->file, [this, id] { serviceShared(id); },
            [this, id](const std::exception& error) { serviceFailed(id, error); });
}

// The share a service's report belongs to, or null when another share has taken its place or no
// service was chosen.
LayoutShare::Share* LayoutShare::serving(std::uint64_t id) {
    return share_ && share_->id == id && share_->service ? &*share_ : nullptr;
}

void LayoutShare::serviceShared(std::uint64_t id) {
    sharingLog().notice("Service reports the file shared");
    Share* share = serving(id);
    // While the sheet is still up the share goes on, and sheetEnded() ends it when the sheet
    // closes.
    if (share != nullptr && !(share->panel && hasSheet_(*share->panel))) {
        end({});
    }
}

void LayoutShare::serviceFailed(std::uint64_t id, const std::exception& error) {
    sharingLog().notice(std::string("Service reports failure: ") + error.what());
    Share* share = serving(id);
    if (share == nullptr) {
        return;
    }
    // Copied out first, so the report below does not depend on what end() does to the share.
    const auto failed = share->failed;
    if (!(share->panel && hasSheet_(*share->panel))) {
        end({});
    }
    // The user chose to stop; there is nothing to tell them.
    if (dynamic_cast<const SharingService::Cancelled*>(&error) == nullptr) {
        failed(error);
    }
}

void LayoutShare::end(std::function<void()> then) {
    // A share that has already ended is not ended twice, but the following step still runs, at
    // once.
    if (!isUnderWay()) {
        if (then) then();
        return;
    }
    Share& share = *share_;
    // Marked first, so that a notification set off by the steps below finds no share under way and
    // cannot start a second ending.
    share.isUnderWay = false;
    // Visibility and position are taken before the activation is given back, so the panel returns
    // only if it was open at this point, and to the same place.
    share.reopensPanel = share.panel && share.panel->isVisible();
    const QPoint origin = share.panel ? share.panel->pos() : QPoint();
    const bool windowsStay = share.panel && hasServiceWindows_(*share.panel);
    sharingLog().notice("Share ended, service's windows still on the panel: " + said(windowsStay));
    if (windowsStay) {
        app_.removeWindows(*share.panel);
    }
    activation_.end([this, id = share.id, origin, then = std::move(then)](bool focusReturned) {
        // The panel is reopened only when focus went back, no newer share has begun and the panel
        // still exists. The following step runs in any case, after the reopening.
        if (focusReturned && share_ && share_->id == id && share_->reopensPanel && share_->panel) {
            share_->panel->open();
            share_->panel->move(origin);
        }
        if (then) then();
    });
}

void LayoutShare::appResigned() {
    const bool serviceOpen = share_ && serviceIsOpen(*share_);
    sharingLog().notice("Went to another app, service open: " + said(serviceOpen));
    // With only the picker up, the user has left it.
    if (isUnderWay() && share_->picker && !share_->service && !serviceOpen) {
        end({});
    }
}

void LayoutShare::windowBecameKey(const QWidget* window) {
    if (window == nullptr || !isUnderWay() || !serviceIsOpen(*share_)) {
        return;
    }
    // A panel takes the keyboard without the application; a dialog or window of the service needs it active.
    if (dynamic_cast<const UtilityPanel*>(window) != nullptr) {
        return;
    }
    // Asks for activation only while the temporary activation is meant to be in force and the
    // application has lost it; otherwise there is nothing to restore.
    if (std::holds_alternative<TemporaryActivation::Active>(activation_.state()) && !app_.isActive()) {
        app_.activate();
    }
}

void LayoutShare::sheetEnded(const QWidget* window) {
    // The notification must name the panel that carried the sheet, not the sheet itself; other
    // windows are ignored.
    if (window == nullptr || !share_ || share_->panel != window) {
        return;
    }
    sharingLog().notice("The panel's sheet ended");
    end({});
}

void LayoutShare::panelHidden(UtilityPanel* panel) {
    if (panel == nullptr) {
        return;
    }
    // The share ends first, and because the panel is no longer visible, end() does not mark it for
    // reopening. The windows are then removed for any hidden panel, whether it was sharing or not.
    if (isUnderWay() && share_->panel == panel) {
        end({});
    }
    app_.removeWindows(*panel);
}

}  // namespace velk
