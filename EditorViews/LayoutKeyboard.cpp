/*
 * Stacks a drawing of the keys, a pulse overlay and, at times, a bubble inside a widget whose
 * height follows from its width. Clicks on Shift and Option go out through `onFace_`, and the
 * picture changes when the owner answers with `showing`. A new layout or display replaces the
 * drawing through `setKeyboard`, while the pulse overlay stays and is fitted to the new keys by
 * `place`.
 */
#include "EditorViews/LayoutKeyboard.hpp"

#include "Editor/LayoutEditingSession.hpp"
#include "EditorViews/MouseoverBubble.hpp"
#include "EditorViews/ShiftKeyPulse.hpp"
#include "Keyboard/KeyboardFaces.hpp"
#include "KeyboardViews/KeyboardFacesView.hpp"
#include "KeyboardViews/ViewEnvironment.hpp"

#include <QEvent>

#include <cmath>
#include <utility>

namespace velk {

namespace {

[[nodiscard]] KeyFacesState facesState(ShownFace face) {
    return KeyFacesState::resting(isShifted(face) ? ShiftState::shifted : ShiftState::base, isOptionFace(face));
}

[[nodiscard]] KeyboardFaces keyboardFaces(const KeyboardLayout& layout, const std::optional<DepictedDisplay>& display) {
    if (!display) {
        return KeyboardFaces::physicalKeys(layout.keyLayer("desktop"), true);
    }
    return KeyboardFaces::shavianLayout(layout, display->size, display->globeRequired);
}

}  // namespace

LayoutKeyboard::LayoutKeyboard(const KeyboardLayout& layout, std::optional<DepictedDisplay> display, double width,
                               ShownFace face, std::function<void(ShownFace)> onFace, QWidget* parent)
    : QWidget(parent), face_(face), onFace_(std::move(onFace)), width_(width) {
    setObjectName("layoutKeyboard");
    setAccessibleName("layoutKeyboard");
    // The pulse must exist before `setKeyboard`, which raises it and, through `place`, gives it
    // the keys.
    pulse_ = new ShiftKeyPulse(ViewEnvironment::of(*this), this);
    setKeyboard(layout, std::move(display));
}

// The hovered key and its bubble go with the old drawing, since the new one may lack that key. The
// face is kept, so the new drawing starts on the face shown before.
void LayoutKeyboard::setKeyboard(const KeyboardLayout& layout, std::optional<DepictedDisplay> display) {
    delete faces_;
    delete bubble_;
    bubble_ = nullptr;
    hoveredKey_.reset();
    faces_ = new KeyboardFacesView(keyboardFaces(layout, display), facesState(face_), this);
    faces_->setEnvironment(ViewEnvironment::of(*this));
    // `face_` stays as it is here; the callbacks compute the next face from its value at the
    // moment of the click.
    faces_->setSelection(KeyboardFacesView::Selection::switching(
        [this] { onFace_(afterShiftClick(face_)); }, [this] { onFace_(afterOptionClick(face_)); },
        [this](const std::string& key, bool entered) { hover(key, entered); }));
    faces_->show();
    // A child made later stacks above its older siblings, so without this the new drawing would
    // cover the pulse.
    pulse_->raise();
    setWidth(width_);
    // `setFixedSize` causes no resize event when the size stays the same, so the new drawing is
    // placed here explicitly.
    place();
}

void LayoutKeyboard::showing(ShownFace face) {
    if (face == face_) {
        return;
    }
    face_ = face;
    faces_->showing(facesState(face_));
}

void LayoutKeyboard::setWidth(double width) {
    width_ = width;
    const Size natural = faces_->faces().naturalSize();
    const int drawnWidth = static_cast<int>(std::round(width));
    // With a natural size of 300 by 120, a width of 600 gives a height of 600 * 120 / 300 = 240.
    setFixedSize(drawnWidth, static_cast<int>(std::round(width * natural.height / natural.width)));
}

void LayoutKeyboard::hover(const std::string& key, bool entered) {
    if (entered) {
        hoveredKey_ = key;
    } else if (hoveredKey_ == key) {
        hoveredKey_.reset();
    }
    explainHoveredKey();
}

void LayoutKeyboard::explainHoveredKey() {
    const auto anchors = faces_->anchors();
    // No hovered key, a key absent from the drawing and a key without an explanation all end with
    // no text, which removes the bubble.
    const auto found = hoveredKey_ ? anchors.find(*hoveredKey_) : anchors.end();
    const auto text =
        found != anchors.end() ? LayoutEditingSession::mouseoverOfModifierKey(found->first) : std::nullopt;
    if (!text) {
        delete bubble_;
        bubble_ = nullptr;
        return;
    }
    // Anchors are in the drawing's coordinates, while the bubble is a child of this widget.
    const QRectF anchor = found->second.translated(faces_->pos());
    if (bubble_ == nullptr) {
        bubble_ = new MouseoverBubble(QString::fromStdString(*text), anchor, this);
        bubble_->show();
    } else {
        bubble_->setText(QString::fromStdString(*text));
        bubble_->setAnchor(anchor);
    }
}

void LayoutKeyboard::place() {
    faces_->setGeometry(rect());
    pulse_->setGeometry(rect());
    pulse_->setKeys(faces_->anchors());
    // The anchors may have moved with the new geometry, so an open bubble is placed again.
    if (bubble_ != nullptr) {
        explainHoveredKey();
    }
}

void LayoutKeyboard::resizeEvent(QResizeEvent* /*event*/) { place(); }

void LayoutKeyboard::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        const auto environment = ViewEnvironment::of(*this);
        faces_->setEnvironment(environment);
        pulse_->setEnvironment(environment);
    }
}

}  // namespace velk
