/*
 * Paints a symbol in a colour computed from the current palette at each paint, so a palette change
 * needs no stored colour to be refreshed. The hit margin is kept as contents margins, which the
 * size hint adds and painting leaves out.
 */
#include "EditorViews/SymbolButton.hpp"

#include <QPainter>

#include <cmath>
#include <utility>

namespace velk {

namespace {

// The cut-out mark of a filled circle lies well inside this share of the circle's width.
constexpr double markShare = 0.8;

}  // namespace

SymbolButton::SymbolButton(std::string_view symbol, double pointSize, Ink ink, int hitOutset, QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol, pointSize), ink_(std::move(ink)) {
    setContentsMargins(hitOutset, hitOutset, hitOutset, hitOutset);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SymbolButton::setMarkInk(Ink ink) {
    markInk_ = std::move(ink);
    update();
}

QSize SymbolButton::sizeHint() const {
    // Rounded up before the margins are added: a drawing 15.2 wide with an outset of 4 asks for 16
    // + 4 + 4 = 24.
    const QSizeF drawn = symbol_.size();
    return QSize(static_cast<int>(std::ceil(drawn.width())), static_cast<int>(std::ceil(drawn.height())))
        .grownBy(contentsMargins());
}

void SymbolButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF drawn = QRectF(contentsRect());
    // The disc must be painted before the symbol, so that it shows only through the cut-out.
    if (markInk_) {
        const QSizeF size = symbol_.size();
        const double diameter = std::min(size.width(), size.height()) * markShare;
        painter.setPen(Qt::NoPen);
        painter.setBrush((*markInk_)(palette()));
        painter.drawEllipse(drawn.center(), diameter / 2, diameter / 2);
    }
    QColor color = ink_(palette());
    if (isDown()) color.setAlphaF(color.alphaF() * 0.6f);
    symbol_.paint(painter, drawn, color);
}

}  // namespace velk
