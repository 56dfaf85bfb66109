/*
 * Lays out a keyboard's caps as child widgets and paints the selection's marks on a layer above
 * them. A key's role follows from its model and from which callbacks the selection holds, and it
 * decides the key's name, its marks and what a click or the pointer reports. When places or roles
 * change, rebuild() makes the caps anew; otherwise refresh() gives the existing caps new values
 * and repaintMarks() repaints just the cells whose marks differ. Frames stay in the faces' own
 * units and are scaled to the widget's width where they are used.
 */
#include "KeyboardViews/KeyboardFacesView.hpp"

#include "Keyboard/MacModifier.hpp"
#include "KeyboardViews/KeyButtonView.hpp"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace velk {

namespace {

// The marks laid over the caps: children paint over their parent, so they need a layer of their own above
// the keys.
class FacesOverlay final : public QWidget {
public:
    FacesOverlay(QWidget& parent, std::function<void(QPainter&)> paint) : QWidget(&parent), paint_(std::move(paint)) {
        // The layer covers the whole keyboard; clicks and moves go through to the view below,
        // which finds the key itself.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paint_(painter);
    }

private:
    std::function<void(QPainter&)> paint_;
};

constexpr double markDiameter = 6;
constexpr double markInset = 3;
constexpr double selectionLineWidth = 3;
constexpr double dimmedModifierOpacity = 0.4;

}  // namespace

KeyboardFacesView::Selection KeyboardFacesView::Selection::selecting(
    std::optional<std::string> selected, std::set<std::string> marking, std::set<std::string> highlighting,
    std::set<std::string> darkening, std::set<std::string> dimming, std::function<void(const std::string&)> onSelect,
    std::function<void()> onShift, std::function<void()> onOption,
    std::function<void(const std::string&, bool)> onHover) {
    // Filled by position. Several neighbours share a type, the four sets and the two plain
    // callbacks among them, so a swapped pair would still compile.
    return {std::move(selected), std::move(marking), std::move(highlighting), std::move(darkening), std::move(dimming),
            std::move(onSelect), std::move(onShift), std::move(onOption),     std::move(onHover)};
}

KeyboardFacesView::Selection KeyboardFacesView::Selection::switching(
    std::function<void()> onShift, std::function<void()> onOption,
    std::function<void(const std::string&, bool)> onHover) {
    // `onSelect` stays empty, so roleOf() makes no key selectable and the marks that belong to
    // selectable keys are not drawn.
    Selection selection;
    selection.onShift = std::move(onShift);
    selection.onOption = std::move(onOption);
    selection.onHover = std::move(onHover);
    return selection;
}

KeyboardFacesView::KeyboardFacesView(KeyboardFaces faces, KeyFacesState state, QWidget* parent)
    : QWidget(parent), faces_(std::move(faces)), state_(std::move(state)) {
    // Without tracking, Qt reports moves only while a button is down, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    environment_ = ViewEnvironment::of(*this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Makes layouts ask heightForWidth(), which keeps the keyboard's proportions.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    rebuild();
}

KeyboardFacesView::~KeyboardFacesView() = default;

void KeyboardFacesView::showing(KeyFacesState state) {
    // Taken before the state changes, because the Option key's tint depends on it and the
    // comparison needs the old marks.
    const std::vector<KeyMarks> before = marks();
    state_ = std::move(state);
    refresh();
    repaintMarks(before);
}

void KeyboardFacesView::setFaces(KeyboardFaces faces) {
    const KeyboardGrid grid = faces.grid();
    std::vector<KeyboardGrid::Cell> cells;
    for (const KeyboardGrid::Cell& cell : grid.cells()) {
        // `keys_` holds no spacers, so they are left out here too; the two lists are compared and
        // updated index by index.
        if (roleOf(cell.key) != Role::spacer) {
            cells.push_back(cell);
        }
    }
    // Caps that keep their place and behaviour take their new faces; any other change lays the keys out anew.
    const auto samePlace = [this](const Key& key, const KeyboardGrid::Cell& cell) {
        return key.cell.frame == cell.frame && key.cell.isBottomRow == cell.isBottomRow &&
               key.cell.key.token() == cell.key.token() && key.role == roleOf(cell.key);
    };
    // The sizes are checked first because std::equal() reads as many cells as there are keys. The
    // keyboard's width counts as well: it sets the scale, so a new one moves the caps even if
    // their frames are equal.
    const bool inPlace = cells.size() == keys_.size() &&
                         std::equal(keys_.begin(), keys_.end(), cells.begin(), samePlace) &&
                         faces.geometry().keyboardWidth == faces_.geometry().keyboardWidth;
    // Replaced before rebuild(), which reads the new faces from here. The old marks can still be
    // read afterwards, as marks() uses the keys, the state and the selection but not the faces.
    faces_ = std::move(faces);
    if (!inPlace) {
        rebuild();
        return;
    }
    const std::vector<KeyMarks> before = marks();
    for (std::size_t index = 0; index < keys_.size(); ++index) {
        // Assigned inside the existing vector, so `hovered_` still points at a live key.
        keys_[index].cell = std::move(cells[index]);
    }
    refresh();
    repaintMarks(before);
}

void KeyboardFacesView::setSelection(Selection selection) {
    // The callbacks given decide the keys' roles; with the same ones the caps stay and only what they show
    // changes.
    const auto roles = [](const Selection& given) {
        // `onHover` is left out because roleOf() does not look at it. Going from switching() to a
        // selection with `onSelect` rebuilds the caps; moving the selection from one key to
        // another does not.
        return std::array{static_cast<bool>(given.onSelect), static_cast<bool>(given.onShift),
                          static_cast<bool>(given.onOption)};
    };
    if (keys_.empty() || roles(selection) != roles(selection_)) {
        // Stored first, since rebuild() works out the roles from it.
        selection_ = std::move(selection);
        rebuild();
        return;
    }
    const std::vector<KeyMarks> before = marks();
    selection_ = std::move(selection);
    refresh();
    repaintMarks(before);
}

void KeyboardFacesView::setEnvironment(ViewEnvironment environment) {
    environment_ = environment;
    for (const Key& key : keys_) {
        key.view->setEnvironment(environment);
    }
}

QSize KeyboardFacesView::sizeHint() const {
    const Size natural = faces_.naturalSize();
    return {static_cast<int>(std::ceil(natural.width)), static_cast<int>(std::ceil(natural.height))};
}

int KeyboardFacesView::heightForWidth(int width) const {
    const Size natural = faces_.naturalSize();
    // Faces 400 wide and 200 high, asked about a width of 300, need 300 * 200 / 400 = 150.
    return static_cast<int>(std::ceil(width * natural.height / natural.width));
}

// One factor serves both directions: a widget 800 wide showing a keyboard of 400 gives 2, whatever
// its height. Keys are therefore not stretched when the height does not match.
double KeyboardFacesView::scale() const { return width() / faces_.geometry().keyboardWidth; }

QRectF KeyboardFacesView::scaled(const Rect& rect) const {
    const double factor = scale();
    return {rect.x * factor, rect.y * factor, rect.width * factor, rect.height * factor};
}

KeyboardFacesView::Role KeyboardFacesView::roleOf(const KeyModel& key) const {
    // The first match wins, so the order matters: a key with a token is selectable before it can
    // be a Shift or Option button. An Option key without an `onOption` callback is merely
    // hoverable.
    if (key.identifier().starts_with("spacer_")) return Role::spacer;
    // Selectable implies a token, which is why the code for that role reads the token without
    // checking it.
    if (selection_.onSelect && key.token()) return Role::selectable;
    if (selection_.onShift && key.isShiftKey()) return Role::shiftButton;
    const auto modifier = MacModifier::of(key);
    if (selection_.onOption && modifier && modifier->which() == MacModifier::Case::option) return Role::optionButton;
    return modifier ? Role::hoverable : Role::plainCap;
}

std::string KeyboardFacesView::anchorName(const Key& key) const {
    // Selectable keys go by their token, buttons and hoverable keys by their identifier. An empty
    // name means the key has no anchor and is not reported to `onHover`.
    switch (key.role) {
        case Role::selectable:
            return *key.cell.key.token();
        case Role::shiftButton:
        case Role::optionButton:
        case Role::hoverable:
            return key.cell.key.identifier();
        case Role::spacer:
        case Role::plainCap:
            break;
    }
    return {};
}

void KeyboardFacesView::rebuild() {
    for (const Key& key : keys_) {
        delete key.view;
    }
    keys_.clear();
    // It points into `keys_`, so it cannot outlive the clearing. The next move finds the key under
    // the pointer afresh.
    hovered_ = nullptr;
    const KeyboardGrid grid = faces_.grid();
    for (const KeyboardGrid::Cell& cell : grid.cells()) {
        const Role role = roleOf(cell.key);
        if (role == Role::spacer) {
            continue;
        }
        auto* view = new KeyButtonView(faces_.keyButton(cell, state_), environment_, this);
        // The caps leave the pointer to this view, which finds keys by their whole cell, gaps
        // around the caps included.
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The dimming and the identifiers below are set only while a cap is being made, which is
        // why a change of role needs a rebuild.
        if (role == Role::hoverable) {
            auto* dimmed = new QGraphicsOpacityEffect(view);
            dimmed->setOpacity(dimmedModifierOpacity);
            view->setGraphicsEffect(dimmed);
        }
        switch (role) {
            case Role::selectable:
                view->setIdentifier(QString::fromStdString("layoutKey-" + *cell.key.token()));
                break;
            case Role::shiftButton:
                view->setIdentifier("layoutShiftKey");
                break;
            case Role::optionButton:
                view->setIdentifier("layoutOptionKey");
                break;
            default:
                break;
        }
        // Qt keeps a child hidden if it is added to a parent that is already visible, so it has to
        // be shown explicitly.
        view->show();
        keys_.push_back({cell, role, view});
    }
    // Made once and kept through later rebuilds; place() brings it back above the new caps.
    if (overlay_ == nullptr) {
        overlay_ = new FacesOverlay(*this, [this](QPainter& painter) { paintMarks(painter); });
    }
    // The caps were made from the faces and the state alone; this adds the darkening and dimming
    // that come from the selection.
    refresh();
    // There are no earlier marks to compare with after a rebuild, so the whole layer is repainted.
    overlay_->update();
    place();
}

void KeyboardFacesView::refresh() {
    for (const Key& key : keys_) {
        KeyButton button = faces_.keyButton(key.cell, state_);
        if (key.role == Role::selectable) {
            const std::string& token = *key.cell.key.token();
            // Set on the fresh value from the faces, so a key that has left either set loses the
            // effect at the next refresh.
            button.isDarkened = selection_.darkened.contains(token);
            button.isLegendDimmed = selection_.dimmed.contains(token);
            // Assistive tools read the face the key shows.
            key.view->setAccessibleDescription(
                QString::fromStdString(state_.isOptionHeld ? key.cell.key.optionLabel(state_.shiftState)
                                                           : key.cell.key.displayLabel(state_.shiftState)));
        }
        key.view->setButton(std::move(button));
    }
}

std::vector<KeyboardFacesView::KeyMarks> KeyboardFacesView::marks() const {
    std::vector<KeyMarks> marks;
    marks.reserve(keys_.size());
    for (const Key& key : keys_) {
        KeyMarks mark;
        // These conditions have to match those in paintMarks(). A mark painted there but not
        // recorded here would stay on screen, or fail to appear, until something else repainted
        // its cell.
        mark.isTinted = key.role == Role::optionButton && state_.isOptionHeld;
        if (key.role == Role::selectable) {
            const std::string& token = *key.cell.key.token();
            mark.isTinted = selection_.highlighted.contains(token);
            mark.isMarked = selection_.marked.contains(token);
            // With nothing selected the optional is empty and equals no token.
            mark.isSelected = selection_.selected == token;
        }
        marks.push_back(mark);
    }
    return marks;
}

void KeyboardFacesView::repaintMarks(const std::vector<KeyMarks>& before) {
    // The overlay lies over every cap: repainting all of it would paint every cap again.
    const std::vector<KeyMarks> after = marks();
    for (std::size_t index = 0; index < keys_.size() && index < before.size(); ++index) {
        if (before[index] != after[index]) {
            // Rounded outwards to whole pixels, so no edge of an old mark is left: a cell from
            // 10.4 to 20.6 is repainted from 10 to 21.
            overlay_->update(scaled(keys_[index].cell.frame).toAlignedRect());
        }
    }
}

void KeyboardFacesView::place() {
    for (const Key& key : keys_) {
        const QRectF frame = scaled(key.cell.frame);
        // The cap draws in its own units, so it needs the scale along with the scaled frame; with
        // the frame alone its drawing would not fill the cell.
        key.view->setScale(scale());
        key.view->setGeometry(frame.toAlignedRect());
    }
    overlay_->setGeometry(rect());
    // Raising repaints the overlay, which lies over every cap.
    if (children().last() != overlay_) {
        overlay_->raise();
    }
}

void KeyboardFacesView::resizeEvent(QResizeEvent* /*event*/) { place(); }

void KeyboardFacesView::paintMarks(QPainter& painter) const {
    const QColor accent = palette().color(QPalette::Highlight);
    QColor tint = accent;
    tint.setAlphaF(0.3);
    const double factor = scale();
    for (const Key& key : keys_) {
        const Rect& cell = key.cell.frame;
        const double radius = faces_.overlayCornerRadius(cell) * factor;
        const auto roundedOver = [&](const Rect& cap) {
            QPainterPath path;
            path.addRoundedRect(scaled(cap), radius, radius);
            return path;
        };
        // The Option key's tint follows the state, not the selection, and takes the bottom-row
        // flag that anchors() also uses for it, so the tint and the anchor cover the same area.
        if (key.role == Role::optionButton && state_.isOptionHeld) {
            painter.fillPath(roundedOver(faces_.insetToCap(cell, key.cell.isBottomRow)), tint);
        }
        if (key.role != Role::selectable) {
            continue;
        }
        const std::string& token = *key.cell.key.token();
        const Rect cap = faces_.insetToCap(cell, false);
        // The order is the stacking: the tint goes down first, and the dot and the outline are
        // drawn over it.
        if (selection_.highlighted.contains(token)) {
            painter.fillPath(roundedOver(cap), tint);
        }
        if (selection_.marked.contains(token)) {
            // This pen and brush serve the dot alone; fillPath() and strokePath() are given their
            // own.
            painter.setPen(Qt::NoPen);
            painter.setBrush(accent);
            painter.drawEllipse(QRectF((cap.x + markInset) * factor, (cap.y + markInset) * factor,
                                       markDiameter * factor, markDiameter * factor));
        }
        if (selection_.selected == token) {
            // Stroked inside its border.
            const double half = selectionLineWidth / 2;
            // A line is centred on its path, so the path moves in by half the width: 1.5 for a
            // line of 3, which puts the line's outer edge on the cap's edge. The corner radius
            // shrinks by the same amount, 6 to 4.5 at scale 1, and stops at 0 for corners too
            // small for it.
            const Rect inner{cap.x + half, cap.y + half, cap.width - 2 * half, cap.height - 2 * half};
            QPainterPath path;
            path.addRoundedRect(scaled(inner), std::max(0.0, radius - half * factor),
                                std::max(0.0, radius - half * factor));
            painter.strokePath(path, QPen(accent, selectionLineWidth * factor));
        }
    }
}

KeyAnchors KeyboardFacesView::anchors() const {
    KeyAnchors anchors;
    for (const Key& key : keys_) {
        const std::string name = anchorName(key);
        if (!name.empty()) {
            // Selectable keys ignore the bottom row here, as they do in paintMarks().
            const bool bottomInset = key.role != Role::selectable && key.cell.isBottomRow;
            // The bounds are in this widget's coordinates at its present size, so they have to be
            // fetched again after a resize. If two keys share a name, the later one's bounds
            // remain.
            anchors.insert_or_assign(name, scaled(faces_.insetToCap(key.cell.frame, bottomInset)));
        }
    }
    return anchors;
}

const KeyboardFacesView::Key* KeyboardFacesView::keyAt(QPointF point) const {
    // Buttons and selectable keys answer over their whole cell.
    for (const Key& key : keys_) {
        // The point is in widget coordinates, so the frames are scaled to match. The pointer
        // returned is good until the next rebuild; over a spacer or outside the cells there is
        // none.
        if (scaled(key.cell.frame).contains(point)) {
            return &key;
        }
    }
    return nullptr;
}

void KeyboardFacesView::mouseReleaseEvent(QMouseEvent* event) {
    const Key* key = keyAt(event->position());
    if (key == nullptr || event->button() != Qt::LeftButton) {
        return;
    }
    // What counts is the key under the pointer at release, wherever the press began. The callbacks
    // need no check: roleOf() gives these three roles only when the matching callback is set.
    switch (key->role) {
        case Role::selectable:
            selection_.onSelect(*key->cell.key.token());
            break;
        case Role::shiftButton:
            selection_.onShift();
            break;
        case Role::optionButton:
            selection_.onOption();
            break;
        default:
            break;
    }
}

void KeyboardFacesView::mouseMoveEvent(QMouseEvent* event) {
    const Key* key = keyAt(event->position());
    if (key != nullptr && anchorName(*key).empty()) {
        key = nullptr;  // plain caps do not follow the pointer
    }
    // Moves within one key report nothing; the callback hears of changes alone.
    if (key == hovered_) {
        return;
    }
    // The old key is left before the new one is entered: from A to B the callback gets A with
    // false, then B with true. A listener that keeps a single hovered name thus ends up with B.
    if (selection_.onHover && hovered_ != nullptr) {
        selection_.onHover(anchorName(*hovered_), false);
    }
    hovered_ = key;
    if (selection_.onHover && hovered_ != nullptr) {
        selection_.onHover(anchorName(*hovered_), true);
    }
}

void KeyboardFacesView::leaveEvent(QEvent* /*event*/) {
    // No further moves arrive once the pointer is outside, so the hovered key has to be released
    // here or it would stay hovered.
    if (selection_.onHover && hovered_ != nullptr) {
        selection_.onHover(anchorName(*hovered_), false);
    }
    hovered_ = nullptr;
}

}  // namespace velk
