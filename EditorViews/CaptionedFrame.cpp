/*
 * Fits a control into a frame's caption. The caption reserves room for the control without its
 * contents margins, and placing it adds them back, so the clickable margins reach beyond the
 * reserved slot.
 */
#include "EditorViews/CaptionedFrame.hpp"

#include <QMargins>

#include <cmath>
#include <utility>

namespace velk {

namespace {

QSize drawnSize(const QWidget& control) {
    const QMargins margins = control.contentsMargins();
    return control.sizeHint().shrunkBy(margins).expandedTo(QSize(0, 0));
}

}  // namespace

CaptionedFrame::CaptionedFrame(QString caption, QWidget* control, QWidget* content, QWidget* parent)
    : FrameWithCaption(FrameGeometry::captioned(), new FrameCaption(std::move(caption), 1), content, parent),
      control_(control) {
    control_->setParent(this);
    this->caption()->setControlSize(drawnSize(*control_));
    // Virtual calls in the base constructor don't reach this class's overrides, and only now does
    // the caption know the control's size.
    place();
}

QRect CaptionedFrame::captionFrame(const QRect& row) const {
    const QSize ideal = caption()->sizeHint();
    // The row's width is ignored on purpose of the full caption; a caption 20 high in a row of 40
    // starts 10 down.
    return {row.x(), row.y() + (row.height() - ideal.height()) / 2, ideal.width(), ideal.height()};
}

int CaptionedFrame::minimumWidth() const {
    return caption()->sizeHint().width() +
           2 * static_cast<int>(std::ceil(framing().gap + FrameGeometry::captionIndent));
}

void CaptionedFrame::placeInCaption() {
    if (control_ == nullptr) return;
    const QRect slot = caption()->controlSlot().translated(caption()->pos());
    control_->setGeometry(slot.marginsAdded(control_->contentsMargins()));
    control_->raise();
}

}  // namespace velk
