/*
 * Lays the list column, the divider and the detail side by side and shows those that the current
 * panes call for. A pick in the list changes only the navigation; the chooser watches that and the
 * model, and each refresh asks LayoutChooserFollowing for the panes and applies them to the
 * widgets. The list exists from the start, while the detail is made at the first refresh that has
 * a layout for it and is reused afterwards.
 */
#include "EditorViews/LayoutChooser.hpp"

#include "EditorViews/EditorColor.hpp"
#include "EditorViews/LayoutDetail.hpp"
#include "EditorViews/LayoutNameList.hpp"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace velk {

namespace {

// The line between the list and the detail.
class PaneDivider final : public QWidget {
public:
    explicit PaneDivider(QWidget* parent) : QWidget(parent) { setFixedWidth(1); }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter(this).fillRect(rect(), EditorColor::secondary(palette(), 0.4));
    }
};

}  // namespace

LayoutChooser::LayoutChooser(LayoutLibraryModel& layouts, LayoutsNavigation& navigation,
                             std::optional<DepictedDisplay> device, std::optional<LayoutEditing> editing,
                             const std::function<QWidget*()>& heading, LayoutFileDialogs* dialogs, QWidget* parent)
    : QWidget(parent),
      layouts_(layouts),
      navigation_(navigation),
      device_(std::move(device)),
      editing_(std::move(editing)),
      dialogs_(dialogs),
      following_(layouts_, navigation_, editing_.has_value()),
      listColumn_(new QWidget(this)),
      divider_(new PaneDivider(this)),
      refresh_(*this, [this] { refresh(); }) {
    auto* column = new QVBoxLayout(listColumn_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (QWidget* top = heading ? heading() : nullptr) {
        column->addWidget(top, 0, Qt::AlignHCenter);
    }
    std::function<void(UserSettings::KeyboardLayout)> onCreate;
    if (editing_) {
        onCreate = editing_->onCreate;
    }
    // Must exist before the first refresh(), which dereferences list_. Without editing, onCreate
    // is passed empty.
    list_ = new LayoutNameList(
        layouts_, std::nullopt, std::move(onCreate), [this](const ShownLayout::ID& id) { navigation_.setOpened(id); },
        dialogs_, listColumn_);
    column->addWidget(list_, 1);

    auto* panes = new QHBoxLayout(this);
    panes->setContentsMargins(0, 0, 0, 0);
    panes->setSpacing(0);
    panes->addWidget(listColumn_);
    panes->addWidget(divider_);

    refresh_.watch(layouts_);
    refresh_.watch(navigation_);
    refresh();
}

void LayoutChooser::refresh() {
    panes_ = following_.settle();
    const bool isSplit = panes_.kind == LayoutChooserPanes::Kind::split;
    const bool hasList = panes_.kind != LayoutChooserPanes::Kind::detailAlone;
    list_->setShown(panes_.listShowing());
    listColumn_->setVisible(hasList);
    if (isSplit) {
        listColumn_->setFixedWidth(static_cast<int>(std::round(panes_.listWidth)));
    } else {
        // Undoes setFixedWidth(), which sets both limits; otherwise a list standing alone would
        // keep the width it had in the split.
        listColumn_->setMinimumWidth(0);
        listColumn_->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    divider_->setVisible(isSplit);

    if (!panes_.detail) {
        if (detail_ != nullptr) {
            // Hidden, not deleted: the next layout goes into the same widget through showing().
            detail_->hide();
        }
        return;
    }
    if (detail_ == nullptr) {
        detail_ = new LayoutDetail(*panes_.detail, layouts_, navigation_, device_, editing_, true, dialogs_, this);
        // The stretch of 1 against the list column's 0 gives the detail the width that is left.
        static_cast<QHBoxLayout*>(layout())->addWidget(detail_, 1);
    } else {
        detail_->showing(*panes_.detail);
    }
    detail_->show();
}

}  // namespace velk
