// Stands for the keyboard viewer until its window exists: its model follows the physical keyboard and the
// typed layout as the viewer's would, and asks to show the window are logged. Nothing is shown, so the
// input menu keeps offering to show the viewer.
#pragma once

#include "Windows/KeyboardViewerModel.hpp"
#include "Core/Services/DefaultLogger.hpp"
#include "Server/KeyboardViewer.hpp"

namespace velk {

// Main thread only. The model outlives it.
class KeyboardViewerStandIn final : public KeyboardViewer {
public:
    explicit KeyboardViewerStandIn(KeyboardViewerModel& model) : model_(model) {}

    void toggle() override;
    [[nodiscard]] bool isShown() const override { return false; }
    void show(const KeystrokeHandler& handler) override { model_.show(handler); }
    void showHeldModifiers(bool locksCapitals, ModifierFlags heldModifiers) override;
    void keyPressed(std::uint16_t keyCode, bool onISOKeyboard, const Keystroke& keystroke) override {
        model_.keyPressed(keyCode, onISOKeyboard, keystroke);
    }
    // No window, so no key is held by the mouse.
    void releaseMouseHeldKey() override {}
    void inputSourceMayHaveChanged() override {}

private:
    KeyboardViewerModel& model_;
    DefaultLogger log_{"Viewer"};
};

}  // namespace velk
