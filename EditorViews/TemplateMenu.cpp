#include "EditorViews/TemplateMenu.hpp"

#include <QMenu>

#include <utility>

namespace velk {

TemplateMenu::TemplateMenu(const QString& title, std::string systemImage, Action action, QWidget* parent)
    : SymbolButton(title, std::move(systemImage), parent), items_(new QMenu(this)) {
    for (const auto layout : UserSettings::allKeyboardLayouts) {
        // Names of the built-in layouts are shown as they are, never translated.
        QAction* item = items_->addAction(QString::fromStdString(std::string(displayName(layout))));
        connect(item, &QAction::triggered, this, [action, layout] { action(layout); });
    }
    setMenu(items_);
    setPopupMode(QToolButton::InstantPopup);
    setStyleSheet("QToolButton::menu-indicator { image: none; width: 0px; }");
}

}  // namespace velk
