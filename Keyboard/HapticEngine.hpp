// What gives a haptic tap of a style at an intensity.
#pragma once

#include "Keyboard/HapticStyle.hpp"

namespace velk {

class HapticEngine {
public:
    virtual ~HapticEngine() = default;

    virtual void impact(HapticStyle style, double intensity) = 0;
};

}  // namespace velk
