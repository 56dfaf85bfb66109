/*
 * Lays out the keyboard choices, the padlock and the key count menu in one row and keeps them in
 * step with the editing session. A click or menu pick changes only the session, through
 * session_.apply(); the buttons take their state back from it in refresh(), which the owner has to
 * call after a change. The button classes are local to this file and paint themselves, so the
 * members hold them by their Qt base types and are cast back where the extra methods are needed.
 */
#include "EditorViews/EditorControls.hpp"

#include "Editor/MobileGeometryName.hpp"
#include "Editor/VariantName.hpp"
#include "EditorViews/EditorColor.hpp"
#include "EditorViews/KeyboardSizeIcon.hpp"
#include "EditorViews/Mouseover.hpp"
#include "EditorViews/Symbol.hpp"
#include "KeyboardViews/PointSizedFont.hpp"

#include <QAbstractButton>
#include <QActionGroup>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace velk {

namespace {

using Scope = LayoutEditingSession::Scope;

constexpr int selectorPadding = 3;
constexpr int choiceHeight = 34;
constexpr int choiceLeastWidth = 26;
constexpr int choiceMostWidth = 42;
constexpr double padlockSymbolSize = 16;
constexpr double desktopSymbolSize = 17;
constexpr double chevronSize = 10;
constexpr double keyCountSpacing = 4;

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The radius is half the shorter side, so a 60 by 34 rectangle gets round ends of radius 17 and a
// square becomes a circle. The buttons use the same shape for painting and for hit testing, so the
// two must change together.
QPainterPath capsule(const QRectF& bounds) {
    QPainterPath shape;
    const double radius = std::min(bounds.width(), bounds.height()) / 2;
    shape.addRoundedRect(bounds, radius, radius);
    return shape;
}

// A keyboard without a device size is the desktop's, which is why the missing value selects the
// computer symbol.
Symbol faceOf(const ShownKeyboard& keyboard) {
    if (const auto size = keyboard.deviceSize()) {
        return {KeyboardSizeIcon::symbolName(*size), KeyboardSizeIcon::pointSize(*size)};
    }
    return {"desktopcomputer", desktopSymbolSize};
}

// One keyboard of the selector: its picture, white on the accent when it is the one shown.
class KeyboardChoice final : public QAbstractButton {
public:
    // The object name doubles as the accessible name and is built from the size's raw value, or
    // "desktop" without one, so changing a raw value also changes the name by which the button is
    // found.
    KeyboardChoice(ShownKeyboard keyboard, QWidget* parent)
        : QAbstractButton(parent), keyboard_(keyboard), face_(faceOf(keyboard)) {
        const auto size = keyboard.deviceSize();
        const QString identifier = QString("layoutEditorSize-") + (size ? qText(rawValue(*size)) : QString("desktop"));
        setObjectName(identifier);
        setAccessibleName(identifier);
        // Checked is the selected state assistive tools announce.
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    [[nodiscard]] const ShownKeyboard& keyboard() const { return keyboard_; }

    [[nodiscard]] QSize sizeHint() const override {
        const int width = static_cast<int>(std::ceil(face_.size().width()));
        // The symbol's width is kept within limits: one 20 wide still gets a button of 26, one of
        // 33.2 gets 34, and one of 50 is held to 42.
        return {std::clamp(width, choiceLeastWidth, choiceMostWidth), choiceHeight};
    }

protected:
    // The corners outside the capsule belong to the widget's rectangle but take no clicks,
    // matching what is painted.
    bool hitButton(const QPoint& point) const override { return capsule(QRectF(rect())).contains(point); }

    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isChecked()) {
            painter.fillPath(capsule(QRectF(rect())), EditorColor::accent(palette()));
        }
        face_.paint(painter, QRectF(rect()), isChecked() ? QColor(Qt::white) : EditorColor::primary(palette()));
    }

private:
    ShownKeyboard keyboard_;
    Symbol face_;
};

// Closed while key edits change every size, open while they change only the size shown.
class Padlock final : public QAbstractButton {
public:
    explicit Padlock(QWidget* parent)
        : QAbstractButton(parent), closed_("lock.fill", padlockSymbolSize), open_("lock.open", padlockSymbolSize) {
        setObjectName("layoutEditorScope");
        setAccessibleName("layoutEditorScope");
        setFixedSize(EditorControls::rowHeight, EditorControls::rowHeight);
        setFocusPolicy(Qt::TabFocus);
    }

    // Called from refresh() with the session's scope. A click does not flip the padlock itself, so
    // it cannot show a scope that the session does not have.
    void setClosed(bool closed) {
        isClosed_ = closed;
        // The button's text is the value assistive tools read beside its label.
        setText(closed ? "Closed" : "Open");
        update();
    }
    [[nodiscard]] bool isClosed() const { return isClosed_; }

protected:
    bool hitButton(const QPoint& point) const override { return capsule(QRectF(rect())).contains(point); }

    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(capsule(QRectF(rect())), EditorColor::controlFill(palette()));
        QColor ink = isClosed_ ? EditorColor::accent(palette()) : EditorColor::orange(palette());
        // Dims the symbol while the button is pressed; scaling the existing alpha keeps the ink's
        // own transparency, so 1 becomes 0.6.
        if (isDown()) ink.setAlphaF(ink.alphaF() * 0.6f);
        (isClosed_ ? closed_ : open_).paint(painter, QRectF(rect()), ink);
    }

private:
    Symbol closed_;
    Symbol open_;
    bool isClosed_ = true;
};

// The menu of key counts, labelled with the current one and a chevron; it draws itself, so the style's menu
// indicator never shows.
class KeyCountMenu final : public QToolButton {
public:
    explicit KeyCountMenu(QWidget* parent) : QToolButton(parent), chevron_("chevron.up.chevron.down", chevronSize) {
        setObjectName("layoutEditorMobileLayout");
        setAccessibleName("layoutEditorMobileLayout");
        setPopupMode(QToolButton::InstantPopup);
        setFixedHeight(EditorControls::rowHeight);
        setFocusPolicy(Qt::TabFocus);
    }

    // The font size and the padding both depend on this flag, so the size hint changes with it and
    // the layout has to be told as well as the painting.
    void setNarrow(bool isNarrow) {
        isNarrow_ = isNarrow;
        updateGeometry();
        update();
    }

    [[nodiscard]] QFont nameFont() const { return PointSizedFont::system(isNarrow_ ? 14 : 15); }

    // Must add up the same parts that paintEvent() draws. With a name 60 wide and a chevron 8
    // wide, the wide form asks for 2 * 12 + 60 + 4 + 8 = 96.
    [[nodiscard]] QSize sizeHint() const override {
        const double name = QFontMetricsF(nameFont()).horizontalAdvance(text());
        const double width = 2 * padding() + name + keyCountSpacing + chevron_.size().width();
        return {static_cast<int>(std::ceil(width)), EditorControls::rowHeight};
    }
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool hitButton(const QPoint& point) const override { return capsule(QRectF(rect())).contains(point); }

    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(capsule(QRectF(rect())), EditorColor::controlFill(palette()));
        QColor ink = EditorColor::primary(palette());
        if (isDown()) ink.setAlphaF(ink.alphaF() * 0.6f);
        const QFont font = nameFont();
        const double name = QFontMetricsF(font).horizontalAdvance(text());
        // Centres name, gap and chevron as one group. At the hinted width this leaves about
        // padding() on either side; in a wider button the spare room is split evenly.
        const double left = (width() - (name + keyCountSpacing + chevron_.size().width())) / 2;
        painter.setFont(font);
        painter.setPen(ink);
        // The extra unit of width leaves slack for rounding in the measured text.
        painter.drawText(QRectF(left, 0, name + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
        chevron_.paint(painter, QRectF(left + name + keyCountSpacing, 0, chevron_.size().width(), height()), ink);
    }

private:
    [[nodiscard]] double padding() const { return isNarrow_ ? 6 : 12; }

    Symbol chevron_;
    bool isNarrow_ = false;
};

// The capsule of keyboard choices on the controls' fill.
class Selector final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Fills the contents rectangle, not the whole widget, so the trailing margin set by
        // applySpacing() stays empty beside the capsule.
        painter.fillPath(capsule(QRectF(contentsRect())), EditorColor::controlFill(palette()));
    }
};

}  // namespace

// Builds the row once; later changes go through setNarrow() and refresh(). Both applySpacing() and
// refresh() work on the selector, the choices and the count menu, so they can run only at the end,
// when all of these exist.
EditorControls::EditorControls(SessionBinding session, bool isNarrow, QWidget* actions, QWidget* parent)
    : QWidget(parent),
      session_(std::move(session)),
      isNarrow_(isNarrow),
      row_(new QHBoxLayout(this)),
      controls_(new QHBoxLayout),
      padlock_(new Padlock(this)),
      keyCount_(new KeyCountMenu(this)) {
    setObjectName("layoutEditorControls");
    setFixedHeight(rowHeight);
    row_->setContentsMargins(0, 0, 0, 0);
    controls_->setContentsMargins(0, 0, 0, 0);

    selector_ = new Selector(this);
    auto* selector = selector_;
    auto* choices = new QHBoxLayout(selector);
    choices->setContentsMargins(selectorPadding, selectorPadding, selectorPadding, selectorPadding);
    // The choices touch one another, so the accent capsule of the shown one moves along the
    // selector without gaps.
    choices->setSpacing(0);
    for (const ShownKeyboard& keyboard : ShownKeyboard::allCases) {
        auto* choice = new KeyboardChoice(keyboard, selector);
        // The keyboard is captured by value, since the handler runs long after the loop has ended.
        connect(choice, &QAbstractButton::clicked, this,
                [this, keyboard] { session_.apply([&](LayoutEditingSession& edited) { edited.lookAt(keyboard); }); });
        choices->addWidget(choice);
        choices_.push_back(choice);
    }

    mouseover(*padlock_, scopeMouseover);
    connect(padlock_, &QAbstractButton::clicked, this, [this] {
        // Read at the time of the click: a closed padlock asks for the scope of this variant
        // alone, an open one for all sizes.
        const bool closed = static_cast<Padlock*>(padlock_)->isClosed();
        session_.apply(
            [&](LayoutEditingSession& edited) { edited.switchScope(closed ? Scope::thisVariant : Scope::allSizes); });
    });

    mouseover(*keyCount_, keyCountMouseover);
    auto* menu = new QMenu(keyCount_);
    auto* counts = new QActionGroup(menu);
    counts->setExclusive(true);
    for (const MobileGeometry geometry : allMobileGeometries) {
        QAction* item = menu->addAction(qText(MobileGeometryName::of(geometry)));
        item->setCheckable(true);
        // refresh() compares this number with the session's geometry to find the item to check.
        item->setData(static_cast<int>(geometry));
        counts->addAction(item);
        // Listens to triggered, which setChecked() does not emit, so refresh() can check an item
        // without writing the session again.
        connect(item, &QAction::triggered, this, [this, geometry] {
            session_.apply([&](LayoutEditingSession& edited) { edited.setMobileGeometry(geometry); });
        });
    }
    keyCount_->setMenu(menu);

    // Hidden on the option faces, which every size shares, without moving the selector or the actions.
    for (QWidget* control : {static_cast<QWidget*>(padlock_), static_cast<QWidget*>(keyCount_)}) {
        QSizePolicy policy = control->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        control->setSizePolicy(policy);
    }

    controls_->addWidget(selector, 0, Qt::AlignVCenter);
    controls_->addWidget(padlock_, 0, Qt::AlignVCenter);
    controls_->addWidget(keyCount_, 0, Qt::AlignVCenter);
    controls_->addStretch(1);
    // The stretch factor gives the controls all the spare width, which pushes the actions to the
    // trailing end.
    row_->addLayout(controls_, 1);
    if (actions != nullptr) {
        row_->addWidget(actions, 0, Qt::AlignVCenter);
    }
    applySpacing();
    refresh();
}

void EditorControls::setNarrow(bool isNarrow) {
    isNarrow_ = isNarrow;
    applySpacing();
}

// In the wide form the selector's capsule stands 16 from the padlock, 8 of layout spacing plus 8
// of its own margin; in the narrow form only the spacing of 4 remains.
void EditorControls::applySpacing() {
    const int spacing = isNarrow_ ? 4 : 8;
    row_->setSpacing(spacing);
    controls_->setSpacing(spacing);
    // Room after the selector's capsule, within the selector.
    selector_->setContentsMargins(0, 0, isNarrow_ ? 0 : 8, 0);
    static_cast<KeyCountMenu*>(keyCount_)->setNarrow(isNarrow_);
    // Drops the sizes the layout has cached, so that the changed margin and button width are
    // measured again.
    controls_->invalidate();
}

// Copies the session's state into the controls without writing the session, so it may be called at
// any time and repeatedly.
void EditorControls::refresh() {
    const LayoutEditingSession& session = session_.read();
    for (QAbstractButton* button : choices_) {
        auto* choice = static_cast<KeyboardChoice*>(button);
        const ShownKeyboard& keyboard = choice->keyboard();
        // A click toggles a checkable button by itself, even the one already shown, so the state
        // has to be set again from the session for exactly one choice to stay lit.
        choice->setChecked(keyboard == session.keyboard());
        std::string text = ShownKeyboard::desktop() == keyboard ? desktopMouseover : "";
        if (const auto size = keyboard.deviceSize()) {
            // A touch size is described by the variant that contains it, so sizes edited together
            // share one text. If no variant contains the size, the text stays empty.
            for (const auto& variant : session.variants()) {
                if (std::find(variant.begin(), variant.end(), *size) != variant.end()) text = VariantName::of(variant);
            }
        }
        mouseover(*choice, QString::fromStdString(text));
    }
    static_cast<Padlock*>(padlock_)->setClosed(session.scope() == Scope::allSizes);
    const MobileGeometry geometry = session.editor().mobileGeometry();
    keyCount_->setText(qText(MobileGeometryName::of(geometry)));
    for (QAction* item : keyCount_->menu()->actions()) {
        item->setChecked(item->data().toInt() == static_cast<int>(geometry));
    }
    // The menu button is as wide as its label, so a new key count needs a new layout pass.
    keyCount_->updateGeometry();
    const bool optionFaces = session.face() == ShownFace::option || session.face() == ShownFace::optionShift;
    padlock_->setVisible(!optionFaces);
    keyCount_->setVisible(!optionFaces);
}

// The keyboard must be one of ShownKeyboard::allCases, for which the constructor made the buttons;
// the search has no result for anything else.
QAbstractButton& EditorControls::choice(const ShownKeyboard& keyboard) const {
    const auto found = std::find_if(choices_.begin(), choices_.end(), [&](const QAbstractButton* button) {
        return static_cast<const KeyboardChoice*>(button)->keyboard() == keyboard;
    });
    return **found;
}

QAbstractButton& EditorControls::padlock() const { return *padlock_; }

QToolButton& EditorControls::keyCount() const { return *keyCount_; }

}  // namespace velk
