// The device's haptic engine. Desktop machines have no haptics, so a tap does nothing.
#pragma once

#include "Keyboard/HapticEngine.hpp"

#include <span>

namespace velk {

class DeviceHapticEngine final : public HapticEngine {
public:
    explicit DeviceHapticEngine(std::span<const HapticStyle> styles);

    void impact(HapticStyle style, double intensity) override;
};

}  // namespace velk
