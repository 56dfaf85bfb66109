// The editor's Undo and Redo buttons: they step through the session's history and carry Ctrl+Z and
// Ctrl+Shift+Z, except while a text field of the editor should undo its own typing. The row that holds
// them decides how a button looks, as it does for its other buttons.
#pragma once

#include "EditorViews/SessionBinding.hpp"

#include <QString>
#include <QWidget>

#include <functional>
#include <string_view>

class QAbstractButton;

namespace velk {

class UndoButtons : public QWidget {
    Q_OBJECT

public:
    // A button of the holding row's look from its title and symbol name.
    using MakeButton = std::function<QAbstractButton*(const QString& title, std::string_view symbol, QWidget* parent)>;

    UndoButtons(SessionBinding session, bool isEditingDetails, const MakeButton& makeButton, QWidget* parent = nullptr);

    // Follows the session after its owner has written it.
    void refresh();
    // While the layout's name, description or author is edited, neither button has a shortcut.
    void setEditingDetails(bool isEditingDetails);

    [[nodiscard]] QAbstractButton& undoButton() const { return *undo_; }
    [[nodiscard]] QAbstractButton& redoButton() const { return *redo_; }

private:
    SessionBinding session_;
    bool isEditingDetails_;
    QAbstractButton* undo_;
    QAbstractButton* redo_;
};

}  // namespace velk
