/*
 * Shows the library's layouts as two rounded groups of buttons, built-in and custom, in a scroll
 * area. Each refresh takes a new set of rows from the model, has `fill` reuse or create a button
 * for each row by its identifier, and lets the group arrange them; buttons whose layout is gone
 * are deleted last. A click reports the identifier through `onOpen_`, and `setShown` moves the
 * highlight. Scrolling to the row on show waits until the list has first come on screen.
 */
#include "EditorViews/LayoutNameList.hpp"

#include "EditorViews/AddLayoutButtons.hpp"
#include "EditorViews/EditorColor.hpp"
#include "EditorViews/LayoutNameButton.hpp"
#include "EditorViews/TextStyle.hpp"
#include "EditorViews/VerticalScrollArea.hpp"
#include "KeyboardViews/ViewEnvironment.hpp"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace velk {

namespace {

constexpr int contentMargin = 12;
constexpr int headingHeight = 44;
constexpr int dividerIndent = 40;  // where the names start: 12 + 20 + 8
constexpr int scrollMilliseconds = 350;

// A hairline between two rows of a group, starting where the names start.
class Divider final : public QWidget {
public:
    explicit Divider(QWidget* parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        // Just the part right of the indent is painted, so the group's fill shows through at the
        // left.
        painter.fillRect(QRect(dividerIndent, 0, width() - dividerIndent, 1), EditorColor::secondary(palette(), 0.4));
    }
};

}  // namespace

// One rounded group of rows on the shared control fill; rows clip their highlight to it.
class LayoutNameList::Group final : public QWidget {
public:
    explicit Group(QWidget* parent) : QWidget(parent), rows_(new QVBoxLayout(this)) {
        rows_->setContentsMargins(0, 0, 0, 0);
        rows_->setSpacing(0);
    }

    // Lays out the buttons in order with a divider between each two, keeping dividers for reuse. The same
    // order again changes nothing, so a long list is not laid out anew on every change of the library.
    void arrange(const std::vector<LayoutNameButton*>& buttons) {
        if (buttons == arranged_) {
            return;
        }
        arranged_ = buttons;
        // There is one divider fewer than buttons: three buttons need two. Adding 1 on the left
        // avoids subtracting from an unsigned size of 0 when the group is empty.
        while (dividers_.size() + 1 < buttons.size()) {
            dividers_.push_back(new Divider(this));
        }
        std::vector<QWidget*> wanted;
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            if (index > 0) {
                // Buttons A, B and C give A, first divider, B, second divider, C.
                wanted.push_back(dividers_[index - 1]);
            }
            wanted.push_back(buttons[index]);
        }
        // Only what moved is taken out and put back, so a rename does not lay every row out afresh.
        for (std::size_t index = 0; index < wanted.size(); ++index) {
            const auto at = static_cast<int>(index);
            QLayoutItem* present = rows_->itemAt(at);
            if (present != nullptr && present->widget() == wanted[index]) {
                continue;
            }
            // A widget that already stands further back is taken out first, so that the layout
            // does not hold it twice.
            if (rows_->indexOf(wanted[index]) >= 0) {
                rows_->removeWidget(wanted[index]);
            }
            rows_->insertWidget(at, wanted[index]);
            wanted[index]->show();
        }
        // `takeAt` hands over the layout item but leaves its widget alive. Left-over dividers are
        // hidden for later use, and the button of a vanished layout is deleted by the list's
        // `refresh`.
        while (rows_->count() > static_cast<int>(wanted.size())) {
            QLayoutItem* extra = rows_->takeAt(rows_->count() - 1);
            if (extra->widget() != nullptr) {
                extra->widget()->hide();
            }
            delete extra;
        }
        // An empty group would otherwise still be a visible child of the stack.
        setVisible(!buttons.empty());
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), LayoutNameButton::cornerRadius, LayoutNameButton::cornerRadius);
        painter.fillPath(shape, EditorColor::controlFill(palette()));
    }

private:
    QVBoxLayout* rows_;
    std::vector<LayoutNameButton*> arranged_;
    std::vector<Divider*> dividers_;
};

LayoutNameList::LayoutNameList(LayoutLibraryModel& layouts, std::optional<ShownLayout::ID> shown,
                               std::function<void(UserSettings::KeyboardLayout)> onCreate,
                               std::function<void(const ShownLayout::ID&)> onOpen, LayoutFileDialogs* dialogs,
                               QWidget* parent)
    : QWidget(parent),
      layouts_(layouts),
      shown_(std::move(shown)),
      onCreate_(std::move(onCreate)),
      onOpen_(std::move(onOpen)),
      scroll_(verticalScrollArea(*this)),
      scrolling_(new QVariantAnimation(this)),
      refresh_(*this, [this] { refresh(); }) {
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(contentMargin, contentMargin, contentMargin, contentMargin);
    stack->setSpacing(0);

    // Without a creation handler the list has neither the caption nor the add buttons, so
    // `caption_` can stay null.
    if (onCreate_) {
        caption_ = new QLabel(tr("Choose a keyboard layout, or make your own."), content);
        caption_->setObjectName("layoutsCaption");
        caption_->setFont(TextStyle::footnote());
        caption_->setAlignment(Qt::AlignCenter);
        caption_->setWordWrap(true);
        caption_->setContentsMargins(12, 0, 12, 12);
        stack->addWidget(caption_);
    }
    builtIn_ = new Group(content);
    stack->addWidget(builtIn_);

    customHeading_ = new QWidget(content);
    customHeading_->setMinimumHeight(headingHeight + 6);
    auto* heading = new QHBoxLayout(customHeading_);
    heading->setContentsMargins(12, 6, 0, 0);
    heading->setSpacing(0);
    customTitle_ = new QLabel(tr("Custom"), customHeading_);
    customTitle_->setObjectName("layoutsCustomHeading");
    QFont semibold = TextStyle::subheadline();
    semibold.setWeight(QFont::DemiBold);
    customTitle_->setFont(semibold);
    heading->addWidget(customTitle_);
    heading->addStretch(1);
    if (onCreate_) {
        heading->addWidget(new AddLayoutButtons(layouts_, onCreate_, dialogs, customHeading_));
    }
    stack->addWidget(customHeading_);

    custom_ = new Group(content);
    stack->addWidget(custom_);
    // The stretch takes the spare height when the list is shorter than the pane, keeping the
    // groups at the top.
    stack->addStretch(1);
    scroll_->setWidget(content);

    scrolling_->setDuration(scrollMilliseconds);
    scrolling_->setEasingCurve(QEasingCurve::InOutQuad);
    // The animation runs over scroll bar values, so `scrollToShown` sets its start and end in the
    // same units.
    connect(scrolling_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { scroll_->verticalScrollBar()->setValue(value.toInt()); });

    // The labels must exist by now, as must both groups and the heading for the first `refresh`.
    tintSecondaryTexts();
    refresh_.watch(layouts_);
    refresh();
}

// The rows are refreshed before scrolling, so the highlight and the buttons already match the new
// identifier. Before the first showing no scroll is made here; `showEvent` queues one that uses
// whatever is on show by then.
void LayoutNameList::setShown(std::optional<ShownLayout::ID> shown) {
    if (shown == shown_) {
        return;
    }
    shown_ = std::move(shown);
    refresh();
    if (hasBeenShown_) {
        scrollToShown(true);
    }
}

LayoutNameButton* LayoutNameList::button(const ShownLayout::ID& id) const {
    const auto found = buttons_.find(id);
    return found != buttons_.end() ? found->second : nullptr;
}

void LayoutNameList::refresh() {
    // Comes before `fill`, which reads `rows_.hasChevrons` as well as the rows passed to it.
    rows_ = LayoutNameRows::of(layouts_, shown_, static_cast<bool>(onCreate_));
    std::unordered_set<ShownLayout::ID> listed;
    fill(*builtIn_, rows_.builtIn);
    fill(*custom_, rows_.custom);
    for (const auto* group : {&rows_.builtIn, &rows_.custom}) {
        for (const auto& row : *group) {
            listed.insert(row.id);
        }
    }
    // Deleting comes after both groups are filled: by then `arrange` has put its new order in
    // place, and no group still remembers a button about to be deleted.
    for (auto it = buttons_.begin(); it != buttons_.end();) {
        if (!listed.contains(it->first)) {
            delete it->second;
            // `erase` returns the next entry, so the loop moves on here without the increment of
            // the other branch.
            it = buttons_.erase(it);
        } else {
            ++it;
        }
    }
    customHeading_->setVisible(rows_.hasCustomHeading);
}

void LayoutNameList::tintSecondaryTexts() {
    for (auto* label : {caption_, customTitle_}) {
        if (label != nullptr) {
            QPalette colours = label->palette();
            // The colour is derived from the list's own palette, not the label's, so repeated
            // tinting does not fade a colour that was already tinted.
            colours.setColor(QPalette::WindowText, EditorColor::secondary(palette()));
            label->setPalette(colours);
        }
    }
}

void LayoutNameList::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        tintSecondaryTexts();
    }
}

void LayoutNameList::fill(Group& group, const std::vector<LayoutNameRows::Row>& rows) {
    std::vector<LayoutNameButton*> ordered;
    ordered.reserve(rows.size());
    for (const auto& row : rows) {
        // Reusing the button of a known identifier keeps the widget and its click connection
        // through renames and reordering.
        auto found = buttons_.find(row.id);
        if (found == buttons_.end()) {
            auto* button = new LayoutNameButton(row, rows_.hasChevrons, &group);
            // The identifier is captured by value because `row` refers into `rows_`, which the
            // next refresh replaces.
            connect(button, &QAbstractButton::clicked, this, [this, id = row.id] { onOpen_(id); });
            found = buttons_.emplace(row.id, button).first;
        } else {
            found->second->setRow(row, rows_.hasChevrons);
        }
        ordered.push_back(found->second);
    }
    group.arrange(ordered);
}

// Moves the list as little as possible. With 300 visible and the bar at 100, a row from 380 to 424
// ends below 400 and gives 424 - 300 = 124; a row from 60 to 104 gives 60; a row between 100 and
// 400 leaves the bar where it is.
void LayoutNameList::scrollToShown(bool animated) {
    // Nothing on show, or an identifier without a row in the list, leaves the position alone.
    const auto* shown = shown_ ? button(*shown_) : nullptr;
    if (shown == nullptr) {
        return;
    }
    // Rows just added or moved get their positions when the layout next runs; running it now makes
    // the coordinates read below current.
    scroll_->widget()->layout()->activate();
    QScrollBar& bar = *scroll_->verticalScrollBar();
    const int top = shown->mapTo(scroll_->widget(), QPoint(0, 0)).y();
    const int bottom = top + shown->height();
    const int visible = scroll_->viewport()->height();
    int target = bar.value();
    if (top < target) {
        target = top;
    } else if (bottom > target + visible) {
        target = bottom - visible;
    }
    // Keeps the target within the bar's range, so the animation does not run on towards a value
    // the bar cannot take.
    target = std::clamp(target, bar.minimum(), bar.maximum());
    // Stopped even when the bar is set directly, since an earlier animation still running would
    // pull it away again.
    scrolling_->stop();
    if (!animated || target == bar.value() || ViewEnvironment::of(*this).reduceMotion) {
        bar.setValue(target);
        return;
    }
    scrolling_->setStartValue(bar.value());
    scrolling_->setEndValue(target);
    scrolling_->start();
}

void LayoutNameList::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Later showings keep the position the user left the list at.
    if (!hasBeenShown_) {
        hasBeenShown_ = true;
        // Once laid out at the size it comes on screen with.
        QMetaObject::invokeMethod(
            this, [this] { scrollToShown(false); }, Qt::QueuedConnection);
    }
}

}  // namespace velk
