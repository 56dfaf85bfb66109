/*
 * Builds a read-only ligature row by giving the base class a maker that turns each slot's text
 * into a letter tile, all sized from one letter size.
 */
#include "EditorViews/LigatureText.hpp"

#include "EditorViews/LetterTile.hpp"

namespace velk {

LigatureText::LigatureText(const LigatureRow& row, double letterSize, QWidget* parent)
    : LigatureTiles(
          letterSize,
          [&](LigatureRow::Slot slot) -> QWidget* {
              const LigatureProportions proportions{letterSize};
              auto* tile = new LetterTile(row[slot], letterSize,
                                          QSizeF(proportions.tileWidth(), proportions.tileHeight()), false);
              // Mouse events pass through the tile to the row beneath it, so a tile never reacts
              // to a click.
              tile->setAttribute(Qt::WA_TransparentForMouseEvents);
              return tile;
          },
          parent) {
    // Assistive tools read the rule as one element.
    setAccessibleName(QString::fromStdString(row[LigatureRow::Slot::first] + " + " + row[LigatureRow::Slot::second] +
                                             " \u2192 " + row[LigatureRow::Slot::ligature]));
}

}  // namespace velk
