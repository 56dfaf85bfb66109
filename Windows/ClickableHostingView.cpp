#include "Windows/ClickableHostingView.hpp"

#include <QChildEvent>
#include <QEvent>
#include <QVBoxLayout>

namespace velk {

ClickableHostingView::ClickableHostingView(std::unique_ptr<QWidget> rootView, QWidget* parent)
    : QWidget(parent), rootView_(rootView.release()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rootView_);
    takeNoFocus(*this);
}

void ClickableHostingView::takeNoFocus(QWidget& widget) {
    widget.setFocusPolicy(Qt::NoFocus);
    // Children added later are told once they are polished: by then their constructors have set the focus
    // policy that this replaces.
    widget.installEventFilter(this);
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) {
            takeNoFocus(*child);
        }
    }
}

bool ClickableHostingView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildPolished) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        // A window of its own (a menu) is not part of the panel.
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow()) {
            takeNoFocus(*static_cast<QWidget*>(child));
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace velk
