/*
 * Lets a Qt animation drive a number: each step stores the value and calls the repaint callback.
 * `value_` is what is drawn now and `target_` is where it is heading.
 */
#include "KeyboardViews/AnimatedValue.hpp"

#include <QWidget>

#include <utility>

namespace velk {

AnimatedValue::AnimatedValue(QWidget& view, int milliseconds, QEasingCurve::Type curve, double initial)
    : AnimatedValue(
          view, [&view] { view.update(); }, milliseconds, curve, initial) {}

AnimatedValue::AnimatedValue(QWidget& view, std::function<void()> repaint, int milliseconds, QEasingCurve::Type curve,
                             double initial)
    : repaint_(std::move(repaint)), value_(initial), target_(initial) {
    animation_.setDuration(milliseconds);
    animation_.setEasingCurve(curve);
    QObject::connect(&animation_, &QVariantAnimation::valueChanged, &view, [this](const QVariant& value) {
        value_ = value.toDouble();
        repaint_();
    });
}

void AnimatedValue::moveTo(double target, bool animated) {
    // Compared with the target, not the current value, so asking again midway does not restart the
    // easing.
    if (target == target_) {
        return;
    }
    target_ = target;
    animation_.stop();
    if (!animated) {
        value_ = target;
        repaint_();
        return;
    }
    // Starts from what is drawn: turned back at 0.4 on its way from 0 to 1, it eases from 0.4 to
    // 0.
    animation_.setStartValue(value_);
    animation_.setEndValue(target);
    animation_.start();
}

void AnimatedValue::finish() {
    if (animation_.state() == QAbstractAnimation::Stopped) {
        return;
    }
    animation_.stop();
    value_ = target_;
    repaint_();
}

}  // namespace velk
