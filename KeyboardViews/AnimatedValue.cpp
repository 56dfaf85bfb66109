#include "KeyboardViews/AnimatedValue.hpp"

#include <QWidget>

namespace velk {

AnimatedValue::AnimatedValue(QWidget& view, int milliseconds, QEasingCurve::Type curve, double initial)
    : view_(view), value_(initial), target_(initial) {
    animation_.setDuration(milliseconds);
    animation_.setEasingCurve(curve);
    QObject::connect(&animation_, &QVariantAnimation::valueChanged, &view_, [this](const QVariant& value) {
        value_ = value.toDouble();
        view_.update();
    });
}

void AnimatedValue::moveTo(double target, bool animated) {
    if (target == target_) {
        return;
    }
    target_ = target;
    animation_.stop();
    if (!animated) {
        value_ = target;
        view_.update();
        return;
    }
    animation_.setStartValue(value_);
    animation_.setEndValue(target);
    animation_.start();
}

}  // namespace velk
