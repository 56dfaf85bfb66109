/*
 * Shows Undo and Redo side by side and turns clicks into edits of the shared session through
 * SessionBinding. Button state flows the other way: refresh() reads the session and sets what is
 * enabled and which shortcuts apply. The click handlers do not call refresh() themselves.
 */
#include "EditorViews/UndoButtons.hpp"

#include "EditorViews/Mouseover.hpp"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeySequence>

#include <utility>

namespace velk {

namespace {

// Makes a button through the caller's factory, so its look stays with the holding row, then adds
// the identifier and the mouseover text. The result is dereferenced at once, so the factory must
// not return null.
QAbstractButton* button(const UndoButtons::MakeButton& make, const QString& title, std::string_view symbol,
                        const QString& identifier, QWidget& parent) {
    QAbstractButton* made = make(title, symbol, &parent);
    made->setObjectName(identifier);
    made->setAccessibleName(identifier);
    mouseover(*made, title);
    return made;
}

}  // namespace

UndoButtons::UndoButtons(SessionBinding session, bool isEditingDetails, const MakeButton& makeButton, QWidget* parent)
    : QWidget(parent),
      session_(std::move(session)),
      isEditingDetails_(isEditingDetails),
      undo_(button(makeButton, "Undo", "arrow.uturn.backward", "layoutEditorUndo", *this)),
      redo_(button(makeButton, "Redo", "arrow.uturn.forward", "layoutEditorRedo", *this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(undo_);
    row->addWidget(redo_);
    connect(undo_, &QAbstractButton::clicked, this,
            [this] { session_.apply([](LayoutEditingSession& session) { session.undo(); }); });
    connect(redo_, &QAbstractButton::clicked, this,
            [this] { session_.apply([](LayoutEditingSession& session) { session.redo(); }); });
    refresh();
}

void UndoButtons::setEditingDetails(bool isEditingDetails) {
    isEditingDetails_ = isEditingDetails;
    refresh();
}

void UndoButtons::refresh() {
    const LayoutEditingSession& session = session_.read();
    undo_->setEnabled(session.canUndo());
    redo_->setEnabled(session.canRedo());
    // The glyph field undoes its own typing while that typing is not yet a step of the history.
    const bool fieldOwnsUndo = session.fieldText().has_value() && session.hasUnrecordedEdit();
    // Redo has a test of its own: with text typed but no beforeTyping value, Undo may lose its
    // shortcut while Redo keeps Ctrl+Shift+Z.
    const bool fieldOwnsRedo = session.beforeTyping().has_value();
    // An empty key sequence removes the button's shortcut and leaves the button clickable. Editing
    // the details clears both, whatever the session says.
    const auto shortcut = [this](bool fieldOwns, QKeySequence keys) {
        return fieldOwns || isEditingDetails_ ? QKeySequence() : keys;
    };
    undo_->setShortcut(shortcut(fieldOwnsUndo, QKeySequence(Qt::CTRL | Qt::Key_Z)));
    redo_->setShortcut(shortcut(fieldOwnsRedo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
}

}  // namespace velk
