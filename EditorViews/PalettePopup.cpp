/*
 * Shows groups of glyphs as rows of pressable tiles on a rounded panel and reports a pressed glyph
 * through a callback. The popup keeps the groups and the current glyph, and rebuild() derives
 * every cell from them, so a change of either replaces all cells instead of updating them. Whether
 * a glyph can be picked is asked once per cell, during a rebuild. A click does not change the
 * current mark; that happens when the owner calls showing().
 */
#include "EditorViews/PalettePopup.hpp"

#include "Core/Definitions/KeyBinding.hpp"
#include "EditorViews/EditorColor.hpp"
#include "EditorViews/LetterTile.hpp"
#include "EditorViews/Mouseover.hpp"
#include "EditorViews/PaletteRows.hpp"

#include <QAbstractButton>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace velk {

namespace {

// One glyph of the palette: a letter tile that can be pressed, faded when it cannot.
class GlyphCell final : public QAbstractButton {
public:
    GlyphCell(std::string glyph, bool isCurrent, QWidget* parent)
        : QAbstractButton(parent), glyph_(std::move(glyph)), isCurrent_(isCurrent) {
        const QString name = QString::fromStdString("paletteGlyph-" + glyph_);
        setObjectName(name);
        setAccessibleName(name);
        setFixedSize(static_cast<int>(std::ceil(PalettePopup::tileWidth)),
                     static_cast<int>(std::ceil(PalettePopup::tileHeight)));
        // A click on a glyph leaves the keyboard focus where it was, so typing goes on in the same
        // place.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setOpacity(isEnabled() ? (isDown() ? 0.7 : 1) : PalettePopup::unpickableOpacity);
        // A glyph that cannot be picked is only faded: its tile keeps the colours, the current mark among them.
        QPalette colors = palette();
        // A disabled widget's palette resolves to its disabled colours. Forcing the active group
        // leaves the opacity as the only difference.
        colors.setCurrentColorGroup(QPalette::Active);
        LetterTile::paint(painter, QRectF(rect()), glyph_, PalettePopup::letterSize, isCurrent_, colors);
    }

private:
    std::string glyph_;
    bool isCurrent_;
};

}  // namespace

PalettePopup::PalettePopup(Groups groups, std::optional<std::string> current, IsPickable isPickable, OnPick onPick,
                           QWidget* parent)
    : QWidget(parent),
      groups_(std::move(groups)),
      current_(std::move(current)),
      isPickable_(std::move(isPickable)),
      onPick_(std::move(onPick)),
      rows_(new QVBoxLayout(this)) {
    setObjectName("layoutEditorPalette");
    setAccessibleName("layoutEditorPalette");
    rows_->setContentsMargins(padding, padding, padding, padding);
    rows_->setSpacing(spacing);
    // The popup takes its size from the rows and follows them after each rebuild. A full row of
    // ten tiles makes it 10 * 32 + 9 * 4 + 2 * 8 = 372 wide.
    rows_->setSizeConstraint(QLayout::SetFixedSize);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.22));
    shadow->setBlurRadius(2 * 12);
    shadow->setOffset(0, 6);
    setGraphicsEffect(shadow);
    rebuild();
}

void PalettePopup::showing(Groups groups, std::optional<std::string> current) {
    // Equal input keeps the existing cells, so a repeated call from a redraw does not destroy a
    // cell that is being pressed.
    if (groups == groups_ && current == current_) return;
    groups_ = std::move(groups);
    current_ = std::move(current);
    rebuild();
}

void PalettePopup::rebuild() {
    // takeAt hands over ownership of the item, and deleting a layout item does not delete its
    // widget. The cells are therefore deleted first, then their items, then the emptied row.
    while (QLayoutItem* row = rows_->takeAt(0)) {
        while (QLayoutItem* cell = row->layout()->takeAt(0)) {
            delete cell->widget();
            delete cell;
        }
        delete row;
    }
    for (const auto& glyphs : PaletteRows::of(groups_)) {
        auto* row = new QHBoxLayout;
        row->setSpacing(spacing);
        row->setAlignment(Qt::AlignHCenter);
        for (const std::string& glyph : glyphs) {
            // Without a current glyph the comparison is false for every cell, so none is marked.
            auto* cell = new GlyphCell(glyph, glyph == current_, this);
            // An empty isPickable_ leaves every glyph enabled.
            cell->setEnabled(!isPickable_ || isPickable_(glyph));
            if (glyph == KeyBinding::ligatureSuppressor) {
                mouseover(*cell, suppressorMouseover);
            }
            connect(cell, &QAbstractButton::clicked, this, [this, glyph] {
                // The callback may lead to a rebuild or to the popup's end, and both delete the
                // cell that is still emitting clicked. The glyph is captured by copy to outlive
                // the cell, and a popup destroyed before the timer fires drops the call.
                QTimer::singleShot(0, this, [this, glyph] {
                    if (onPick_) onPick_(glyph);
                });
            });
            row->addWidget(cell);
        }
        rows_->addLayout(row);
    }
}

void PalettePopup::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF panel = QRectF(rect());
    QPainterPath shape;
    shape.addRoundedRect(panel, cornerRadius, cornerRadius);
    painter.fillPath(shape, EditorColor::systemBackground(palette()));
    // Inside the panel's edge.
    painter.setPen(QPen(EditorColor::secondary(palette(), 0.4), 1));
    painter.drawRoundedRect(panel.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius - 0.5, cornerRadius - 0.5);
}

}  // namespace velk
