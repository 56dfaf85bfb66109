/*
 * Passes left-button presses, moves and releases to ClickedKeys, with the view's width as the
 * drawing width; other buttons are ignored.
 */
#include "Windows/KeyMouseView.hpp"

#include "Windows/ClickedKeys.hpp"

#include <QMouseEvent>

namespace velk {

KeyMouseView::KeyMouseView(ClickedKeys& clicks, QWidget* parent) : QWidget(parent), clicks_(clicks) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void KeyMouseView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    clicks_.mouseDown({event->position().x(), event->position().y()}, width());
}

void KeyMouseView::mouseMoveEvent(QMouseEvent* event) {
    // Move events name no single button, so the set of buttons held down is tested instead.
    if ((event->buttons() & Qt::LeftButton) == 0) {
        return;
    }
    clicks_.mouseDragged({event->position().x(), event->position().y()}, width());
}

void KeyMouseView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    clicks_.mouseUp();
}

}  // namespace velk
