#include "EditorViews/TemplateMenu.hpp"

#include <QMenu>
#include <QTimer>

#include <utility>

namespace velk {

TemplateMenu::TemplateMenu(const QString& title, std::string systemImage, Action action, QWidget* parent)
    : SymbolLabelButton(title, std::move(systemImage), parent), items_(new QMenu(this)) {
    for (const auto layout : UserSettings::allKeyboardLayouts) {
        // Names of the built-in layouts are shown as they are, never translated.
        QAction* item = items_->addAction(QString::fromStdString(std::string(displayName(layout))));
        // At the next turn: the choice may replace the views that hold this menu.
        connect(item, &QAction::triggered, this,
                [this, action, layout] { QTimer::singleShot(0, this, [action, layout] { action(layout); }); });
    }
    setMenu(items_);
    setPopupMode(QToolButton::InstantPopup);
    setStyleSheet("QToolButton::menu-indicator { image: none; width: 0px; }");
}

}  // namespace velk
