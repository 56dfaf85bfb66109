/*
 * Shows the session's ligature rows as clickable cells, in a frame that scrolls vertically or a
 * strip that scrolls sideways. A redraw goes through three steps in a fixed order: choose the form
 * and rebuild the cells if needed, match the cells to the rows, then place them. Clicks change
 * nothing here; they pass through the gate, if there is one, to the session, and the cells follow
 * at the next refresh or resize. A refresh also compares the session with what was drawn last and
 * scrolls to what changed.
 */
#include "EditorViews/LigatureListView.hpp"

#include "EditorViews/AddLigatureTile.hpp"
#include "EditorViews/EditorColor.hpp"
#include "EditorViews/EditorFrame.hpp"
#include "EditorViews/FrameGeometry.hpp"
#include "EditorViews/LigatureSlotView.hpp"
#include "EditorViews/LigatureTiles.hpp"
#include "EditorViews/Mouseover.hpp"
#include "EditorViews/SymbolButton.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace velk {

namespace {

using FocusTarget = LayoutEditingSession::FocusTarget;

constexpr double stripLeading = 7;
// Wide enough for the remove button, whose trailing edge stands 24 points past its row: 4 points
// remain before the next cell.
constexpr double stripCellTrailing = 28;
constexpr double stripRadius = 10;
constexpr double removeSymbolSize = 20;
constexpr int removeHitOutset = 6;
// Where the remove button's top-trailing corner stands from the row's, in the grid and in the strip.
constexpr QPoint gridRemoveOffset(12, -8);
constexpr int stripRemoveOffset = 24;

const QString editingCaption = "Type a letter of this ligature";
const QString restingCaption = "Click a ligature to change it";

int ceiled(double value) { return static_cast<int>(std::ceil(value)); }

// What a widget draws, inside the margins where it only takes clicks.
QRect drawnFrame(const QWidget& widget) { return widget.geometry().marginsRemoved(widget.contentsMargins()); }

QSize drawnSize(const QWidget& widget) { return widget.sizeHint().shrunkBy(widget.contentsMargins()); }

// The inverse of drawnFrame: the widget grows by its margins, so its visible part lands on the
// given rectangle and its click area reaches beyond it.
void placeDrawn(QWidget& widget, const QRect& drawn) {
    widget.setGeometry(drawn.marginsAdded(widget.contentsMargins()));
}

// The strip's soft rounded ground; the scroller inside it is clipped to the same shape.
class StripBackground : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), stripRadius, stripRadius);
        painter.fillPath(shape, EditorColor::controlFill(palette()));
    }
};

QScrollArea* makeScroller(QWidget* content, Qt::Orientation axis, QWidget* parent = nullptr) {
    auto* scroller = new QScrollArea(parent);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(content);
    // The content keeps the size that placeGrid and placeStrip give it; what exceeds the viewport
    // scrolls.
    scroller->setWidgetResizable(false);
    scroller->viewport()->setAutoFillBackground(false);
    // Has to come after setWidget, which turns the content's background fill on; left on, it would
    // cover the strip's rounded ground.
    content->setAutoFillBackground(false);
    const bool vertical = axis == Qt::Vertical;
    scroller->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    scroller->setHorizontalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    return scroller;
}

}  // namespace

LigatureListView::LigatureListView(SessionBinding session, double margin, KeyboardOutline outline, bool fillsHeight,
                                   Gate unlessMoving, double largestLetterSize, QWidget* parent)
    : QWidget(parent),
      session_(std::move(session)),
      margin_(margin),
      outline_(outline),
      fillsHeight_(fillsHeight),
      unlessMoving_(std::move(unlessMoving)),
      largestLetterSize_(largestLetterSize),
      gridContent_(new QWidget),
      gridScroller_(makeScroller(gridContent_, Qt::Vertical)),
      frame_(new EditorFrame(restingCaption, "layoutEditorLigaturesCaption", outline, gridScroller_, this)),
      stripContent_(new QWidget),
      strip_(new StripBackground(this)),
      stripScroller_(makeScroller(stripContent_, Qt::Horizontal, strip_)) {
    setObjectName("layoutEditorLigatures");
    setAccessibleName("layoutEditorLigatures");
    // Without filling, the hinted height is also the most a layout gives the list.
    setSizePolicy(QSizePolicy::Expanding, fillsHeight_ ? QSizePolicy::Expanding : QSizePolicy::Maximum);
    strip_->hide();

    remove_ = new SymbolButton(
        "xmark.circle.fill", removeSymbolSize, [](const QPalette& palette) { return EditorColor::red(palette); },
        removeHitOutset);
    remove_->setMarkInk([](const QPalette&) { return QColor(Qt::white); });
    mouseover(*remove_, "Remove this ligature");
    connect(remove_, &QAbstractButton::clicked, this, [this] {
        if (!removeRow_) return;
        // Copied now, because the gate may hold the action back and removeRow_ may have changed by
        // the time it runs.
        const std::size_t row = *removeRow_;
        run([row](LayoutEditingSession& session) { session.removeLigatureRow(row); });
    });

    scrolling_.setDuration(scrollMilliseconds);
    scrolling_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&scrolling_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (scrollingBar_ != nullptr) scrollingBar_->setValue(value.toInt());
    });
    // Scrolling moves the slots without any redraw, so a move of a scroll bar has to announce the
    // anchors too.
    for (const QScrollArea* scroller : {gridScroller_, stripScroller_}) {
        for (const QScrollBar* bar : {scroller->verticalScrollBar(), scroller->horizontalScrollBar()}) {
            connect(bar, &QScrollBar::valueChanged, this, [this] { announceAnchors(); });
        }
    }
    // The list has had no resize yet, so this builds no cells; it records the session's rows and
    // focus as the state to compare the first refresh with.
    draw(false);
}

LigatureListView::~LigatureListView() = default;

void LigatureListView::refresh() { draw(true); }

void LigatureListView::draw(bool following) {
    // Taken out before anything is drawn, since both members are overwritten below and follow
    // still needs the old state.
    const std::vector<LigatureRow> before = std::move(drawnRows_);
    const std::optional<FocusTarget> focusBefore = std::move(drawnFocus_);
    // Nothing is built before the list has its size: the form and the letter size depend on it.
    if (isLaidOut_) {
        chooseForm();
        showRows();
        place();
    }
    // The hint changes when the cells need another number of lines. The layout is told only then,
    // not at each refresh.
    const int hinted = sizeHint().height();
    if (hinted != hintedHeight_) {
        hintedHeight_ = hinted;
        updateGeometry();
    }
    drawnRows_ = session().ligatureRows();
    drawnFocus_ = session().focus();
    // Runs after place, because scrolling reads the cells' new frames.
    if (following && isLaidOut_) follow(before, focusBefore);
    announceAnchors();
}

// The add tile counts as one more cell after the rows while adding is allowed: 4 rows make 5
// cells, and the tile has index 4.
std::size_t LigatureListView::cellCount() const {
    return session().ligatureRows().size() + (session().canAddLigatureRow() ? 1 : 0);
}

LigatureListGeometry LigatureListView::geometry() const {
    return {static_cast<double>(width()), outline_, largestLetterSize_, cellCount()};
}

int LigatureListView::framedIdealHeight() const {
    return ceiled(LigatureListGeometry::minimumHeight + FrameGeometry::editor(outline_).verticalChrome());
}

double LigatureListView::letterSize() const { return isFramed_ ? geometry().grid.size : stripLetterSize; }

QWidget* LigatureListView::content() const { return isFramed_ ? gridContent_ : stripContent_; }

QScrollArea* LigatureListView::scroller() const { return isFramed_ ? gridScroller_ : stripScroller_; }

void LigatureListView::chooseForm() {
    isFramed_ = height() >= framedIdealHeight();
    frame_->setVisible(isFramed_);
    strip_->setVisible(!isFramed_);
    const double size = letterSize();
    // The letter size alone does not tell the forms apart: a grid of fewer than five columns uses
    // 17, as the strip does. The cells are children of one form's content, so a change of form
    // rebuilds them even at the same size.
    if (cellsLetterSize_ == size && cellsFramed_ == isFramed_) return;
    clearCells();
    cellsLetterSize_ = size;
    cellsFramed_ = isFramed_;
    buildCells();
}

void LigatureListView::clearCells() {
    // A click may be running in one of them.
    for (const RowCell& row : rows_) row.tiles->deleteLater();
    rows_.clear();
    if (add_ != nullptr) add_->deleteLater();
    add_ = nullptr;
}

// Needs cellsLetterSize_ and isFramed_ to be set already, as chooseForm does. Rows are not made
// here; showRows adds them as it finds them missing.
void LigatureListView::buildCells() {
    add_ = new AddLigatureTile(*cellsLetterSize_, content());
    connect(add_, &QAbstractButton::clicked, this,
            [this] { run([](LayoutEditingSession& session) { session.addLigatureRow(); }); });
    // There is a single remove button, moved into the content of the form shown. Its row is
    // forgotten until showRows finds it again from the focus.
    remove_->setParent(content());
    remove_->hide();
    removeRow_.reset();
}

// The row index is fixed in the slots and their click handlers. That holds because cells are added
// and dropped only at the end of rows_, so a cell never changes its index.
LigatureListView::RowCell LigatureListView::makeRow(std::size_t row) {
    RowCell cell{};
    const double size = *cellsLetterSize_;
    // The function that makes the slots refers to this call's locals, so it may run only before
    // makeRow returns.
    cell.tiles = new LigatureTiles(
        size,
        [&](LigatureRow::Slot slot) -> QWidget* {
            auto* view = new LigatureSlotView(row, slot, size);
            connect(view, &QAbstractButton::clicked, this, [this, row, slot] {
                run([row, slot](LayoutEditingSession& session) { session.tap(FocusTarget::ligature(row, slot)); });
            });
            cell.slotViews[static_cast<std::size_t>(slot)] = view;
            return view;
        },
        content());
    cell.tiles->show();
    return cell;
}

// Cells are reused by index, not moved along with their rows. When row 0 of 3 is removed, the
// third cell is dropped and the first two take over the glyphs of the rows that moved up.
void LigatureListView::showRows() {
    const LayoutEditingSession& session = this->session();
    const auto& rows = session.ligatureRows();
    while (rows_.size() > rows.size()) {
        rows_.back().tiles->deleteLater();
        // Deletion waits for the event loop, so the tiles are hidden at once to keep them from
        // showing until then.
        rows_.back().tiles->hide();
        rows_.pop_back();
    }
    while (rows_.size() < rows.size()) rows_.push_back(makeRow(rows_.size()));

    const auto& focus = session.focus();
    const auto* focused = focus ? focus->ligatureSlot() : nullptr;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const LigatureRow::Slot slot : LigatureRow::allSlots) {
            const bool isCurrent = focused != nullptr && focused->row == r && focused->slot == slot;
            rows_[r].slotViews[static_cast<std::size_t>(slot)]->display(rows[r][slot], isCurrent);
        }
    }
    add_->setVisible(session.canAddLigatureRow());

    // The focus may name a row that no longer exists, or no ligature at all; then there is no
    // remove button. This check also makes removeRow_ a valid index into rows_ for place.
    removeRow_ = focused != nullptr && focused->row < rows.size() ? std::optional(focused->row) : std::nullopt;
    if (removeRow_) {
        const QString name = QString("ligatureRemove-%1").arg(*removeRow_);
        remove_->setObjectName(name);
        remove_->setAccessibleName(name);
    }
    remove_->setVisible(removeRow_.has_value());
    frame_->setCaption(session.fieldText() && focused != nullptr ? editingCaption : restingCaption);
}

void LigatureListView::place() {
    if (isFramed_) {
        placeGrid();
    } else {
        placeStrip();
    }
    // Comes last, because the button is positioned from the frame its row has just been given.
    if (removeRow_) {
        placeRemoveButton(drawnFrame(*rows_[*removeRow_].tiles));
    }
}

void LigatureListView::placeGrid() {
    const LigatureListGeometry geometry = this->geometry();
    const double chrome = FrameGeometry::editor(outline_).verticalChrome();
    // When not filling, the frame ends after its last line but never exceeds the height offered;
    // beyond that the lines scroll.
    const int frameHeight = fillsHeight_ ? height() : std::min(height(), ceiled(geometry.linesHeight + chrome));
    frame_->setGeometry(0, 0, width(), frameHeight);
    gridContent_->resize(ceiled(geometry.innerWidth + 2 * LigatureListGeometry::horizontalPadding),
                         ceiled(geometry.linesHeight));
    const double lineHeight = geometry.lineHeight();
    // Sets a cell at its column's leading edge and centers it vertically in the line, for cells
    // lower than the line height.
    const auto at = [&](std::size_t index, QSize size) {
        const Rect cell = geometry.cell(index);
        return QRect(static_cast<int>(std::lround(cell.x)),
                     static_cast<int>(std::lround(cell.y + (lineHeight - size.height()) / 2)), size.width(),
                     size.height());
    };
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        placeDrawn(*rows_[r].tiles, at(r, drawnSize(*rows_[r].tiles)));
    }
    // Placed even while hidden; its index is the one right after the last row.
    placeDrawn(*add_, at(rows_.size(), drawnSize(*add_)));
}

void LigatureListView::placeStrip() {
    const int height = ceiled(stripHeight);
    strip_->setGeometry(0, (this->height() - height) / 2, std::max(0, width() - ceiled(margin_)), height);
    stripScroller_->setGeometry(strip_->rect());
    QPainterPath shape;
    shape.addRoundedRect(QRectF(strip_->rect()), stripRadius, stripRadius);
    // A child widget is not clipped by what its parent paints, so the scroller needs its own mask
    // to keep cells inside the rounded corners.
    stripScroller_->setMask(QRegion(shape.toFillPolygon().toPolygon()));

    double x = stripLeading;
    // Returns the frame for the next cell and advances x past it: a first cell 90 wide starts at
    // 7, and the second then starts at 7 + 90 + 28 = 125.
    const auto next = [&](QSize size) {
        const QRect frame(static_cast<int>(std::lround(x)), (height - size.height()) / 2, size.width(), size.height());
        x += size.width() + stripCellTrailing;
        return frame;
    };
    for (const RowCell& row : rows_) placeDrawn(*row.tiles, next(drawnSize(*row.tiles)));
    // isHidden tells whether the tile itself was hidden; isVisible would also be false while a
    // parent is not yet shown.
    if (!add_->isHidden()) placeDrawn(*add_, next(drawnSize(*add_)));
    // x already includes the spacing after the last cell, which leaves room for the remove button
    // there.
    stripContent_->resize(ceiled(x), height);
}

void LigatureListView::placeRemoveButton(const QRect& tiles) {
    const QSize drawn = drawnSize(*remove_);
    // QRect's right() is the last column inside the rectangle, so 1 is added to get the edge.
    const int trailing = tiles.right() + 1 + (isFramed_ ? gridRemoveOffset.x() : stripRemoveOffset);
    const int top = isFramed_ ? tiles.top() + gridRemoveOffset.y() : tiles.center().y() - drawn.height() / 2;
    placeDrawn(*remove_, QRect(QPoint(trailing - drawn.width(), top), drawn));
    // Tiles made later stack above the button, so it is raised again at each placement.
    remove_->raise();
}

// When focus and rows change together, both scrolls are requested. The second starts from where
// the first is heading, so it moves on only if its cell would still be out of view.
void LigatureListView::follow(const std::vector<LigatureRow>& before, const std::optional<FocusTarget>& focusBefore) {
    const auto& focus = session().focus();
    if (focus != focusBefore && focus && focus->ligatureSlot()) {
        scrollToCell(focus->ligatureSlot()->row, true);
    }
    const auto& rows = session().ligatureRows();
    if (rows != before) {
        if (const auto cell = LigatureListGeometry::cellAfterChange(before, rows)) scrollToCell(*cell, true);
    }
}

// Scrolls the least distance that brings the cell into view, and not at all if it is visible. With
// 100 points visible from 50, a cell from 140 to 170 ends past 150, so the target is 170 - 100 =
// 70. An index past the rows means the add tile, and is ignored while that is hidden.
void LigatureListView::scrollToCell(std::size_t cell, bool animated) {
    QRect frame;
    if (cell < rows_.size()) {
        frame = drawnFrame(*rows_[cell].tiles);
    } else if (add_ != nullptr && !add_->isHidden()) {
        frame = drawnFrame(*add_);
    } else {
        return;
    }
    QScrollBar* bar = isFramed_ ? gridScroller_->verticalScrollBar() : stripScroller_->horizontalScrollBar();
    const QWidget* viewport = scroller()->viewport();
    const int start = isFramed_ ? frame.top() : frame.left();
    const int end = isFramed_ ? frame.bottom() + 1 : frame.right() + 1;
    const int visible = isFramed_ ? viewport->height() : viewport->width();
    // During a running scroll of the same bar, visibility is judged at its destination, not at the
    // position it is passing through.
    const int value = scrolling_.state() == QAbstractAnimation::Running && scrollingBar_ == bar
                          ? scrolling_.endValue().toInt()
                          : bar->value();
    int target = value;
    if (start < value) {
        target = start;
    } else if (end > value + visible) {
        target = end - visible;
    }
    target = std::clamp(target, bar->minimum(), bar->maximum());
    if (target == bar->value()) return;
    scrolling_.stop();
    if (!animated || environment_.reduceMotion) {
        bar->setValue(target);
        return;
    }
    scrollingBar_ = bar;
    scrolling_.setStartValue(bar->value());
    scrolling_.setEndValue(target);
    scrolling_.start();
}

void LigatureListView::run(const std::function<void(LayoutEditingSession&)>& operation) {
    // The operation is copied into the action, which may outlive this call when the gate holds it
    // back. It also captures this, so it must not run after the list is destroyed.
    const std::function<void()> action = [this, operation] { session_.apply(operation); };
    if (unlessMoving_) {
        unlessMoving_(action);
    } else {
        action();
    }
}

// Covers the cells of the form shown, as rows_ holds no others. Each anchor is the drawn tile
// without its click margin.
FocusAnchors LigatureListView::focusAnchors() const {
    FocusAnchors anchors;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        for (LigatureSlotView* slot : rows_[r].slotViews) {
            anchors.report(FocusTarget::ligature(r, slot->slot()), *slot, QRectF(slot->contentsRect()));
        }
    }
    return anchors;
}

void LigatureListView::announceAnchors() const {
    if (onFocusAnchorsChanged_) onFocusAnchorsChanged_();
}

// Describes the framed form even while the strip is shown, so a layout that gains room can offer
// enough height for the frame to return. The height depends on the current width, with 420
// standing in when that is zero.
QSize LigatureListView::sizeHint() const {
    const double width = this->width() > 0 ? this->width() : 420;
    const LigatureListGeometry geometry(width, outline_, largestLetterSize_, cellCount());
    return {ceiled(width), ceiled(geometry.linesHeight + FrameGeometry::editor(outline_).verticalChrome())};
}

// The strip's height, well below what the frame needs, so a layout can shrink the list until it
// changes form.
QSize LigatureListView::minimumSizeHint() const { return {0, ceiled(stripHeight)}; }

void LigatureListView::resizeEvent(QResizeEvent* /*event*/) {
    // From the first resize on, draw may build cells too. A resize is no change of the session, so
    // nothing is scrolled to here.
    isLaidOut_ = true;
    chooseForm();
    showRows();
    place();
    announceAnchors();
}

void LigatureListView::showEvent(QShowEvent* /*event*/) {
    const auto& focus = session().focus();
    // Jumps without animation, so the list appears with the edited row already in view.
    if (focus && focus->ligatureSlot()) scrollToCell(focus->ligatureSlot()->row, false);
}

}  // namespace velk
