/*
 * Lays out two labels to the right of a fixed column and paints the symbol straight into that
 * column. The layout only reserves the space, so painting takes its vertical position from the
 * title label, wherever the layout has put it.
 */
#include "EditorViews/SymbolRow.hpp"

#include "EditorViews/EditorColor.hpp"
#include "EditorViews/TextStyle.hpp"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace velk {

SymbolRow::SymbolRow(const std::string& symbol, const QString& title, const QString& detail, QWidget* parent)
    : QWidget(parent), symbol_(symbol, TextStyle::title3Size), title_(new QLabel(title)), detail_(new QLabel(detail)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The symbol is painted in the column; a box layout keeps no spacing beside a spacer.
    row->addSpacing(symbolColumnWidth + 12);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_->setFont(TextStyle::headline());
    title_->setWordWrap(true);
    detail_->setFont(TextStyle::subheadline());
    // A palette role rather than a fixed colour, so the detail follows theme changes.
    detail_->setForegroundRole(QPalette::PlaceholderText);
    detail_->setWordWrap(true);
    texts->addWidget(title_);
    texts->addWidget(detail_);
    // The labels were made without a parent; joining this layout to the row's makes them children
    // of this widget, which then owns them.
    row->addLayout(texts, 1);
    row->setAlignment(texts, Qt::AlignTop);
}

void SymbolRow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Level with the title's first line.
    const double lineHeight = QFontMetricsF(title_->font()).height();
    // The labels being direct children, the title's y is already in this widget's coordinates.
    symbol_.paint(painter, QRectF(0, title_->y(), symbolColumnWidth, lineHeight), EditorColor::accent(palette()));
}

}  // namespace velk
