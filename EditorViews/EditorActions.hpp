// The editor's actions at the end of its control row: undo and redo, Start Again from a template, share
// the layout, and show its details (name, description, author). Drawn as the action row: icons only, in a
// capsule on the controls' fill.
#pragma once

#include "Core/Settings/UserSettings.hpp"
#include "EditorViews/SessionBinding.hpp"

#include <QWidget>

#include <functional>

class QHBoxLayout;

namespace velk {

class LayoutEditorOpening;
class LayoutFileDialogs;
class LayoutShareButton;
class SymbolLabelButton;
class TemplateMenu;
class UndoButtons;

class EditorActions : public QWidget {
    Q_OBJECT

public:
    using OnStartAgain = std::function<void(UserSettings::KeyboardLayout)>;

    // The opening and the dialogs (none for the desktop's own) outlive the actions.
    EditorActions(SessionBinding session, LayoutEditorOpening& opening, OnStartAgain onStartAgain,
                  LayoutFileDialogs* dialogs, QWidget* parent = nullptr);

    // Follows the session and the opening after its owner has written them.
    void refresh();

    // Replaces the layout by a fresh copy of the template, once any glyph being typed is committed; the
    // history goes with the opening, so the replaced layout is one undo away.
    void startAgain(UserSettings::KeyboardLayout from);
    // Hides the details when they show, else shows them once any glyph being typed is committed.
    void showDetails();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Asks the session to finish the glyph being typed; false when it is refused.
    [[nodiscard]] bool leaveFocus();

    SessionBinding session_;
    LayoutEditorOpening& opening_;
    OnStartAgain onStartAgain_;
    QHBoxLayout* row_;
    UndoButtons* undo_;
    TemplateMenu* startAgain_;
    LayoutShareButton* share_;
    SymbolLabelButton* details_;
};

}  // namespace velk
