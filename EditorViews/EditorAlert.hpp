// The alerts and confirmations of the layout views: a message box over a view that never blocks. It opens
// window-modal and answers through callbacks, so the event loop (and a test answering it) runs on.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace velk {

class EditorAlert {
public:
    EditorAlert() = delete;

    struct Button {
        QString title;
        QMessageBox::ButtonRole role;
        std::function<void()> action;
    };

    // Shows the title with the message below it (none when empty). Every way of closing runs `closed`,
    // then the clicked button's action; Escape clicks the reject button. Both run at the next turn of the
    // event loop and only while the view lives, since the action may change what shows the view. The box
    // is the view's child and goes when closed.
    static QMessageBox* open(QWidget& over, const QString& title, const QString& message, std::vector<Button> buttons,
                             std::function<void()> closed = {});

    // The box open over the view, if any.
    [[nodiscard]] static QMessageBox* shown(const QWidget& over);
};

}  // namespace velk
