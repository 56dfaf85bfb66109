// The editing machinery over the editor screen at the focused key or ligature slot: the glyph field while a
// glyph is being typed, otherwise an invisible view that takes Tab, the arrows and Escape, and the glyph
// palette beside the target while it is open. The first press anywhere else on the screen closes the
// palette and still reaches what lies under it. Every decision reads the session; every action is one of
// its operations.
#pragma once

#include "EditorViews/FocusAnchors.hpp"
#include "EditorViews/SessionBinding.hpp"
#include "EditorViews/TargetKey.hpp"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QMouseEvent;

namespace velk {

class GlyphTextField;
class PalettePopup;
class TargetKeys;

class FocusEditing : public QWidget {
    Q_OBJECT

public:
    // Covers `content`, the screen it edits over, as its child; `anchors` gathers the places of the
    // screen's keys and ligature slots.
    FocusEditing(SessionBinding session, std::function<FocusAnchors()> anchors, QWidget& content);
    ~FocusEditing() override;

    // Lays the overlay out for the session and the places as they are on the next turn of the event loop;
    // the owner calls it after every change of the session and whenever the places move.
    void refresh();

    // The glyph field while one is open.
    [[nodiscard]] GlyphTextField* glyphField() const { return field_; }
    // The view holding the keyboard focus while a target is focused without a field.
    [[nodiscard]] TargetKeys* targetKeys() const { return targetKeys_; }
    // The palette while it is open.
    [[nodiscard]] PalettePopup* palette() const { return palette_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A press in the palette's shadow, outside the palette.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void layOut();
    void closeField();
    void closeTargetKeys();
    void closePalette();
    void openField(const QRectF& target);
    void openPalette(const QRectF& target);
    void pick(const std::string& glyph);
    void dismissPalette();
    void step(const TargetKey& key);
    // Only the pieces shown take clicks; the rest of the screen stays under the pointer.
    void passClicksAround();

    SessionBinding session_;
    std::function<FocusAnchors()> anchors_;
    QWidget& content_;
    QWidget* fieldFrame_ = nullptr;
    GlyphTextField* field_ = nullptr;
    TargetKeys* targetKeys_ = nullptr;
    PalettePopup* palette_ = nullptr;
    bool isLayoutPending_ = false;
};

}  // namespace velk
