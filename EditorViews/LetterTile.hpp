// One glyph on a small rounded tile, in the program's Shavian font; an accent alone sits on a dotted circle.
// The tile being edited has the accent's fill.
#pragma once

#include <QPalette>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <string>

class QPainter;

namespace velk {

class LetterTile : public QWidget {
    Q_OBJECT

public:
    // The glyph shrinks down to this share of the letter size before it is cut.
    static constexpr double leastScale = 0.6;

    LetterTile(std::string glyph, double letterSize, QSizeF size, bool isCurrent, QWidget* parent = nullptr);

    [[nodiscard]] const std::string& glyph() const { return glyph_; }
    [[nodiscard]] bool isCurrent() const { return isCurrent_; }

    // Draws a tile into `tile`, for views that draw tiles of their own.
    static void paint(QPainter& painter, const QRectF& tile, const std::string& glyph, double letterSize,
                      bool isCurrent, const QPalette& palette);
    // A line along the inside of a tile's edge, dashed 4 points on and 3 off when asked.
    static void paintOutline(QPainter& painter, const QRectF& tile, double letterSize, const QColor& color,
                             double lineWidth, bool dashed);
    // The text a tile shows for a glyph, cut to one line in the room it has.
    [[nodiscard]] static QString shownText(const std::string& glyph, double letterSize, double room);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string glyph_;
    double letterSize_;
    QSizeF size_;
    bool isCurrent_;
};

}  // namespace velk
