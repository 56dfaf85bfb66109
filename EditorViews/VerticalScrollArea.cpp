/*
 * Lays a new scroll area over the whole pane and returns it, still without content.
 */
#include "EditorViews/VerticalScrollArea.hpp"

#include <QScrollArea>
#include <QVBoxLayout>

namespace velk {

QScrollArea* verticalScrollArea(QWidget& pane) {
    auto* scroll = new QScrollArea(&pane);
    // The pane must not have a layout yet, as a widget takes only one.
    auto* whole = new QVBoxLayout(&pane);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

}  // namespace velk
