/*
 * Keeps a transparent child widget over the screen and builds, updates or removes its pieces to
 * match the session. A piece's callback applies an operation to the session, the owner calls
 * refresh(), and the queued layOut() reads the session afresh and settles the palette, the field
 * and the view that takes keys. The piece pointers are null while a piece is closed, which is how
 * creating is told from updating. Each layout ends by setting the mask, so clicks outside the
 * palette and the field fall through to the screen.
 */
#include "EditorViews/FocusEditing.hpp"

#include "EditorViews/BesideAnchorPlacement.hpp"
#include "EditorViews/EditorColor.hpp"
#include "EditorViews/GlyphFieldPlacement.hpp"
#include "EditorViews/GlyphTextField.hpp"
#include "EditorViews/PalettePopup.hpp"
#include "EditorViews/TargetKeys.hpp"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <cmath>
#include <utility>

namespace velk {
namespace {

constexpr double fieldCornerRadius = 6;
constexpr double fieldBorderWidth = 3;
// How far the palette's shadow reaches beyond it.
constexpr int paletteShadowReach = 24;

Rect rectOf(const QRectF& frame) { return {frame.x(), frame.y(), frame.width(), frame.height()}; }

// Rounds outwards, so a fractional frame loses nothing: x 4.5 with width 10 becomes 4 to 15.
QRect aligned(const Rect& frame) { return QRectF(frame.x, frame.y, frame.width, frame.height).toAlignedRect(); }

// The field's ground: the system background in a rounded rectangle, with an accent border inside it.
class GlyphFieldFrame final : public QWidget {
public:
    explicit GlyphFieldFrame(QWidget& parent) : QWidget(&parent) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A stroke is centred on its path, so the border's path moves in by half the width, 1.5,
        // and its radius drops from 6 to 4.5. The stroke's outer edge then follows the filled
        // shape and stays inside the widget.
        const double half = fieldBorderWidth / 2;
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), fieldCornerRadius, fieldCornerRadius);
        painter.fillPath(shape, EditorColor::systemBackground(palette()));
        QPainterPath border;
        border.addRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), fieldCornerRadius - half,
                              fieldCornerRadius - half);
        painter.strokePath(border, QPen(EditorColor::accent(palette()), fieldBorderWidth));
    }
};

}  // namespace

FocusEditing::FocusEditing(SessionBinding session, std::function<FocusAnchors()> anchors, QWidget& content)
    : QWidget(&content), session_(std::move(session)), anchors_(std::move(anchors)), content_(content) {
    setObjectName("layoutEditorFocusEditing");
    setGeometry(content.rect());
    content.installEventFilter(this);
    // The content's filter is there for its resizes; the application's sees presses on the
    // screen's widgets, including those added later.
    qApp->installEventFilter(this);
    passClicksAround();
    show();
    refresh();
}

// The filter comes off before the session binding and the pieces it reads are destroyed.
FocusEditing::~FocusEditing() { qApp->removeEventFilter(this); }

void FocusEditing::refresh() {
    // Several changes in one turn of the event loop share a single layout.
    if (isLayoutPending_) {
        return;
    }
    isLayoutPending_ = true;
    // Deferred: the field or key that changed the session may still be handling its event.
    QMetaObject::invokeMethod(this, &FocusEditing::layOut, Qt::QueuedConnection);
}

void FocusEditing::layOut() {
    // Cleared before the work, so a refresh() made while laying out queues another pass instead of
    // being lost.
    isLayoutPending_ = false;
    const LayoutEditingSession& session = session_.read();
    const auto& focus = session.focus();
    const auto target = focus ? anchors_().bounds(*focus, *this) : std::nullopt;
    // No focus, a target never reported and a target whose widget is gone all end alike: every
    // piece is closed.
    if (!target) {
        closePalette();
        closeField();
        closeTargetKeys();
        passClicksAround();
        return;
    }
    if (session.isPaletteOpen()) {
        openPalette(*target);
    } else {
        closePalette();
    }
    if (session.fieldText()) {
        // The field and the target keys exclude each other, so the one is closed before the other
        // opens.
        closeTargetKeys();
        openField(*target);
    } else {
        closeField();
        const auto onKey = [this](const TargetKey& key) { step(key); };
        if (targetKeys_ == nullptr) {
            targetKeys_ = new TargetKeys(onKey, this);
            targetKeys_->show();
        } else {
            targetKeys_->setOnKey(onKey);
        }
        targetKeys_->move(target->topLeft().toPoint());
    }
    // Widgets added to the content later stack above the overlay until it is raised again.
    raise();
    passClicksAround();
}

// Needs both a focus and a field text, which it dereferences; layOut() has checked them by then.
void FocusEditing::openField(const QRectF& target) {
    const LayoutEditingSession& session = session_.read();
    const bool typesOptionFaces = session.focus()->token() != nullptr && isOptionFace(session.face());
    const Rect over = rectOf(target);
    const double fontSize = GlyphFieldPlacement::fontSize(over);
    // On an option face the field grows with its text plus one font size of spare room. A target
    // 30 wide and 40 high gives font size 20, so text 50 wide asks for 70, which beats the
    // target's 30 and the least width of 36. Otherwise 0 leaves the text out of that comparison.
    const double naturalWidth = typesOptionFaces ? GlyphTextField::width(*session.fieldText(), fontSize) + fontSize : 0;
    const QRect frame = aligned(GlyphFieldPlacement::frame(over, width(), naturalWidth));

    GlyphTextField::Value value{
        .target = *session.focus(),
        .text = *session.fieldText(),
        .fontSize = fontSize,
        .typesOptionFaces = typesOptionFaces,
        .onChange =
            [this](const std::string& text) {
                // A change that arrives after the session has closed its field is dropped, since
                // there is no text left to replace.
                if (session_.read().fieldText()) {
                    session_.apply([&](LayoutEditingSession& changed) { changed.type(text); });
                }
            },
        .onEnd =
            [this] {
                if (session_.read().fieldText()) {
                    session_.apply([](LayoutEditingSession& changed) { static_cast<void>(changed.leaveFocus()); });
                }
                // A refused commit keeps the field open over the typed text.
                return session_.read().fieldText().has_value();
            },
        .onKey = [this](const TargetKey& key) { step(key); },
    };
    // Frame and field are created together. An open field is updated in place, so a layout in the
    // middle of typing does not replace the widget being typed in.
    if (field_ == nullptr) {
        fieldFrame_ = new GlyphFieldFrame(*this);
        field_ = new GlyphTextField(std::move(value), fieldFrame_);
        field_->setObjectName("layoutEditorGlyphField");
        field_->setAccessibleName("layoutEditorGlyphField");
        fieldFrame_->show();
    } else {
        field_->showing(std::move(value));
    }
    fieldFrame_->setGeometry(frame);
    // Keeps the field clear of the border, 3 on each side.
    const int inset = static_cast<int>(std::ceil(fieldBorderWidth));
    field_->setGeometry(fieldFrame_->rect().adjusted(inset, inset, -inset, -inset));
}

void FocusEditing::openPalette(const QRectF& target) {
    const LayoutEditingSession& session = session_.read();
    if (palette_ == nullptr) {
        // The callbacks read the session when they are called, because the focus may have moved on
        // since the palette was built.
        palette_ = new PalettePopup(
            session.paletteGroups(), session.focusedValue(),
            [this](const std::string& glyph) { return session_.read().focus() && session_.read().canPick(glyph); },
            [this](const std::string& glyph) { pick(glyph); }, this);
        palette_->show();
    } else {
        palette_->showing(session.paletteGroups(), session.focusedValue());
    }
    // Runs for a new and a kept palette alike, so the palette follows a target that has moved.
    BesideAnchorPlacement::place(*palette_, BesideAnchor{.anchor = rectOf(target)}, rect());
}

void FocusEditing::pick(const std::string& glyph) {
    // A pick that comes after the palette closed, or after its offer changed, picks nothing.
    const LayoutEditingSession& session = session_.read();
    if (!session.focus() || !session.isPaletteOpen() || !session.canPick(glyph)) {
        return;
    }
    session_.apply([&](LayoutEditingSession& changed) { changed.pick(glyph); });
}

void FocusEditing::dismissPalette() {
    if (session_.read().isPaletteOpen()) {
        session_.apply([](LayoutEditingSession& changed) { changed.dismissPalette(); });
    }
}

void FocusEditing::closePalette() {
    if (palette_ == nullptr) {
        return;
    }
    // Hidden at once but deleted from the event loop, so a call still running inside the palette
    // can finish. With the pointer null, the next openPalette() builds a new one.
    palette_->hide();
    palette_->deleteLater();
    palette_ = nullptr;
}

void FocusEditing::closeField() {
    if (fieldFrame_ == nullptr) {
        return;
    }
    // The field may be the one whose key or end of editing brought this about.
    fieldFrame_->hide();
    // The field goes with the frame that holds it, so both pointers are cleared together.
    fieldFrame_->deleteLater();
    fieldFrame_ = nullptr;
    field_ = nullptr;
}

void FocusEditing::closeTargetKeys() {
    if (targetKeys_ == nullptr) {
        return;
    }
    targetKeys_->hide();
    targetKeys_->deleteLater();
    targetKeys_ = nullptr;
}

void FocusEditing::step(const TargetKey& key) {
    // A key that comes before the overlay follows a cleared focus has nothing to move.
    if (!session_.read().focus()) {
        return;
    }
    session_.apply([&](LayoutEditingSession& changed) {
        if (key.isEscape()) {
            changed.escape();
        } else {
            // Any key other than Escape must carry steps, as they are dereferenced here.
            changed.moveFocus(*key.steps());
        }
    });
}

void FocusEditing::passClicksAround() {
    // The target keys are not part of the region: they take keys only, and a click on the focused
    // place reaches the screen.
    QRegion taking;
    if (palette_ != nullptr) {
        // With room for its shadow, which would be cut off at the palette's edge.
        taking += palette_->geometry().adjusted(-paletteShadowReach, -paletteShadowReach, paletteShadowReach,
                                                paletteShadowReach);
    }
    if (fieldFrame_ != nullptr) {
        taking += fieldFrame_->geometry();
    }
    // An empty region would mean no mask at all; one outside the overlay takes no click anywhere.
    setMask(taking.isEmpty() ? QRegion(-1, -1, 1, 1) : taking);
}

bool FocusEditing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &content_ && event->type() == QEvent::Resize) {
        setGeometry(content_.rect());
        refresh();
    }
    // The first press on the screen outside the overlay's pieces closes the palette, then goes on to the
    // key or control under it.
    if (event->type() == QEvent::MouseButtonPress && session_.read().isPaletteOpen()) {
        // The application's filter also sees events of objects that are not widgets, such as
        // windows; the cast gives null for them and the press is ignored.
        auto* pressed = qobject_cast<QWidget*>(watched);
        // isAncestorOf() does not count the widget itself, so the content and the overlay are each
        // compared as well. The overlay lies inside the content, hence the second test to leave
        // out its own pieces.
        const bool onScreen = pressed != nullptr && (pressed == &content_ || content_.isAncestorOf(pressed));
        const bool onOverlay = pressed != nullptr && (pressed == this || isAncestorOf(pressed));
        if (onScreen && !onOverlay) {
            dismissPalette();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The mask's room for the shadow makes these presses land on the overlay. With the palette's left
// edge at x 100, a press beside it at x 90 closes the palette and, being accepted, goes no
// further.
void FocusEditing::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPoint at = event->position().toPoint();
    const bool onPiece = (palette_ != nullptr && palette_->geometry().contains(at)) ||
                         (fieldFrame_ != nullptr && fieldFrame_->geometry().contains(at));
    if (!onPiece) {
        dismissPalette();
    }
}

}  // namespace velk
