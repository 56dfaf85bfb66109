/*
 * Puts a window-modal message box over a view and keeps each added button paired with its action
 * in a shared list. When the box finishes, the clicked button is looked up in that list, and
 * `closed` and the chosen action are posted to the event loop with the view as their context.
 */
#include "EditorViews/EditorAlert.hpp"

#include <QAbstractButton>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <utility>

namespace velk {

QMessageBox* EditorAlert::open(QWidget& over, const QString& title, const QString& message, std::vector<Button> buttons,
                               std::function<void()> closed) {
    auto* box = new QMessageBox(&over);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowTitle(title);
    box->setText(title);
    box->setInformativeText(message);
    // The actions outlive any one click: they are looked up when the box finishes.
    auto actions = std::make_shared<std::vector<std::pair<QAbstractButton*, std::function<void()>>>>();
    QPushButton* escape = nullptr;
    for (auto& button : buttons) {
        QPushButton* made = box->addButton(button.title, button.role);
        if (button.role == QMessageBox::RejectRole) {
            escape = made;
        }
        actions->emplace_back(made, std::move(button.action));
    }
    // With several reject buttons the last one becomes the escape button; with none, the choice is
    // left to QMessageBox.
    if (escape != nullptr) {
        box->setEscapeButton(escape);
    }
    QObject::connect(box, &QMessageBox::finished, box, [box, &over, actions, closed = std::move(closed)] {
        std::function<void()> chosen;
        // Without a clicked button nothing matches, `chosen` stays empty and only `closed` runs.
        for (const auto& [button, action] : *actions) {
            if (button == box->clickedButton()) {
                chosen = action;
                break;
            }
        }
        // The timer's lambda holds its own copies, because the box, this connection and the action
        // list may be gone before it runs.
        QTimer::singleShot(0, &over, [chosen = std::move(chosen), closed] {
            if (closed) {
                closed();
            }
            if (chosen) {
                chosen();
            }
        });
    });
    box->open();
    return box;
}

QMessageBox* EditorAlert::shown(const QWidget& over) {
    for (auto* box : over.findChildren<QMessageBox*>(Qt::FindDirectChildrenOnly)) {
        if (box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

}  // namespace velk
