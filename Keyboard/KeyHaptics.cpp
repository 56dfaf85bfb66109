/*
 * Maps a kind of feedback to a style and strength and sends it to one engine shared by the
 * process. The named methods all go through `fire`, which reads the setting at each call, so
 * switching it takes effect at the next tap.
 */
#include "Keyboard/KeyHaptics.hpp"

#include "Core/Settings/UserSettings.hpp"
#include "Keyboard/DeviceHapticEngine.hpp"

#include <mutex>

namespace velk {

namespace {

// An empty pointer means that no engine is made yet, so setting a null one brings the default back
// at the next use.
struct EngineSlot {
    std::mutex lock;
    std::shared_ptr<HapticEngine> engine;
};

EngineSlot& slot() {
    static EngineSlot shared;
    return shared;
}

}  // namespace

KeyHaptics::Tap KeyHaptics::tapFor(Feedback feedback) {
    switch (feedback) {
        case Feedback::keyPress:
        case Feedback::shiftActivation:
        case Feedback::selectionChange:
            return {.style = HapticStyle::light, .intensity = 0.75};
        case Feedback::longPress:
            return {.style = HapticStyle::soft, .intensity = 0.9};
    }
    return {.style = HapticStyle::light, .intensity = 0.75};
}

std::shared_ptr<HapticEngine> KeyHaptics::engine() {
    EngineSlot& shared = slot();
    const std::lock_guard guard(shared.lock);
    if (!shared.engine) {
        // The styles tapFor gives for the entries of allFeedback, in that order. The list is
        // written by hand, so a change there does not reach it.
        static constexpr std::array<HapticStyle, 4> styles{HapticStyle::light, HapticStyle::light, HapticStyle::light,
                                                           HapticStyle::soft};
        shared.engine = std::make_shared<DeviceHapticEngine>(styles);
    }
    return shared.engine;
}

void KeyHaptics::setEngine(std::shared_ptr<HapticEngine> engine) {
    EngineSlot& shared = slot();
    const std::lock_guard guard(shared.lock);
    shared.engine = std::move(engine);
}

void KeyHaptics::fire(Feedback feedback) {
    if (!UserSettings::hapticFeedback()) {
        return;
    }
    const Tap tap = tapFor(feedback);
    // engine() fills an empty slot before it returns, so the result needs no null test.
    engine()->impact(tap.style, tap.intensity);
}

void KeyHaptics::keyPress() { fire(Feedback::keyPress); }
void KeyHaptics::shiftActivation() { fire(Feedback::shiftActivation); }
void KeyHaptics::selectionChange() { fire(Feedback::selectionChange); }
void KeyHaptics::longPress() { fire(Feedback::longPress); }

}  // namespace velk
