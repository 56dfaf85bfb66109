// The caption set into a frame's top edge: its text in the caption style on the window's background, which
// interrupts the border behind it, with room kept after the text for a control the frame places.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QWidget>

namespace velk {

class FrameCaption : public QWidget {
    Q_OBJECT

public:
    static constexpr int padding = 6;
    static constexpr int controlSpacing = 5;

    // The text shrinks to fit down to `leastScale` of its size before it is cut.
    FrameCaption(QString text, double leastScale, QWidget* parent = nullptr);

    void setText(QString text);
    [[nodiscard]] const QString& text() const { return text_; }
    // The text as drawn at the present width: shrunk, then cut.
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] double shownScale() const;
    // Room for a control of this drawn size after the text.
    void setControlSize(QSize size);
    [[nodiscard]] QRect controlSlot() const;

    // The caption style: the footnote size at medium weight, in the secondary colour.
    [[nodiscard]] static QFont font();

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] double textRoom() const;

    QString text_;
    double leastScale_;
    QSize controlSize_;
};

}  // namespace velk
