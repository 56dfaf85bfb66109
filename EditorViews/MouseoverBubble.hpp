// The explanation of a hovered key of a drawn keyboard, which is no separate control: a small bubble that the
// screen shows beside the key once the pointer has rested there half a second. Its parent is the screen; it
// never takes a click.
#pragma once

#include <QRectF>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace velk {

class MouseoverBubble : public QWidget {
    Q_OBJECT

public:
    static constexpr int delayMilliseconds = 500;

    // `anchor` is the hovered key's frame in the parent's coordinates.
    MouseoverBubble(QString text, QRectF anchor, QWidget* parent);

    // Another text hides the bubble and starts the wait again.
    void setText(QString text);
    // The bubble follows the anchor at once.
    void setAnchor(QRectF anchor);
    [[nodiscard]] const QString& text() const { return text_; }
    [[nodiscard]] const QRectF& anchor() const { return anchor_; }
    // The wait is over and the bubble is drawn.
    [[nodiscard]] bool isShown() const { return isShown_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wait();
    void place();

    QString text_;
    QRectF anchor_;
    bool isShown_ = false;
    QTimer delay_;
};

}  // namespace velk
