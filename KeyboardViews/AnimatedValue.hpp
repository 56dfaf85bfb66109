// One number a view draws that eases to each new value over a fixed time, repainting its view as it goes;
// without motion it jumps.
#pragma once

#include <QEasingCurve>
#include <QVariantAnimation>

#include <functional>

class QWidget;

namespace velk {

class AnimatedValue {
public:
    AnimatedValue(QWidget& view, int milliseconds, QEasingCurve::Type curve, double initial);
    // Marks only what `repaint` marks at each step, for a view laid over others that would be painted again
    // with all of it.
    AnimatedValue(QWidget& view, std::function<void()> repaint, int milliseconds, QEasingCurve::Type curve,
                  double initial);

    void moveTo(double target, bool animated);
    // A change under way ends at its target now.
    void finish();
    [[nodiscard]] double value() const { return value_; }
    [[nodiscard]] double target() const { return target_; }

private:
    std::function<void()> repaint_;
    QVariantAnimation animation_;
    double value_;
    double target_;
};

}  // namespace velk
