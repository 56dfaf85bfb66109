// The picture of a layout's keyboard in the layout browser's detail pane: the Mac keyboard, or a touch
// device's on-screen keyboard. It edits nothing, but its Shift and Option keys switch the faces it shows,
// a hovered modifier key explains itself in a bubble, and the Shift keys flash when it comes on screen.
#pragma once

#include "Core/Layouts/KeyboardLayout.hpp"
#include "Editor/DepictedDisplay.hpp"
#include "Editor/ShownFace.hpp"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

namespace velk {

class KeyboardFacesView;
class MouseoverBubble;
class ShiftKeyPulse;

class LayoutKeyboard : public QWidget {
    Q_OBJECT

public:
    // The face belongs to the detail pane: a click on Shift or Option hands the new face to `onFace`, and
    // the pane shows it here. No display draws the Mac keyboard.
    LayoutKeyboard(const KeyboardLayout& layout, std::optional<DepictedDisplay> display, double width, ShownFace face,
                   std::function<void(ShownFace)> onFace, QWidget* parent = nullptr);

    // The same layout drawn again, after its keys changed or the device turned; the flash is not repeated.
    void setKeyboard(const KeyboardLayout& layout, std::optional<DepictedDisplay> display);
    void showing(ShownFace face);
    // As wide as given, as high as the keyboard's proportions make it.
    void setWidth(double width);

    [[nodiscard]] ShownFace face() const { return face_; }
    // The identifier of the key under the pointer.
    [[nodiscard]] const std::optional<std::string>& hoveredKey() const { return hoveredKey_; }
    // Leaving a key forgets it only while it is still the hovered one, so a quick move from one key to the
    // next never loses the newer key.
    void hover(const std::string& key, bool entered);

    [[nodiscard]] KeyboardFacesView& faces() const { return *faces_; }
    [[nodiscard]] const ShiftKeyPulse& pulse() const { return *pulse_; }
    // Only while a hovered key has something to say.
    [[nodiscard]] const MouseoverBubble* bubble() const { return bubble_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void place();
    void explainHoveredKey();

    ShownFace face_;
    std::function<void(ShownFace)> onFace_;
    double width_;
    std::optional<std::string> hoveredKey_;
    KeyboardFacesView* faces_ = nullptr;
    ShiftKeyPulse* pulse_ = nullptr;
    MouseoverBubble* bubble_ = nullptr;
};

}  // namespace velk
