#include "EditorViews/GlyphTextField.hpp"

#include "Core/Services/VelkFonts.hpp"
#include "EditorViews/GlyphFieldKeys.hpp"
#include "EditorViews/TargetKeys.hpp"
#include "KeyboardViews/TessalineFont.hpp"
#include "Platform/Text/TextWidth.hpp"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <utility>

namespace velk {

GlyphTextField::GlyphTextField(Value value, QWidget* parent) : QLineEdit(parent), value_(value) {
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    // The focus overlay draws the field's background and border.
    QPalette clear = palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
    setAutoFillBackground(false);
    // The overlay decides the width; the text never widens the field.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    connect(this, &QLineEdit::textEdited, this, &GlyphTextField::textWasEdited);
    connect(this, &QLineEdit::returnPressed, this, &GlyphTextField::editingEnded);
    showing(std::move(value));
}

GlyphTextField::~GlyphTextField() { isOpen_ = false; }

void GlyphTextField::showing(Value value) {
    const bool targetChanged = !(value.target == value_.target);
    value_ = std::move(value);
    translation_ = GlyphKeyTranslation::of(*this);
    followInputSource();
    setFont(TessalineFont::font(value_.fontSize));

    const bool editing = isBeingEdited();
    if (editing && isComposing_) {
        // The input method's composing text stays until it commits or cancels.
        if (targetChanged) selectAll();
        return;
    }
    const QString text = QString::fromStdString(value_.text);
    if (this->text() != text || targetChanged) {
        if (this->text() != text) setText(text);
        if (editing) {
            selectAll();
        } else {
            requestFocus();
        }
    } else if (!editing) {
        requestFocus();
    }
}

double GlyphTextField::width(std::string_view text, double fontSize) {
    const auto measured = TextWidth::measure(text, VelkFonts::tessalineRegular, fontSize);
    return measured ? measured->width : 0;
}

bool GlyphTextField::isBeingEdited() const { return !isWindow() && window()->focusWidget() == this; }

void GlyphTextField::followInputSource() {
    const bool bypass = GlyphFieldKeys::bypassInputMethod(translation_);
    if (testAttribute(Qt::WA_InputMethodEnabled) == bypass) {
        setAttribute(Qt::WA_InputMethodEnabled, !bypass);
    }
}

void GlyphTextField::requestFocus() {
    // Deferred, so that a field being made stands in its window first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isWindow()) {
                return;
            }
            setFocus(Qt::OtherFocusReason);
            if (isBeingEdited()) {
                isOpen_ = true;
                selectAll();
            }
        },
        Qt::QueuedConnection);
}

void GlyphTextField::textWasEdited(const QString& text) {
    // Text the input method is still composing is not the user's glyph yet.
    if (isComposing_ || !isOpen_ || !value_.onChange) {
        return;
    }
    value_.onChange(text.toStdString());
}

void GlyphTextField::editingEnded() {
    if (!isOpen_) {
        return;
    }
    isOpen_ = value_.onEnd ? value_.onEnd() : false;
}

namespace {

// The key that moves the editor's focus; none for others, and with Option held, which moves the caret.
std::optional<TargetKey> targetKeyOf(const QKeyEvent& event) {
    const auto key = GlyphKeyTranslation::KeyDown::ofNative(event.nativeScanCode(), event.nativeModifiers());
    return (key.modifiers & Modifier::option) != 0 ? std::nullopt : TargetKeys::targetKey(event);
}

}  // namespace

bool GlyphTextField::event(QEvent* event) {
    // Escape and the arrows belong to the field's focus, before any shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride && targetKeyOf(static_cast<QKeyEvent&>(*event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void GlyphTextField::keyPressEvent(QKeyEvent* event) {
    followInputSource();
    const QString characters = event->text();
    const bool hasNoCharacter = event->key() >= Qt::Key_Escape && event->key() < Qt::Key_unknown;
    const auto outcome = GlyphFieldKeys::handle(
        translation_, GlyphKeyTranslation::KeyDown::ofNative(event->nativeScanCode(), event->nativeModifiers()),
        GlyphFieldKeys::isCommandKey(characters.toStdString(), hasNoCharacter), value_.typesOptionFaces);
    switch (outcome.kind) {
        case GlyphFieldKeys::Outcome::Kind::swallowed:
            event->accept();
            return;
        case GlyphFieldKeys::Outcome::Kind::inserted:
            event->accept();
            insert(QString::fromStdString(outcome.glyph));
            return;
        case GlyphFieldKeys::Outcome::Kind::standard:
            break;
    }
    // Tab, Shift-Tab, the arrows and Escape move or leave the editor's focus, never the caret or the text.
    if (const auto key = targetKeyOf(*event)) {
        event->accept();
        if (isOpen_ && value_.onKey) {
            value_.onKey(*key);
        }
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void GlyphTextField::inputMethodEvent(QInputMethodEvent* event) {
    isComposing_ = !event->preeditString().isEmpty();
    QLineEdit::inputMethodEvent(event);
}

void GlyphTextField::focusInEvent(QFocusEvent* event) {
    // The input source may have changed while the field was elsewhere.
    translation_ = GlyphKeyTranslation::of(*this);
    followInputSource();
    QLineEdit::focusInEvent(event);
}

void GlyphTextField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A menu or another window taking the keys leaves the field the focus of its window.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        editingEnded();
    }
}

bool GlyphTextField::focusNextPrevChild(bool /*next*/) { return false; }

}  // namespace velk
