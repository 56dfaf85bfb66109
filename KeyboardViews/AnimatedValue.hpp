// One number a view draws that eases to each new value over a fixed time, repainting its view as it goes;
// without motion it jumps.
#pragma once

#include <QEasingCurve>
#include <QVariantAnimation>

class QWidget;

namespace velk {

class AnimatedValue {
public:
    AnimatedValue(QWidget& view, int milliseconds, QEasingCurve::Type curve, double initial);

    void moveTo(double target, bool animated);
    [[nodiscard]] double value() const { return value_; }
    [[nodiscard]] double target() const { return target_; }

private:
    QWidget& view_;
    QVariantAnimation animation_;
    double value_;
    double target_;
};

}  // namespace velk
