/*
 * Draws one suggestion and tells a click on it from a long press. A press clears longPressFired_
 * and starts a single-shot timer; if the timer runs out first, it sets the flag and calls
 * onLongPress_, and the click that follows the release is swallowed in activate(). Releasing or
 * moving too far stops the timer, which leaves the click free to select. Hover and press changes
 * only request a repaint, and paintEvent picks the colors from the current state.
 */
#include "KeyboardViews/SuggestionButton.hpp"

#include "KeyboardViews/TessalineFont.hpp"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <utility>

namespace velk {

namespace {

constexpr double titleSize = 16;
constexpr double subtitleSize = 11;
constexpr double lineSpacing = 2;

QString qText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

SuggestionButton::SuggestionButton(AutocompleteSuggestion suggestion, ViewEnvironment environment, Action onSelect,
                                   Action onLongPress, QWidget* parent)
    : QAbstractButton(parent),
      suggestion_(std::move(suggestion)),
      environment_(environment),
      onSelect_(std::move(onSelect)),
      onLongPress_(std::move(onLongPress)) {
    setObjectName("suggestion");
    setAccessibleName(qText(suggestion_.title()));
    setMouseTracking(true);
    setToolTip(mouseover);
    longPress_.setSingleShot(true);
    longPress_.setInterval(longPressMilliseconds);
    connect(&longPress_, &QTimer::timeout, this, [this] {
        // Set before the callback runs and even when there is none, so a completed hold uses up
        // its click either way.
        longPressFired_ = true;
        if (onLongPress_) onLongPress_(suggestion_);
    });
    connect(this, &QAbstractButton::clicked, this, [this] { activate(); });
    connect(this, &QAbstractButton::pressed, this, [this] {
        longPressFired_ = false;
        update();
    });
    // Qt emits released before clicked, so the timer is already stopped when activate() reads the
    // flag.
    connect(this, &QAbstractButton::released, this, [this] {
        longPress_.stop();
        update();
    });
}

void SuggestionButton::activate() {
    // The release that ends a long press does not also select.
    if (longPressFired_) {
        longPressFired_ = false;
        return;
    }
    if (onSelect_) onSelect_(suggestion_);
}

QColor SuggestionButton::textColor(double opacity) const {
    return environment_.isDark ? QColor::fromRgbF(1, 1, 1, opacity) : QColor::fromRgbF(0, 0, 0, opacity);
}

QColor SuggestionButton::autocompleteBackground(bool isDark) {
    return isDark ? QColor::fromRgbF(0.3, 0.3, 0.3, 0.5) : QColor::fromRgbF(1, 1, 1, 0.5);
}

// The first match wins: a hovered automatic correction shows the hover color, not its own ground,
// and a press overrides both.
QColor SuggestionButton::buttonBackgroundColor() const {
    if (isDown()) return textColor(0.5);
    if (isHovered_) return textColor(0.1);
    if (suggestion_.isAutocomplete()) return autocompleteBackground(environment_.isDark);
    return textColor(0.001);
}

QSize SuggestionButton::sizeHint() const {
    const QFontMetricsF title(TessalineFont::font(titleSize));
    return {static_cast<int>(std::ceil(title.horizontalAdvance(qText(suggestion_.title())))) + 8,
            static_cast<int>(std::ceil(title.height() * 2))};
}

// Measures with the same font and width that paintEvent elides with, so the tooltip and the drawn
// title agree on what is cut.
bool SuggestionButton::titleFits() const {
    return QFontMetricsF(TessalineFont::font(titleSize)).horizontalAdvance(qText(suggestion_.title())) <= width();
}

void SuggestionButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    // A title cut short carries the whole title in its tooltip.
    setToolTip(titleFits() ? QString(mouseover) : qText(suggestion_.title()) + "\n" + mouseover);
}

// The base class goes first because it emits pressed, which clears longPressFired_ before a new
// hold is timed.
void SuggestionButton::mousePressEvent(QMouseEvent* event) {
    QAbstractButton::mousePressEvent(event);
    pressedAt_ = event->position();
    longPress_.start();
}

void SuggestionButton::mouseMoveEvent(QMouseEvent* event) {
    QAbstractButton::mouseMoveEvent(event);
    const QPointF travel = event->position() - pressedAt_;
    // Mouse tracking also delivers moves with no button down, hence the check for a running timer.
    // A travel of (6, 8) is exactly 10 and keeps the hold; (8, 8) is about 11.3 and ends it.
    if (longPress_.isActive() && std::hypot(travel.x(), travel.y()) > longPressTravel) {
        longPress_.stop();
    }
}

void SuggestionButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    isHovered_ = true;
    update();
}

void SuggestionButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    isHovered_ = false;
    update();
}

void SuggestionButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), buttonBackgroundColor());

    const QFont titleFont = TessalineFont::font(titleSize);
    const QFont subtitleFont = TessalineFont::font(subtitleSize);
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF subtitleMetrics(subtitleFont);
    const bool hasSubtitle = suggestion_.subtitle().has_value();
    // Title and subtitle are centered as one block. With line heights of 20 and 14 in a slot 50
    // high, the block is 36, the title starts at 7 and the subtitle at 29.
    const double height = titleMetrics.height() + (hasSubtitle ? lineSpacing + subtitleMetrics.height() : 0);
    double top = (this->height() - height) / 2;

    painter.setFont(titleFont);
    painter.setPen(textColor(suggestion_.isAutocomplete() ? 1 : 0.7));
    const QString title = titleMetrics.elidedText(qText(suggestion_.title()), Qt::ElideRight, width());
    painter.drawText(QRectF(0, top, width(), titleMetrics.height()), Qt::AlignCenter, title);
    if (hasSubtitle) {
        top += titleMetrics.height() + lineSpacing;
        painter.setFont(subtitleFont);
        painter.setPen(textColor(0.6));
        painter.drawText(QRectF(0, top, width(), subtitleMetrics.height()), Qt::AlignCenter,
                         subtitleMetrics.elidedText(qText(*suggestion_.subtitle()), Qt::ElideRight, width()));
    }
}

}  // namespace velk
