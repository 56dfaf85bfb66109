// The one-line field in which the user types the glyph of the focused key face or ligature slot. While
// Velk Keys is the selected input source the field takes keys past the input method and types the glyph
// the selected layout gives each key; with any other source it is an ordinary field, whose composing text
// shows but becomes the glyph only once committed.
#pragma once

#include "Editor/LayoutEditingSession.hpp"
#include "EditorViews/GlyphKeyTranslation.hpp"
#include "EditorViews/TargetKey.hpp"

#include <QLineEdit>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;

namespace velk {

class GlyphTextField : public QLineEdit {
    Q_OBJECT

public:
    // What the field shows and whom it tells, handed again with every change of the session.
    struct Value {
        LayoutEditingSession::FocusTarget target;
        std::string text;
        double fontSize = 0;
        // The field edits an option face, where Option-typed glyphs belong.
        bool typesOptionFaces = false;
        std::function<void(const std::string&)> onChange;
        // Editing ended (Return, or the focus went elsewhere); the answer says whether the field stays open.
        std::function<bool()> onEnd;
        std::function<void(const TargetKey&)> onKey;
    };

    explicit GlyphTextField(Value value, QWidget* parent = nullptr);
    ~GlyphTextField() override;

    // Takes the session's latest value: a new glyph, or a new target, shows selected so that the next one
    // typed replaces it; a field that is not being edited asks for the keyboard focus.
    void showing(Value value);

    // The width of a text set in the glyph font at the size.
    [[nodiscard]] static double width(std::string_view text, double fontSize);

    // Whether typing and the end of editing reach the callbacks.
    [[nodiscard]] bool isOpen() const { return isOpen_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab and Shift-Tab step the editor's focus, not Qt's focus chain.
    bool focusNextPrevChild(bool next) override;

private:
    // The field is its window's focus, as a field being edited is.
    [[nodiscard]] bool isBeingEdited() const;
    // Keys bypass the input method exactly while Velk Keys is selected.
    void followInputSource();
    void requestFocus();
    void textWasEdited(const QString& text);
    void editingEnded();

    Value value_;
    std::optional<GlyphKeyTranslation> translation_;
    bool isOpen_ = true;
    // The input method holds text it has not committed yet.
    bool isComposing_ = false;
};

}  // namespace velk
