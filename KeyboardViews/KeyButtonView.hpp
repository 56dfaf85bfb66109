// One key cap: the rounded cap with its fill and shadow, and its legends, a symbol, a toggle label or the
// space bar's texts, as the key button value decides them. The widget is the key's cell.
#pragma once

#include "Keyboard/KeyButton.hpp"
#include "KeyboardViews/AnimatedValue.hpp"
#include "KeyboardViews/ViewEnvironment.hpp"

#include <QWidget>

namespace velk {

class KeyButtonView : public QWidget {
public:
    KeyButtonView(KeyButton button, ViewEnvironment environment, QWidget* parent = nullptr);

    // A new drawing of the key; the press, the fading of the legends and the swipe ease to it.
    void setButton(KeyButton button);
    void setEnvironment(ViewEnvironment environment);
    [[nodiscard]] const KeyButton& button() const { return button_; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(bool animated);
    void paintCharacterLegends(QPainter& painter, const QRectF& cap) const;
    void paintSpecialLegend(QPainter& painter, const QRectF& cap) const;
    void paintSpaceBar(QPainter& painter, const QRectF& cap) const;

    KeyButton button_;
    ViewEnvironment environment_;
    AnimatedValue pressScale_;
    AnimatedValue legendOpacity_;
    AnimatedValue swipeProgress_;
};

}  // namespace velk
