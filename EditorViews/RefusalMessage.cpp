/*
 * Paints a rounded orange ground and lays a wrapping label with a warning symbol over it. The
 * label does the measuring: the size hint and the height for a width ask it and add the padding on
 * both sides.
 */
#include "EditorViews/RefusalMessage.hpp"

#include "EditorViews/EditorColor.hpp"

#include <QPainter>
#include <QPainterPath>

namespace velk {

RefusalMessage::RefusalMessage(const Refusal& refusal, int verticalPadding, QWidget* parent)
    : QWidget(parent),
      verticalPadding_(verticalPadding),
      label_(new SymbolLabel(
          {}, [](const QPalette& palette) { return EditorColor::primary(palette); }, this)) {
    setObjectName("layoutEditorRefusal");
    setAccessibleName("layoutEditorRefusal");
    label_->setSymbol("exclamationmark.triangle.fill",
                      [](const QPalette& palette) { return EditorColor::orange(palette); });
    label_->setWraps(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Without this flag a layout would not ask heightForWidth, and a wrapped message could get too
    // little height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setRefusal(refusal);
}

void RefusalMessage::setRefusal(const Refusal& refusal) {
    const QString message = QString::fromStdString(refusal.message);
    // The label's title is escaped, while the accessible description below takes the plain
    // sentence, so no escape sequences are read aloud.
    label_->setTitle(message.toHtmlEscaped());
    // One element for assistive tools: the sentence is all there is to read.
    setAccessibleDescription(message);
    // Another message may wrap to another number of lines, so the parent layout has to ask for the
    // size again.
    updateGeometry();
}

QSize RefusalMessage::sizeHint() const {
    const QSize label = label_->sizeHint();
    return {label.width() + 2 * horizontalPadding, label.height() + 2 * verticalPadding_};
}

int RefusalMessage::heightForWidth(int width) const {
    // Must use the same paddings as resizeEvent. At width 200 the label is measured at 180, the
    // width it is later given.
    return label_->heightForWidth(width - 2 * horizontalPadding) + 2 * verticalPadding_;
}

void RefusalMessage::resizeEvent(QResizeEvent* /*event*/) {
    label_->setGeometry(rect().adjusted(horizontalPadding, verticalPadding_, -horizontalPadding, -verticalPadding_));
}

void RefusalMessage::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath ground;
    ground.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(ground, EditorColor::orange(palette(), 0.15));
}

}  // namespace velk
