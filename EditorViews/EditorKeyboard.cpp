/*
 * Shows the session's keyboard inside a horizontal scroller, with a pulse overlay above the caps,
 * and turns taps and hovering into changes of the session and of the hovered key. redraw() is the
 * one place where the session is carried into the views: it builds a new faces view when another
 * keyboard is shown and updates the present one otherwise, then calls place() to set the geometry.
 * refresh() only queues a redraw, so after it returns the views may still show the former state.
 */
#include "EditorViews/EditorKeyboard.hpp"

#include "EditorViews/EditorKeyboardFaces.hpp"
#include "EditorViews/KeyboardFrame.hpp"
#include "EditorViews/ShiftKeyPulse.hpp"
#include "KeyboardViews/KeyboardFacesView.hpp"
#include "KeyboardViews/ViewEnvironment.hpp"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace velk {
namespace {

std::set<std::string> asSet(std::vector<std::string> tokens) {
    return {std::make_move_iterator(tokens.begin()), std::make_move_iterator(tokens.end())};
}

}  // namespace

EditorKeyboard::EditorKeyboard(SessionBinding session, std::optional<DepictedDisplay> device, HoveredKey hovered,
                               double available, QWidget* parent)
    : QWidget(parent),
      session_(std::move(session)),
      device_(device),
      hovered_(std::move(hovered)),
      available_(available) {
    setObjectName("layoutEditorKeyboard");
    setAccessibleName("layoutEditorKeyboard");
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setWidgetResizable(false);
    scroller_->viewport()->setAutoFillBackground(false);
    content_ = new QWidget;
    scroller_->setWidget(content_);
    // Scrolling moves the keys without any redraw, so whoever follows their positions has to be
    // told here as well.
    connect(scroller_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (onFocusAnchorsChanged_) onFocusAnchorsChanged_();
    });
    // Has to exist before the first redraw(), whose call to place() sizes the pulse and gives it
    // its keys.
    pulse_ = new ShiftKeyPulse(ViewEnvironment::of(*this), content_);
    redraw();
}

EditorKeyboard::~EditorKeyboard() = default;

void EditorKeyboard::refresh() {
    // Calls made before the queued redraw has run share it: three changes in a row cause one
    // redraw, which reads the latest session.
    if (isRedrawPending_) {
        return;
    }
    isRedrawPending_ = true;
    // Deferred: the click that changed the session is still being handled by the keys it would replace.
    QMetaObject::invokeMethod(this, &EditorKeyboard::redraw, Qt::QueuedConnection);
}

// Leaving a key clears the hover only if that key is still the current one. When the pointer moves
// from A to B and B's entry arrives first, the late exit from A leaves B in place.
std::optional<std::string> EditorKeyboard::hovered(std::optional<std::string> current, const std::string& key,
                                                   bool entered) {
    if (entered) {
        return key;
    }
    return current == key ? std::nullopt : current;
}

void EditorKeyboard::redraw() {
    isRedrawPending_ = false;
    const LayoutEditingSession& session = session_.read();
    if (faces_ == nullptr || drawnKeyboard_ != session.keyboard()) {
        if (faces_ != nullptr) {
            // deleteLater() keeps the old view until control returns to the event loop, so it is
            // hidden at once to keep it from showing beside the new one.
            faces_->hide();
            faces_->deleteLater();
        }
        faces_ = new KeyboardFacesView(EditorKeyboardFaces::of(session, device_),
                                       EditorKeyboardFaces::state(session.face()), content_);
        faces_->show();
        // These three record what is drawn; later redraws compare against them to choose between
        // rebuilding, updating the faces and switching the face alone.
        drawnKeyboard_ = session.keyboard();
        drawnLayout_ = session.editor().layout();
        width_ = EditorKeyboardWidth::of(faces_->faces().naturalSize(), available_, session.keyboard().isDesktop());
        updateGeometry();
    } else {
        if (drawnLayout_ != session.editor().layout()) {
            // A typed glyph changes a face or two: the same view draws them, repainting only those caps.
            faces_->setFaces(EditorKeyboardFaces::of(session, device_));
            drawnLayout_ = session.editor().layout();
            const EditorKeyboardWidth width =
                EditorKeyboardWidth::of(faces_->faces().naturalSize(), available_, session.keyboard().isDesktop());
            // The parent's layout is disturbed only if the new faces have another natural size,
            // not at each typed glyph.
            if (width != width_) {
                width_ = width;
                updateGeometry();
            }
        }
        faces_->showing(EditorKeyboardFaces::state(session.face()));
    }
    faces_->setEnvironment(ViewEnvironment::of(*this));
    // Set on each redraw, since the token sets are copies of the session's state at this moment.
    // The callbacks read the session when they run instead.
    faces_->setSelection(KeyboardFacesView::Selection::selecting(
        session.focusedToken(), asSet(session.dottedTokens()), asSet(session.highlightedTokens()),
        asSet(session.darkenedTokens()), asSet(session.automaticTokens()),
        [this](const std::string& token) { select(token); },
        [this] { session_.apply([](LayoutEditingSession& changed) { changed.tapShiftKey(); }); },
        [this] {
            // Only the desktop keyboard has Option keys.
            if (session_.read().keyboard().isDesktop()) {
                session_.apply([](LayoutEditingSession& changed) { changed.tapOptionKey(); });
            }
        },
        [this](const std::string& key, bool entered) {
            const auto current = hovered_.read ? hovered_.read() : std::nullopt;
            const auto next = hovered(current, key, entered);
            // Writes only real changes, so the late exit from a key that is no longer hovered
            // causes no update.
            if (next != current && hovered_.write) {
                hovered_.write(next);
            }
        }));
    place();
}

void EditorKeyboard::select(std::string token) {
    // Space, the modifiers, Return, Tab, Delete and keys the shown sizes do not place are no targets.
    auto target = LayoutEditingSession::FocusTarget::key(std::move(token));
    const auto targets = session_.read().focusTargets();
    if (std::find(targets.begin(), targets.end(), target) == targets.end()) {
        return;
    }
    session_.apply([&](LayoutEditingSession& changed) { changed.tap(target); });
}

bool EditorKeyboard::scrolls() const { return width_.scrolls(); }

// Needs faces_ and pulse_, and runs after each redraw and each resize. The content takes the full
// drawn size even when the scroller shows only part of it.
void EditorKeyboard::place() {
    const int drawnWidth = static_cast<int>(std::lround(width_.width));
    const int drawnHeight = static_cast<int>(std::lround(width_.height()));
    content_->resize(drawnWidth, drawnHeight);
    faces_->setGeometry(0, 0, drawnWidth, drawnHeight);
    // The pulse covers the same rectangle as the faces, so their anchors fit it without
    // conversion.
    pulse_->setGeometry(content_->rect());
    pulse_->setKeys(faces_->anchors());
    // Raising repaints the pulse, which lies over every cap.
    if (content_->children().last() != pulse_) {
        // Needed after redraw() has made a new faces view, which joins the children last and so
        // lies on top.
        pulse_->raise();
    }
    // Scrolling only while the keyboard is drawn wider than the room.
    scroller_->setHorizontalScrollBarPolicy(scrolls() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const QSize shown = sizeHint();
    // Centres the scroller: 800 shown in 1000 starts at 100, while a widget narrower than the hint
    // starts at 0.
    scroller_->setGeometry(std::max(0, (width() - shown.width()) / 2), 0, shown.width(), shown.height());
    if (onFocusAnchorsChanged_) onFocusAnchorsChanged_();
}

QSize EditorKeyboard::sizeHint() const {
    // The scroll bar gets height of its own below the frame, so it does not cover the bottom row.
    const int scrollBar = scrolls() ? scroller_->horizontalScrollBar()->sizeHint().height() : 0;
    const Size frame = KeyboardFrame{width_}.size(std::nullopt);
    return {static_cast<int>(std::lround(frame.width)), static_cast<int>(std::lround(frame.height)) + scrollBar};
}

// Gathered anew on each call from the present faces view, so a result should not be kept across a
// redraw that may replace that view.
FocusAnchors EditorKeyboard::focusAnchors() const {
    FocusAnchors anchors;
    for (const auto& [key, frame] : faces_->anchors()) {
        anchors.report(LayoutEditingSession::FocusTarget::key(key), *faces_, frame);
    }
    return anchors;
}

void EditorKeyboard::resizeEvent(QResizeEvent* /*event*/) { place(); }

void EditorKeyboard::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // faces_ is null until the first redraw(), and pulse_ is made before it, so this one check
    // covers both.
    if (event->type() == QEvent::PaletteChange && faces_ != nullptr) {
        faces_->setEnvironment(ViewEnvironment::of(*this));
        pulse_->setEnvironment(ViewEnvironment::of(*this));
    }
}

}  // namespace velk
