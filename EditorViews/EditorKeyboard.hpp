// The custom layout drawn as the keyboard the editor shows, in its face, with the focused key selected and
// the keys the session marks; clicks on its keys, Shift and Option become session operations. It is rebuilt
// from the session after every change and keeps no state of its own.
#pragma once

#include "Editor/DepictedDisplay.hpp"
#include "EditorViews/EditorKeyboardWidth.hpp"
#include "EditorViews/FocusAnchors.hpp"
#include "EditorViews/SessionBinding.hpp"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <utility>

class QScrollArea;

namespace velk {

class KeyboardFacesView;
class ShiftKeyPulse;

class EditorKeyboard : public QWidget {
    Q_OBJECT

public:
    // The editor view's key under the pointer, which the keyboard sets and clears.
    struct HoveredKey {
        std::function<std::optional<std::string>()> read;
        std::function<void(std::optional<std::string>)> write;
    };

    // `device` is the display of the device the editor runs on, none on the desktop; `available` the width
    // the editor has for its keyboard.
    EditorKeyboard(SessionBinding session, std::optional<DepictedDisplay> device, HoveredKey hovered, double available,
                   QWidget* parent = nullptr);
    ~EditorKeyboard() override;

    // Draws the session as it is on the next turn of the event loop; many changes in one turn draw once.
    void refresh();

    // The hovered key after the pointer entered or left `key`: a late leaving of an earlier key keeps the
    // newer one.
    [[nodiscard]] static std::optional<std::string> hovered(std::optional<std::string> current, const std::string& key,
                                                            bool entered);

    [[nodiscard]] const KeyboardFacesView& faces() const { return *faces_; }
    [[nodiscard]] const EditorKeyboardWidth& drawnWidth() const { return width_; }
    [[nodiscard]] bool scrolls() const;
    // Every drawn key's place as `key(id)`; they move when the keyboard is drawn again, laid out or
    // scrolled, which `changed` hears of.
    [[nodiscard]] FocusAnchors focusAnchors() const;
    void setOnFocusAnchorsChanged(std::function<void()> changed) { onFocusAnchorsChanged_ = std::move(changed); }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void redraw();
    void place();
    void select(std::string token);

    SessionBinding session_;
    std::optional<DepictedDisplay> device_;
    HoveredKey hovered_;
    double available_;
    std::function<void()> onFocusAnchorsChanged_;
    QScrollArea* scroller_ = nullptr;
    QWidget* content_ = nullptr;
    KeyboardFacesView* faces_ = nullptr;
    ShiftKeyPulse* pulse_ = nullptr;
    EditorKeyboardWidth width_;
    bool isRedrawPending_ = false;
    // What the drawn faces were laid out from, so that a change of focus or face keeps them.
    std::optional<ShownKeyboard> drawnKeyboard_;
    std::optional<CustomLayout> drawnLayout_;
};

}  // namespace velk
