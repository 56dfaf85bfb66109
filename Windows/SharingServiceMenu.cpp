/*
 * Shows the share items as a popup menu and reports the outcome after the menu has closed. Each
 * action records its index, and the hiding of the menu queues the call that passes it on.
 */
#include "Windows/SharingServiceMenu.hpp"

#include "KeyboardViews/SymbolImage.hpp"

#include <QAction>
#include <QPixmap>
#include <QTimer>

#include <memory>
#include <utility>

namespace velk {

namespace {

constexpr double symbolPointSize = 16;

}  // namespace

SharingServiceMenu::~SharingServiceMenu() {
    // The guarded pointer is null when the window the menu belongs to has already deleted it.
    if (menu_) {
        // With its signals cut first, a menu that hides on its way out does not start a report to
        // `closed`.
        menu_->disconnect();
        menu_->deleteLater();
    }
}

void SharingServiceMenu::show(const std::vector<Item>& items, QPoint at, QWidget& over,
                              std::function<void(std::optional<std::size_t>)> closed) {
    menu_ = new QMenu(&over);
    menu_->setObjectName("sharingServicePicker");
    // Shared by the actions and the closing handler; it stays empty when the menu is dismissed, so
    // `closed` then receives no index.
    auto chosen = std::make_shared<std::optional<std::size_t>>();
    for (std::size_t i = 0; i < items.size(); ++i) {
        QAction* action = menu_->addAction(QString::fromStdString(items[i].title));
        if (const auto symbol = SymbolImage::make(items[i].symbol, symbolPointSize)) {
            action->setIcon(
                QPixmap::fromImage(symbol->tinted(menu_->palette().color(QPalette::Text), menu_->devicePixelRatioF())));
        }
        QObject::connect(action, &QAction::triggered, menu_, [chosen, i] { *chosen = i; });
    }
    // A menu hides before the chosen action triggers, so the closing is told once both have happened.
    QObject::connect(menu_, &QMenu::aboutToHide, menu_, [menu = menu_.data(), chosen, closed = std::move(closed)] {
        QTimer::singleShot(0, menu, [chosen, closed] { closed(*chosen); });
    });
    menu_->popup(at);
}

}  // namespace velk
