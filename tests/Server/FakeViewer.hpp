// A keyboard viewer that records what the input controller told it: whether it is shown, the layouts it
// adopted, the modifiers held and the keys pressed.
#pragma once

#include "Core/Settings/LayoutChoice.hpp"
#include "Server/KeyboardViewer.hpp"
#include "Server/KeystrokeHandler.hpp"

#include <cstdint>
#include <vector>

namespace velk::testing {

class FakeViewer final : public KeyboardViewer {
public:
    void toggle() override { shown = !shown; }
    [[nodiscard]] bool isShown() const override { return shown; }
    void show(const KeystrokeHandler& handler) override { adopted.push_back(handler.selected().choice()); }
    void showHeldModifiers(bool, ModifierFlags held) override { heldModifiers = held; }
    void keyPressed(std::uint16_t keyCode, bool, const Keystroke&) override { keysPressed.push_back(keyCode); }
    void releaseMouseHeldKey() override {}
    void inputSourceMayHaveChanged() override {}

    bool shown = false;
    std::vector<LayoutChoice> adopted;
    ModifierFlags heldModifiers = 0;
    std::vector<std::uint16_t> keysPressed;
};

}  // namespace velk::testing
