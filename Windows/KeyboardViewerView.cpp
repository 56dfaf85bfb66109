/*
 * Stacks the suggestion strip, the drawn keyboard, the callout, the mouse layer and the lookup
 * card, and keeps them in step with the models. A change in the viewer's model, the keyboard state
 * or the offered suggestions queues one refresh, which reads everything afresh and passes on what
 * each part shows. The keyboard drawing is rebuilt when the layer's name changes or a new layout
 * is loaded. The callout is built in a hidden frame at the drawing's natural size and painted
 * scaled into a layer of its own.
 */
#include "Windows/KeyboardViewerView.hpp"

#include "Keyboard/KeyboardState.hpp"
#include "Keyboard/PopupInfo.hpp"
#include "Keyboard/WordLookupResultLoad.hpp"
#include "KeyboardViews/KeyCalloutView.hpp"
#include "KeyboardViews/KeyboardFacesView.hpp"
#include "KeyboardViews/SuggestionStrip.hpp"
#include "KeyboardViews/ViewEnvironment.hpp"
#include "KeyboardViews/WordLookupOverlay.hpp"
#include "Server/WordSuggestions.hpp"
#include "Windows/ClickedKeys.hpp"
#include "Windows/KeyMouseView.hpp"
#include "Windows/KeyboardViewerFrame.hpp"
#include "Windows/KeyboardViewerModel.hpp"
#include "Windows/ViewedKeyboard.hpp"

#include <QPainter>
#include <QResizeEvent>

#include <cmath>
#include <functional>
#include <utility>

namespace velk {

namespace {

// A layer that paints what it is told and lets the mouse through.
class PaintedLayer final : public QWidget {
public:
    PaintedLayer(std::function<void(QPainter&)> paint, QWidget* parent) : QWidget(parent), paint_(std::move(paint)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paint_(painter);
    }

private:
    std::function<void(QPainter&)> paint_;
};

}  // namespace

KeyboardViewerView::KeyboardViewerView(KeyboardViewerModel& model, WordSuggestions& suggestions, ClickedKeys& clicks,
                                       QWidget* parent)
    : QWidget(parent),
      model_(model),
      suggestions_(suggestions),
      // The suggestions live for the whole process; this handle only lends them to the lookup card.
      host_(&suggestions, [](TypingHost*) {}),
      strip_(new SuggestionStrip(
          ViewEnvironment::of(*this),
          [this](const AutocompleteSuggestion& picked) {
              suggestions_.insert(picked, suggestions_.offered());
              // After an insertion the state no longer knows which letter stands before the next
              // key, so that letter and the lit keys are both cleared.
              KeyboardState& keyboardState = model_.keyboardState();
              keyboardState.setPrecedingCharacter(std::nullopt);
              keyboardState.setPressedKeyIdentifiers({});
          },
          [this](const AutocompleteSuggestion& pressed) { model_.keyboardState().lookUp(pressed); }, this)),
      calloutLayer_(new PaintedLayer([this](QPainter& painter) { paintCallout(painter); }, this)),
      mouse_(new KeyMouseView(clicks, this)),
      lookup_(new WordLookupOverlay(model.keyboardState(), host_,
                                    WordLookupResultLoad::lookingUpIn(model.keyboardState().wordLookupDictionary()),
                                    ViewEnvironment::of(*this), this)) {
    setObjectName("KeyboardViewer");
    setAccessibleName("Keyboard Viewer");
    setFocusPolicy(Qt::NoFocus);
    const auto changed = [this] { scheduleRefresh(); };
    changes_.push_back(model_.objectWillChange().subscribe(changed));
    changes_.push_back(model_.keyboardState().objectWillChange().subscribe(changed));
    changes_.push_back(suggestions_.offered().objectWillChange().subscribe(changed));
    // refresh() uses faces_ without checking it, so the keyboard has to be built first.
    rebuildKeyboard();
    refresh();
}

KeyboardViewerView::~KeyboardViewerView() = default;

void KeyboardViewerView::scheduleRefresh() {
    // Several changes in one turn of the event loop share a refresh: the first queues it, and the
    // others return here.
    if (refreshPending_) {
        return;
    }
    refreshPending_ = true;
    // Queued, so it runs after the code that announced the change has returned and refresh() reads
    // settled values. Qt drops the call if the view is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { refresh(); }, Qt::QueuedConnection);
}

void KeyboardViewerView::refresh() {
    // Cleared before any drawing, so a change announced during the refresh queues another one and
    // is not lost.
    refreshPending_ = false;
    KeyboardState& keyboardState = model_.keyboardState();
    if (keyboardState.currentLayer().name() != shownLayer_) {
        rebuildKeyboard();
    }
    faces_->showing(model_.faces());
    // Nothing has been shown before the first refresh, so the strip gets its list then even if the
    // list is empty; later it is touched only when the suggestions differ.
    if (!shownSuggestions_ || *shownSuggestions_ != suggestions_.offered().suggestions()) {
        shownSuggestions_ = suggestions_.offered().suggestions();
        strip_->show(*shownSuggestions_);
    }
    showPopup(keyboardState.activePopup());
}

void KeyboardViewerView::layoutChanged() {
    rebuildKeyboard();
    refresh();
}

void KeyboardViewerView::rebuildKeyboard() {
    const KeyLayerModel layer = model_.keyboardState().currentLayer();
    shownLayer_ = layer.name();
    const ViewedKeyboard keyboard(layer);
    // Null on the first call, which delete accepts. From here until the new drawing is assigned,
    // faces_ must not be used.
    delete faces_;
    faces_ = new KeyboardFacesView(keyboard.restingFaces(), model_.faces(), this);
    faces_->setEnvironment(ViewEnvironment::of(*this));
    faces_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A child added to a parent already on screen stays hidden until it is told to show.
    faces_->show();
    // Drawn under the callout, the mouse and the lookup card.
    faces_->lower();
    place();
    // The new layer may need another height for the same width, so the enclosing layout is told to
    // ask again.
    updateGeometry();
}

void KeyboardViewerView::showPopup(const std::optional<PopupInfo>& popup) {
    // Every refresh comes through here, so the callout is rebuilt only when the popup opens,
    // closes, or changes its key, characters or selection. Sliding from index 1 to index 2
    // rebuilds it; a refresh caused by a new suggestion does not.
    const bool same =
        popup_.has_value() == popup.has_value() &&
        (!popup || (popup->ownerKeyIdentifier == popup_->ownerKeyIdentifier &&
                    popup->characters == popup_->characters && popup->selectedIndex == popup_->selectedIndex));
    if (same) {
        return;
    }
    popup_ = popup;
    // The callout is a child of the frame and is deleted with it, so the plain pointer is cleared
    // before the frame goes.
    calloutView_ = nullptr;
    calloutFrame_.reset();
    if (popup_) {
        const Size natural = faces_->faces().naturalSize();
        calloutFrame_ = std::make_unique<QWidget>();
        calloutFrame_->setAttribute(Qt::WA_DontShowOnScreen);
        calloutFrame_->resize(static_cast<int>(std::ceil(natural.width)), static_cast<int>(std::ceil(natural.height)));
        calloutView_ = new KeyCalloutView(popup_->characters, popup_->selectedIndex, popup_->geometry,
                                          ViewEnvironment::of(*this), calloutFrame_.get());
        // Its shadow is a graphics effect, which draws nothing when the callout is rendered at the drawing's
        // scale.
        calloutView_->setGraphicsEffect(nullptr);
    }
    calloutLayer_->update();
}

// Moves the origin to the drawing's corner in the view's pixels, then scales, so the callout can
// be drawn in the keyboard's own units. With a scale of 1.5, a margin of 4 and a drop of 10, the
// origin lies 6 to the right and 21 below the strip.
void KeyboardViewerView::paintCallout(QPainter& painter) const {
    if (calloutView_ == nullptr) {
        return;
    }
    const ViewedKeyboard keyboard(model_.keyboardState().currentLayer());
    const double w = width();
    const double k = keyboard.scale(w);
    const double s = keyboard.margin();
    const double drop = keyboard.calloutDrop(popup_->geometry.originY, KeyboardViewerFrame::stripHeight, w);
    painter.translate(s * k, KeyboardViewerFrame::stripHeight + (s + drop) * k);
    painter.scale(k, k);
    // The offset keeps the callout at the place it has within its frame. DrawChildren alone leaves
    // out the window background, which would otherwise cover the keys around it.
    calloutView_->render(&painter, calloutView_->pos(), QRegion(), QWidget::DrawChildren);
}

QRect KeyboardViewerView::keyboardArea() const {
    const ViewedKeyboard keyboard(model_.keyboardState().currentLayer());
    const int strip = static_cast<int>(KeyboardViewerFrame::stripHeight);
    return {0, strip, width(), static_cast<int>(std::lround(keyboard.height(width())))};
}

void KeyboardViewerView::place() {
    const int strip = static_cast<int>(KeyboardViewerFrame::stripHeight);
    strip_->setGeometry(0, 0, width(), strip);
    const QRect area = keyboardArea();
    const ViewedKeyboard keyboard(model_.keyboardState().currentLayer());
    const double k = keyboard.scale(width());
    // The margin is in the keyboard's units and is scaled like the keys: in an area 600 wide, an
    // inset of 6 leaves 588 for the faces.
    const double inset = keyboard.margin() * k;
    if (faces_) {
        faces_->setGeometry(
            QRectF(area.x() + inset, area.y() + inset, area.width() - 2 * inset, area.height() - 2 * inset).toRect());
    }
    // Covers the strip as well as the keyboard, so that a callout above the top row is not cut
    // off; paintCallout therefore counts from the view's top edge.
    calloutLayer_->setGeometry(rect());
    mouse_->setGeometry(area);
    lookup_->setGeometry(area);
    // The callout layer may lie above the mouse layer because it lets the mouse through. The
    // lookup card is raised last and so ends on top.
    calloutLayer_->raise();
    lookup_->raise();
}

int KeyboardViewerView::heightForWidth(int width) const {
    const ViewedKeyboard keyboard(model_.keyboardState().currentLayer());
    return static_cast<int>(std::lround(KeyboardViewerFrame::contentSize(keyboard, width).height));
}

QSize KeyboardViewerView::sizeHint() const {
    const int width = static_cast<int>(KeyboardViewerFrame::defaultWidth);
    return {width, heightForWidth(width)};
}

void KeyboardViewerView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

}  // namespace velk
