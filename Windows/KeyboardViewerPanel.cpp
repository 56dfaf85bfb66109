/*
 * Sets the keyboard view into a titled panel, keeps the panel's height matched to its width and
 * stores its frame as it moves or changes size. The first placing, a user's resize and a new
 * layout all go through fitTo, which works out the size from the current layer. Moves and resizes
 * store nothing until the constructor has finished placing the panel.
 */
#include "Windows/KeyboardViewerPanel.hpp"

#include "Keyboard/KeyboardState.hpp"
#include "Platform/Desktop/MoveInto.hpp"
#include "Platform/Desktop/PanelPresenter.hpp"
#include "Windows/ClickableHostingView.hpp"
#include "Windows/KeyboardViewerFrame.hpp"
#include "Windows/KeyboardViewerModel.hpp"
#include "Windows/KeyboardViewerView.hpp"
#include "Windows/ViewedKeyboard.hpp"

#include <QCloseEvent>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace velk {

namespace {

constexpr int initialContentSide = 640;

}  // namespace

KeyboardViewerPanel::KeyboardViewerPanel(OnScreenKeyboardViewer& viewer, UserDefaults& defaults,
                                         const PanelPresenter& presenter)
    : NonActivatingPanel(Style::titled), viewer_(viewer), defaults_(defaults), presenter_(presenter) {
    setWindowTitle("Velk Keys");
    setObjectName("KeyboardViewerPanel");
    setMinimumWidth(static_cast<int>(KeyboardViewerFrame::minimumWidth));
    auto view = std::make_unique<KeyboardViewerView>(viewer.model(), viewer.suggestions(), viewer.clicks());
    view_ = view.get();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new ClickableHostingView(std::move(view), this));

    resize(initialContentSide, initialContentSide);
    const std::optional<Rect> saved = KeyboardViewerFrame::saved(defaults_);
    const double savedWidth = saved ? saved->width : initialContentSide;
    const double width = KeyboardViewerFrame::startingWidth(savedWidth);
    fitTo(width);
    if (saved) {
        // The saved frame is the content's, which move() would take for the window's outer frame.
        setGeometry(static_cast<int>(std::lround(saved->x)), static_cast<int>(std::lround(saved->y)), this->width(),
                    height());
    } else {
        presenter_.center(*this);
    }
    // A frame stored narrower than the minimum now comes up wider from the same corner and may
    // reach past the screen's edge, so it is moved into the visible frame.
    if (savedWidth < KeyboardViewerFrame::minimumWidth) {
        if (const std::optional<QRect> visible = presenter_.visibleFrame(*this)) {
            velk::move(*this, *visible);
        }
    }
    isPlaced_ = true;
}

void KeyboardViewerPanel::orderFront() {
    // Redraws from the models now, without waiting for a queued refresh, so the panel does not
    // come up with an old picture.
    view_->refresh();
    presenter_.orderFrontRegardless(*this);
}

void KeyboardViewerPanel::orderOut() { presenter_.orderOut(*this); }

void KeyboardViewerPanel::refit() {
    // The view takes up the new layout first; then the width stays and the height follows the new
    // proportions.
    view_->layoutChanged();
    fitTo(width());
    update();
}

void KeyboardViewerPanel::fitTo(double width) {
    const Size size =
        KeyboardViewerFrame::resized(ViewedKeyboard(viewer_.model().keyboardState().currentLayer()), width);
    const QSize target(static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)));
    // A resize from here comes back through resizeEvent, and the chain ends as soon as the target
    // equals the size at hand.
    if (target != this->size()) {
        resize(target);
    }
}

void KeyboardViewerPanel::saveFrame() {
    if (!isPlaced_) {
        return;
    }
    // The content's frame without the title bar, the same rectangle the constructor hands back to
    // setGeometry.
    const QRect frame = geometry();
    KeyboardViewerFrame::save(defaults_, {static_cast<double>(frame.x()), static_cast<double>(frame.y()),
                                          static_cast<double>(frame.width()), static_cast<double>(frame.height())});
}

void KeyboardViewerPanel::closeEvent(QCloseEvent* event) {
    // The panel is kept for the next time it shows; the viewer hides it and remembers the user's wish.
    event->ignore();
    viewer_.closed();
}

void KeyboardViewerPanel::resizeEvent(QResizeEvent* event) {
    NonActivatingPanel::resizeEvent(event);
    // A user resize keeps the keyboard's proportions.
    fitTo(width());
    saveFrame();
}

void KeyboardViewerPanel::moveEvent(QMoveEvent* event) {
    NonActivatingPanel::moveEvent(event);
    saveFrame();
}

}  // namespace velk
