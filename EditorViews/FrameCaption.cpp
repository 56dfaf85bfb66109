/*
 * Draws one line of text that gives way to a control beside it. The width left after the padding
 * and the control's room goes to ShrinkingLine, which decides the scale and the cut. Painting and
 * the shown-text queries use the same inputs, so they agree. The control itself is only given a
 * slot; its owner places it there.
 */
#include "EditorViews/FrameCaption.hpp"

#include "EditorViews/EditorColor.hpp"
#include "EditorViews/ShrinkingLine.hpp"
#include "EditorViews/TextStyle.hpp"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <utility>

namespace velk {

FrameCaption::FrameCaption(QString text, double leastScale, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), leastScale_(leastScale) {
    setAccessibleDescription(text_);
}

// Static, and hides QWidget::font(): within this class font() means the caption style, not a font
// set on the widget.
QFont FrameCaption::font() { return TextStyle::footnote(QFont::Medium); }

void FrameCaption::setText(QString text) {
    if (text == text_) return;
    text_ = std::move(text);
    setAccessibleDescription(text_);
    updateGeometry();
    update();
}

void FrameCaption::setControlSize(QSize size) {
    controlSize_ = size;
    updateGeometry();
    update();
}

double FrameCaption::textRoom() const {
    // A width of 120 with a control 16 wide leaves 120 - 12 - 21 = 87 for the text.
    const int control = controlSize_.isEmpty() ? 0 : controlSpacing + controlSize_.width();
    return std::max(0, width() - 2 * padding - control);
}

QString FrameCaption::shownText() const { return ShrinkingLine::fitted(text_, font(), textRoom(), leastScale_).text; }

double FrameCaption::shownScale() const { return ShrinkingLine::fitted(text_, font(), textRoom(), leastScale_).scale; }

QRect FrameCaption::controlSlot() const {
    if (controlSize_.isEmpty()) return {};
    // In the same case x is 98: the text ends at 6 + 87 = 93 and the spacing of 5 follows.
    const int x = width() - padding - controlSize_.width();
    return {x, (height() - controlSize_.height()) / 2, controlSize_.width(), controlSize_.height()};
}

QSize FrameCaption::sizeHint() const {
    const QFontMetricsF metrics(font());
    // Rounded up so that the text fits unshrunk at the hinted width: an advance of 80.4 gives 81 +
    // 12 = 93.
    int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(text_))) + 2 * padding;
    int height = static_cast<int>(std::ceil(metrics.height()));
    if (!controlSize_.isEmpty()) {
        width += controlSpacing + controlSize_.width();
        height = std::max(height, controlSize_.height());
    }
    return {width, height};
}

void FrameCaption::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), EditorColor::editorBackground(palette()));
    const ShrinkingLine line = ShrinkingLine::fitted(text_, font(), textRoom(), leastScale_);
    painter.setFont(line.font);
    painter.setPen(EditorColor::secondary(palette()));
    painter.drawText(QRectF(padding, 0, textRoom(), height()), Qt::AlignLeft | Qt::AlignVCenter, line.text);
}

}  // namespace velk
