#include "EditorViews/ShiftKeyPulse.hpp"

#include <QPainter>
#include <QPainterPath>

namespace velk {

ShiftKeyPulse::ShiftKeyPulse(ViewEnvironment environment, QWidget* parent)
    : QWidget(parent),
      environment_(environment),
      opacity_(
          *this, [this] { repaintOutlines(); }, stepMilliseconds, QEasingCurve::InOutQuad, 0) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    // A coarse timer may fire a twentieth early, cutting the change of light short.
    wait_.setTimerType(Qt::PreciseTimer);
    wait_.setInterval(stepMilliseconds);
    connect(&wait_, &QTimer::timeout, this, [this] { takeStep(); });
}

void ShiftKeyPulse::setKeys(const KeyAnchors& keys) {
    std::map<std::string, Rect> frames;
    for (const auto& [identifier, bounds] : keys) {
        frames.emplace(identifier, Rect{bounds.x(), bounds.y(), bounds.width(), bounds.height()});
    }
    std::vector<ShiftKeyOutline> outlines = ShiftKeyOutline::over(frames);
    if (outlines == outlines_) {
        return;
    }
    repaintOutlines();
    outlines_ = std::move(outlines);
    repaintOutlines();
}

void ShiftKeyPulse::repaintOutlines() {
    // The pulse lies over the whole keyboard; repainting all of it would paint every cap again.
    const double margin = ShiftKeyOutline::lineWidth;
    for (const ShiftKeyOutline& outline : outlines_) {
        const Rect& frame = outline.frame;
        update(QRectF(frame.x - margin, frame.y - margin, frame.width + 2 * margin, frame.height + 2 * margin)
                   .toAlignedRect());
    }
}

void ShiftKeyPulse::setEnvironment(ViewEnvironment environment) {
    environment_ = environment;
    if (environment_.reduceMotion) {
        wait_.stop();
        opacity_.moveTo(0, false);
    }
}

void ShiftKeyPulse::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (environment_.reduceMotion) {
        return;
    }
    step_ = 0;
    takeStep();
    wait_.start();
}

void ShiftKeyPulse::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Off screen the sequence ends at once; the next showing starts a new one.
    wait_.stop();
    opacity_.moveTo(0, false);
}

void ShiftKeyPulse::takeStep() {
    if (step_ == steps) {
        wait_.stop();
        return;
    }
    // A late event loop can leave a change short of its end when its step is over; each change starts from
    // the full light or the full dark of the one before.
    opacity_.finish();
    opacity_.moveTo(step_ % 2 == 0 ? 1 : 0, true);
    ++step_;
}

void ShiftKeyPulse::paintEvent(QPaintEvent* /*event*/) {
    if (opacity_.value() <= 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity_.value());
    painter.setPen(QPen(palette().color(QPalette::Highlight), ShiftKeyOutline::lineWidth));
    painter.setBrush(Qt::NoBrush);
    for (const ShiftKeyOutline& outline : outlines_) {
        const Rect& frame = outline.frame;
        painter.drawRoundedRect(QRectF(frame.x, frame.y, frame.width, frame.height), outline.cornerRadius,
                                outline.cornerRadius);
    }
}

}  // namespace velk
