// The three places of a ligature rule in a row: the first letter, a plus sign, the second letter, an arrow and
// the ligature, every measure following the letter size. The caller makes the tile of each place; a tile's
// contents margins lie around its drawing and widen only where it takes clicks, and the row's own margins
// make room for them.
#pragma once

#include "Editor/LigatureRow.hpp"
#include "EditorViews/LigatureProportions.hpp"

#include <QWidget>

#include <array>
#include <functional>

namespace velk {

class LigatureTiles : public QWidget {
    Q_OBJECT

public:
    using TileMaker = std::function<QWidget*(LigatureRow::Slot)>;

    // Asks `tile` once for each place, in slot order, and takes the tiles as children.
    LigatureTiles(double letterSize, const TileMaker& tile, QWidget* parent = nullptr);

    [[nodiscard]] QWidget* tile(LigatureRow::Slot slot) const { return tiles_[static_cast<std::size_t>(slot)]; }
    // Where each tile is drawn, in this widget's coordinates.
    [[nodiscard]] QRectF drawnTile(LigatureRow::Slot slot) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The drawn rectangles of first tile, plus, second tile, arrow, ligature tile.
    [[nodiscard]] std::array<QRectF, 5> parts() const;
    [[nodiscard]] QSizeF drawnSize(const QWidget& tile) const;

    LigatureProportions proportions_;
    std::array<QWidget*, 3> tiles_{};
};

}  // namespace velk
