// The haptic taps of the keyboard, given only while the "hapticFeedback" setting is on.
#pragma once

#include "Keyboard/HapticEngine.hpp"

#include <array>
#include <memory>

namespace velk::KeyHaptics {

enum class Feedback { keyPress, shiftActivation, selectionChange, longPress };
inline constexpr std::array<Feedback, 4> allFeedback{Feedback::keyPress, Feedback::shiftActivation,
                                                     Feedback::selectionChange, Feedback::longPress};

struct Tap {
    HapticStyle style;
    double intensity;
};
[[nodiscard]] Tap tapFor(Feedback feedback);

// The process-wide engine, made at first use; a caller may replace it.
[[nodiscard]] std::shared_ptr<HapticEngine> engine();
void setEngine(std::shared_ptr<HapticEngine> engine);

void fire(Feedback feedback);
void keyPress();
void shiftActivation();
void selectionChange();
void longPress();

}  // namespace velk::KeyHaptics
