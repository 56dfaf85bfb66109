// The overlay that makes the drawn keyboard's Shift keys flash twice with an accent outline each time it
// comes on screen, so the user sees where to switch faces. It draws nothing while dark, never takes a
// click, and stays dark when motion is reduced.
#pragma once

#include "EditorViews/ShiftKeyOutline.hpp"
#include "KeyboardViews/AnimatedValue.hpp"
#include "KeyboardViews/KeyAnchors.hpp"
#include "KeyboardViews/ViewEnvironment.hpp"

#include <QTimer>
#include <QWidget>

#include <vector>

namespace velk {

class ShiftKeyPulse : public QWidget {
    Q_OBJECT

public:
    // Each change of light eases over one step; lit, dark, lit, dark, a step apart.
    static constexpr int stepMilliseconds = 450;
    static constexpr int steps = 4;

    explicit ShiftKeyPulse(ViewEnvironment environment, QWidget* parent = nullptr);

    // The drawn keyboard's keys by identifier, in this overlay's coordinates.
    void setKeys(const KeyAnchors& keys);
    void setEnvironment(ViewEnvironment environment);

    [[nodiscard]] const std::vector<ShiftKeyOutline>& outlines() const { return outlines_; }
    [[nodiscard]] bool isLit() const { return opacity_.target() > 0; }
    // How much of the outline shows now, from 0 to 1.
    [[nodiscard]] double opacity() const { return opacity_.value(); }
    // The pulse sequence is under way.
    [[nodiscard]] bool isPulsing() const { return wait_.isActive(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void takeStep();
    void repaintOutlines();

    ViewEnvironment environment_;
    std::vector<ShiftKeyOutline> outlines_;
    AnimatedValue opacity_;
    QTimer wait_;
    int step_ = 0;
};

}  // namespace velk
