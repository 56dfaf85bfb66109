// Stands for the keyboard viewer until its window exists: it logs what the input controller asks of it and
// shows nothing, so the input menu offers to show a viewer that is not shown.
#pragma once

#include "Core/Services/DefaultLogger.hpp"
#include "Server/KeyboardViewer.hpp"

namespace velk {

// Main thread only.
class KeyboardViewerStandIn final : public KeyboardViewer {
public:
    void toggle() override;
    [[nodiscard]] bool isShown() const override { return false; }
    void show(const KeystrokeHandler& handler) override;
    void showHeldModifiers(bool, ModifierFlags) override {}
    void keyPressed(std::uint16_t, bool, const Keystroke&) override {}
    void releaseMouseHeldKey() override {}
    void inputSourceMayHaveChanged() override {}

private:
    DefaultLogger log_{"Viewer"};
};

}  // namespace velk
