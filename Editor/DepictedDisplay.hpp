// A touch device whose on-screen keyboard a host wants the editor to depict.
#pragma once

#include "Core/Appearance/Size.hpp"
#include "Core/Definitions/KeyboardSize.hpp"

namespace velk {

struct DepictedDisplay {
    // The screen in points.
    Size size;
    // The device needs a key that switches keyboards.
    bool globeRequired = false;

    // The size class the device's keyboard takes, as the keyboard's own conditions work it out.
    [[nodiscard]] KeyboardSize keyboardSize() const;

    bool operator==(const DepictedDisplay&) const = default;
};

}  // namespace velk
