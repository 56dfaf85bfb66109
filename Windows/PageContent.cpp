#include "Windows/PageContent.hpp"

#include <QEvent>
#include <QVBoxLayout>

namespace velk {

PageContent::PageContent(std::unique_ptr<QWidget> page) : page_(page.release()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(page_);
    if ((static_cast<int>(page_->sizePolicy().verticalPolicy()) & QSizePolicy::ExpandFlag) == 0) {
        // The page keeps to the top of a taller panel.
        layout->addStretch(1);
    }
}

QSize PageContent::fittingSize() const {
    QSize size = layout()->sizeHint();
    // Wrapped text is as tall as its width makes it.
    if (layout()->hasHeightForWidth()) {
        size.setHeight(layout()->heightForWidth(size.width()));
    }
    return size;
}

bool PageContent::event(QEvent* event) {
    // The layout has already run for this event: the page's size is settled.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest) {
        didLayOut(fittingSize());
    }
    return handled;
}

}  // namespace velk
