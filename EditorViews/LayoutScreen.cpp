#include "EditorViews/LayoutScreen.hpp"

#include "EditorViews/LayoutDetail.hpp"

#include <QVBoxLayout>

#include <utility>

namespace velk {

LayoutScreen::LayoutScreen(ShownLayout::ID id, LayoutLibraryModel& layouts, LayoutsNavigation& navigation,
                           std::optional<DepictedDisplay> device, LayoutEditing editing, LayoutFileDialogs* dialogs,
                           QWidget* parent)
    : QWidget(parent),
      id_(std::move(id)),
      layouts_(layouts),
      navigation_(navigation),
      device_(std::move(device)),
      editing_(std::move(editing)),
      dialogs_(dialogs),
      refresh_(*this, [this] { refresh(); }) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    const auto shown = layouts_.shown(id_);
    isMissing_ = !shown;
    refresh();
    refresh_.watch(layouts_);
}

void LayoutScreen::refresh() {
    const auto shown = layouts_.shown(id_);
    setWindowTitle(shown ? QString::fromStdString(shown->name()) : QString());
    // Only a layout that goes while on screen closes it; one missing from the start never was open here.
    if (!shown && !isMissing_ && navigation_.opened() == id_) {
        navigation_.setOpened(std::nullopt);
    }
    isMissing_ = !shown;
    if (!shown) {
        delete detail_;
        detail_ = nullptr;
        return;
    }
    if (detail_ == nullptr) {
        detail_ = new LayoutDetail(*shown, layouts_, navigation_, device_, editing_, false, dialogs_, this);
        layout()->addWidget(detail_);
    } else {
        detail_->showing(*shown);
    }
}

}  // namespace velk
