// One key cap: the rounded cap with its fill and shadow, and its legends, a symbol, a toggle label or the
// space bar's texts, as the key button value decides them. The widget is the key's cell.
#pragma once

#include "Keyboard/KeyButton.hpp"
#include "KeyboardViews/AnimatedValue.hpp"
#include "KeyboardViews/ViewEnvironment.hpp"

#include <QWidget>

namespace velk {

class KeyButtonView : public QWidget {
    Q_OBJECT

public:
    KeyButtonView(KeyButton button, ViewEnvironment environment, QWidget* parent = nullptr);

    // A new drawing of the key; the press, the fading of the legends and the swipe ease to it.
    void setButton(KeyButton button);
    void setEnvironment(ViewEnvironment environment);
    // The cell drawn this many times its size in points, for a keyboard scaled to the width it is given.
    void setScale(double scale);
    // An identifier of the enclosing view's in place of the key's own (a selectable key's, say).
    void setIdentifier(QString identifier);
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
    double scale_ = 1;
    QString identifierOverride_;
    AnimatedValue pressScale_;
    AnimatedValue legendOpacity_;
    AnimatedValue swipeProgress_;
};

}  // namespace velk
