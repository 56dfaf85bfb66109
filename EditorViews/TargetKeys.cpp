/*
 * Translates key events into command names and then into focus moves, which go to a callback. The
 * same translation decides which keys are claimed ahead of shortcuts and which are handled on
 * press, so the two agree. Other keys take QWidget's usual path.
 */
#include "EditorViews/TargetKeys.hpp"

#include <QKeyEvent>

#include <utility>

namespace velk {

TargetKeys::TargetKeys(OnKey onKey, QWidget* parent) : QWidget(parent) {
    setObjectName("layoutEditorTargetKeys");
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    setOnKey(std::move(onKey));
}

void TargetKeys::setOnKey(OnKey onKey) {
    onKey_ = std::move(onKey);
    // Asking again while focus is already held would be needless, as this can be called repeatedly
    // with new callbacks.
    if (window()->focusWidget() != this) {
        requestFocus();
    }
}

void TargetKeys::requestFocus() {
    // Deferred, so that a view being made reaches its window first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Checked when the queued call runs: a view still without a parent is its own window
            // and takes no focus.
            if (!isWindow()) {
                setFocus(Qt::OtherFocusReason);
            }
        },
        Qt::QueuedConnection);
}

std::optional<std::string_view> TargetKeys::command(const QKeyEvent& event) {
    // Keypad arrows carry this modifier and would otherwise fail the check for no modifiers below.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool shifted = modifiers == Qt::ShiftModifier;
    // Shift-Tab may arrive as either key; Backtab is taken whatever its modifiers.
    if (event.key() == Qt::Key_Backtab || (event.key() == Qt::Key_Tab && shifted)) {
        return "insertBacktab:";
    }
    if (modifiers != Qt::NoModifier) {
        return std::nullopt;
    }
    switch (event.key()) {
        case Qt::Key_Tab:
            return "insertTab:";
        case Qt::Key_Right:
            return "moveRight:";
        case Qt::Key_Down:
            return "moveDown:";
        case Qt::Key_Left:
            return "moveLeft:";
        case Qt::Key_Up:
            return "moveUp:";
        case Qt::Key_Escape:
            return "cancelOperation:";
        default:
            return std::nullopt;
    }
}

std::optional<TargetKey> TargetKeys::targetKey(const QKeyEvent& event) {
    const auto meant = command(event);
    return meant ? TargetKey::of(*meant) : std::nullopt;
}

bool TargetKeys::event(QEvent* event) {
    // Escape and the arrows belong to the focus while it is held, before any shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride && targetKey(static_cast<QKeyEvent&>(*event))) {
        // Accepting the override makes Qt deliver the key as an ordinary press, which
        // keyPressEvent then handles.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TargetKeys::keyPressEvent(QKeyEvent* event) {
    const auto key = targetKey(*event);
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (onKey_) {
        onKey_(*key);
    }
}

// Returning false tells QWidget that focus did not move, so Tab goes on to keyPressEvent.
bool TargetKeys::focusNextPrevChild(bool /*next*/) { return false; }

}  // namespace velk
