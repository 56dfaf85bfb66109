// Assembles the keyboard that the on-screen keyboard and the viewer draw: the selected Shavian layout
// with the built-in "numbers" and "qwerty" layers beside it.
#pragma once

#include "Core/Layouts/KeyboardDefinitions.hpp"
#include "Core/Layouts/KeyboardLayout.hpp"
#include "Core/Selection/KeyboardLayoutModel.hpp"
#include "Core/Services/LoggerProtocol.hpp"

#include <memory>
#include <string_view>

namespace velk {

class SelectedShavianLayout;

// Main thread only: creating a layout installs its ligatures as the ones that typing forms.
class IGCLayout {
public:
    IGCLayout() = delete;

    // The keyboard of the selection, whose main layer is named after its choice.
    [[nodiscard]] static KeyboardLayoutModel createLayout(const SelectedShavianLayout& selected,
                                                          const std::shared_ptr<LoggerProtocol>& logger);
    // Loads the companions from the core library's bundle, installs the main layout's ligatures (none
    // installs an empty table) and assembles. A companion that does not load means a broken installation
    // and stops the program.
    [[nodiscard]] static KeyboardLayoutModel createLayout(const KeyboardLayout& shavianLayout, std::string_view named,
                                                          const std::shared_ptr<LoggerProtocol>& logger);
    // The layers of the main layout and of "numbers" and "qwerty", the main one shown first. The
    // definitions must hold all three.
    [[nodiscard]] static KeyboardLayoutModel assemble(const KeyboardDefinitions& from, std::string_view mainLayoutName);
    // A layout the definitions must hold; a missing one stops the program.
    [[nodiscard]] static const KeyboardLayout& definition(std::string_view named, const KeyboardDefinitions& in);
};

}  // namespace velk
