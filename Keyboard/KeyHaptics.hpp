// The haptic taps of the keyboard, given only while the "hapticFeedback" setting is on.
#pragma once

#include "Keyboard/HapticEngine.hpp"

#include <array>
#include <memory>

namespace velk {

class KeyHaptics {
public:
    KeyHaptics() = delete;

    enum class Feedback { keyPress, shiftActivation, selectionChange, longPress };
    static constexpr std::array<Feedback, 4> allFeedback{Feedback::keyPress, Feedback::shiftActivation,
                                                         Feedback::selectionChange, Feedback::longPress};

    struct Tap {
        HapticStyle style;
        double intensity;
    };
    [[nodiscard]] static Tap tapFor(Feedback feedback);

    // The process-wide engine, made at first use; a caller may replace it.
    [[nodiscard]] static std::shared_ptr<HapticEngine> engine();
    static void setEngine(std::shared_ptr<HapticEngine> engine);

    static void fire(Feedback feedback);
    static void keyPress();
    static void shiftActivation();
    static void selectionChange();
    static void longPress();
};

}  // namespace velk
