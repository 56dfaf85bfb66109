/*
 * Draws a row from left to right: a checkmark column, the name on at most two lines, then the
 * trailing symbols. `nameWidth` works out what the symbols leave for the name, and `nameLines`
 * breaks the name at that width and caches the result. Height and painting both go through these
 * two, so the height asked for fits the lines drawn. `setRow` drops the cached lines when the row
 * changes in a way that could break them differently.
 */
#include "EditorViews/LayoutNameButton.hpp"

#include "EditorViews/EditorColor.hpp"
#include "EditorViews/Mouseover.hpp"
#include "EditorViews/Symbol.hpp"
#include "EditorViews/TextStyle.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>
#include <utility>
#include <vector>

namespace velk {

namespace {

constexpr double horizontalPadding = 12;
constexpr double verticalPadding = 6;
constexpr double leastHeight = 44;
constexpr double spacing = 8;
// The column is reserved whether or not the row has a checkmark, so names line up down the list.
constexpr double checkmarkColumn = 20;
constexpr double symbolSize = 14;
constexpr int nameLineLimit = 2;
constexpr double onShowOpacity = 0.12;
const QColor warningColor(255, 149, 0);

// The symbols after the name, in their order, each with its colour.
struct Trailing {
    const char* name;
    double size;
    QColor color;
};

// `nameWidth` and `paintEvent` both use this list. A symbol added elsewhere would be drawn without
// room having been set aside for it.
[[nodiscard]] std::vector<Trailing> trailing(const LayoutNameRows::Row& row, bool hasChevron, const QPalette& palette) {
    std::vector<Trailing> symbols;
    if (row.isUnreadable) {
        symbols.push_back({"exclamationmark.triangle.fill", symbolSize, warningColor});
    }
    if (row.isInMenu) {
        symbols.push_back({"menubar.rectangle", symbolSize, EditorColor::secondary(palette)});
    }
    if (hasChevron) {
        // The footnote's size in the tertiary colour.
        symbols.push_back({"chevron.forward", TextStyle::footnoteSize, EditorColor::secondary(palette, 0.5)});
    }
    return symbols;
}

}  // namespace

LayoutNameButton::LayoutNameButton(LayoutNameRows::Row row, bool hasChevron, QWidget* parent)
    : QAbstractButton(parent), row_(std::move(row)), hasChevron_(hasChevron) {
    setObjectName("layoutName");
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The height depends on how the name wraps, so the layout has to ask `heightForWidth` instead
    // of relying on the size hint alone.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    mouseover(*this, tr("Look at this layout"));
    setRow(row_, hasChevron);
}

void LayoutNameButton::setRow(LayoutNameRows::Row row, bool hasChevron) {
    // Compared before `row_` is overwritten. Being in use counts because it makes the name
    // semibold and so wider; being on show changes just the highlight, for which a repaint is
    // enough.
    const bool reflows = row.name != row_.name || row.isInUse != row_.isInUse ||
                         row.isUnreadable != row_.isUnreadable || row.isInMenu != row_.isInMenu ||
                         hasChevron != hasChevron_;
    row_ = std::move(row);
    hasChevron_ = hasChevron;
    const QString name = QString::fromStdString(row_.name);
    setText(name);
    setAccessibleName(name);
    setChecked(row_.isInUse);
    if (reflows) {
        // The cache is keyed by width alone, so lines broken for the old name or weight would
        // otherwise be found again.
        lines_.clear();
        updateGeometry();
    }
    update();
}

QFont LayoutNameButton::nameFont() const {
    QFont font = TextStyle::body();
    font.setWeight(row_.isInUse ? QFont::DemiBold : QFont::Normal);
    return font;
}

double LayoutNameButton::nameWidth(double rowWidth) const {
    // A row 300 wide without symbols leaves 300 - 24 - 20 - 8 = 248 for the name; a symbol 14 wide
    // takes another 8 + 14, leaving 226.
    double width = rowWidth - 2 * horizontalPadding - checkmarkColumn - spacing;
    for (const auto& [name, size, color] : trailing(row_, hasChevron_, palette())) {
        width -= spacing + Symbol(name, size).size().width();
    }
    // A very narrow row could make the result zero or negative; the line breaking gets at least 1.
    return std::max(1.0, width);
}

QStringList LayoutNameButton::nameLines(double width) const {
    if (const auto found = lines_.find(width); found != lines_.end()) {
        return found->second;
    }
    // Widths come and go as the list is resized; a handful is all one layout pass uses.
    constexpr std::size_t keptWidths = 4;
    if (lines_.size() >= keptWidths) {
        lines_.clear();
    }
    const QString name = QString::fromStdString(row_.name);
    // A name that fits skips the text layout. An empty name also ends here, as one empty line.
    if (QFontMetricsF(nameFont()).horizontalAdvance(name) <= width) {
        return lines_.emplace(width, QStringList{name}).first->second;
    }
    QTextLayout layout(name, nameFont());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // `createLine` starts where the previous line ended, so a line needs its width before the next
    // one is created.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With a limit of 2 this is true once one line is stored. `elidedText` returns the rest
        // unchanged if it fits, so the ellipsis appears just for names that need a third line.
        if (lines.size() == nameLineLimit - 1) {
            // The last line allowed takes the rest of the name, cut off where it runs out of room.
            const QString rest = name.mid(line.textStart());
            lines.push_back(QFontMetricsF(nameFont()).elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.push_back(name.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines_.emplace(width, std::move(lines)).first->second;
}

QStringList LayoutNameButton::drawnName() const { return nameLines(nameWidth(width())); }

int LayoutNameButton::heightForWidth(int width) const {
    const auto lines = static_cast<double>(std::max<qsizetype>(1, nameLines(nameWidth(width)).size()));
    const double text = lines * QFontMetricsF(nameFont()).lineSpacing();
    // With a line spacing of 17, one line needs 17 + 12 = 29 and gets the least height of 44,
    // while two lines need 34 + 12 = 46.
    return static_cast<int>(std::ceil(std::max(leastHeight, text + 2 * verticalPadding)));
}

QSize LayoutNameButton::sizeHint() const {
    const double width = 2 * horizontalPadding + checkmarkColumn + spacing +
                         QFontMetricsF(nameFont()).horizontalAdvance(QString::fromStdString(row_.name));
    return {static_cast<int>(std::ceil(width)), static_cast<int>(leastHeight)};
}

// A width of 0 lets the list become narrower than its longest name, which then wraps or is cut
// off.
QSize LayoutNameButton::minimumSizeHint() const { return {0, static_cast<int>(leastHeight)}; }

void LayoutNameButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    if (row_.isOnShow) {
        // Clipped to the rounded group the row stands in.
        QPainterPath group;
        if (parentWidget() != nullptr) {
            // Moves the parent's rectangle into this row's coordinates: for a row at y = 88 the
            // group starts at y = -88. The rounding therefore touches just the rows at the group's
            // ends.
            group.addRoundedRect(QRectF(parentWidget()->rect()).translated(-pos()), cornerRadius, cornerRadius);
            painter.setClipPath(group);
        }
        painter.fillRect(bounds, EditorColor::primary(palette(), onShowOpacity));
        painter.setClipping(false);
    }

    double x = horizontalPadding;
    const QRectF check(x, 0, checkmarkColumn, height());
    if (row_.isInUse) {
        Symbol("checkmark", symbolSize).paint(painter, check, EditorColor::accent(palette()));
    }
    x += checkmarkColumn + spacing;

    const double available = nameWidth(width());
    const QStringList lines = nameLines(available);
    const QFontMetricsF metrics(nameFont());
    // Centres the block of lines: one line of 17 in a height of 44 starts at 13.5.
    double y = (height() - lines.size() * metrics.lineSpacing()) / 2;
    painter.setFont(nameFont());
    painter.setPen(EditorColor::primary(palette()));
    for (const QString& line : lines) {
        // `drawText` takes the baseline, hence the ascent added to the top of the line.
        painter.drawText(QPointF(x, y + metrics.ascent()), line);
        y += metrics.lineSpacing();
    }
    // Moves on by the room set aside, not by the width of the text, so the symbols stand at the
    // right edge even after a short name.
    x += available;

    for (const auto& [name, size, color] : trailing(row_, hasChevron_, palette())) {
        const Symbol drawn(name, size);
        x += spacing;
        drawn.paint(painter, QRectF(x, 0, drawn.size().width(), height()), color);
        x += drawn.size().width();
    }
}

}  // namespace velk
