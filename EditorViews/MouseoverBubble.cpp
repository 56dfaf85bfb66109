/*
 * Draws a rounded text bubble beside an anchor rectangle in its parent, after a delay. The widget
 * can be visible to Qt while isShown_ is still false, and paintEvent then draws nothing. Showing
 * the widget or changing its text starts the timer, whose timeout sets isShown_ and repaints;
 * hiding stops it. A new anchor or a resized parent only goes through place(), which leaves the
 * wait alone.
 */
#include "EditorViews/MouseoverBubble.hpp"

#include "EditorViews/BesideAnchorPlacement.hpp"
#include "EditorViews/EditorColor.hpp"
#include "EditorViews/TextStyle.hpp"

#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace velk {

namespace {

constexpr double horizontalPadding = 8;
constexpr double verticalPadding = 5;
constexpr double cornerRadius = 6;
constexpr int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QRectF textBounds(const QString& text, double width) {
    // The height of 1e6 is only room enough not to limit the text. Font and flags must match those
    // in paintEvent, or the text would wrap differently from what was measured.
    return QFontMetricsF(TextStyle::footnote()).boundingRect(QRectF(0, 0, width, 1e6), textFlags, text);
}

}  // namespace

MouseoverBubble::MouseoverBubble(QString text, QRectF anchor, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), anchor_(anchor) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.18));
    shadow->setBlurRadius(2 * 5);
    shadow->setOffset(0, 2);
    setGraphicsEffect(shadow);
    delay_.setSingleShot(true);
    delay_.setInterval(delayMilliseconds);
    connect(&delay_, &QTimer::timeout, this, [this] {
        isShown_ = true;
        update();
    });
    if (parent != nullptr) {
        // The bubble hears of its parent's resizes only through this filter; eventFilter then
        // places it again within the new bounds.
        parent->installEventFilter(this);
    }
    place();
}

void MouseoverBubble::setText(QString text) {
    if (text == text_) return;
    text_ = std::move(text);
    place();
    // A hidden bubble needs no wait here, since showEvent starts one.
    if (isVisible()) wait();
}

void MouseoverBubble::setAnchor(QRectF anchor) {
    anchor_ = anchor;
    place();
}

QSize MouseoverBubble::sizeHint() const {
    const QRectF bounds = textBounds(text_, 1e6);
    return {static_cast<int>(std::ceil(bounds.width() + 2 * horizontalPadding)),
            static_cast<int>(std::ceil(bounds.height() + 2 * verticalPadding))};
}

int MouseoverBubble::heightForWidth(int width) const {
    // A width below the padding would leave no room to wrap in: 10 - 2 * 8 is -6, so the text is
    // measured at 1 instead.
    const QRectF bounds = textBounds(text_, std::max(1.0, width - 2 * horizontalPadding));
    return static_cast<int>(std::ceil(bounds.height() + 2 * verticalPadding));
}

void MouseoverBubble::wait() {
    isShown_ = false;
    update();
    delay_.start();
}

void MouseoverBubble::place() {
    if (parentWidget() == nullptr) return;
    const Rect anchor{anchor_.x(), anchor_.y(), anchor_.width(), anchor_.height()};
    BesideAnchorPlacement::place(*this, BesideAnchor{anchor}, parentWidget()->rect());
    // Siblings added to the parent later would otherwise cover the bubble.
    raise();
}

void MouseoverBubble::showEvent(QShowEvent* /*event*/) {
    place();
    wait();
}

void MouseoverBubble::hideEvent(QHideEvent* /*event*/) {
    delay_.stop();
    isShown_ = false;
}

bool MouseoverBubble::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void MouseoverBubble::paintEvent(QPaintEvent* /*event*/) {
    if (!isShown_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bubble = QRectF(rect());
    QPainterPath shape;
    shape.addRoundedRect(bubble, cornerRadius, cornerRadius);
    painter.fillPath(shape, EditorColor::systemBackground(palette()));
    painter.setPen(QPen(EditorColor::secondary(palette(), 0.3), 1));
    // A pen 1 wide straddles its path, so the path is moved in by half a pixel to keep the whole
    // stroke inside the widget. The radius shrinks equally, from 6 to 5.5, to stay parallel to the
    // filled edge.
    painter.drawRoundedRect(bubble.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius - 0.5, cornerRadius - 0.5);
    painter.setPen(EditorColor::primary(palette()));
    painter.setFont(TextStyle::footnote());
    painter.drawText(bubble.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding),
                     textFlags, text_);
}

}  // namespace velk
