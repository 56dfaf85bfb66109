/*
 * Plays scripted modifier changes, key-downs and clicks through a LatinCapitalsLock and compares
 * the state it ends in with the expected one. Each run builds a fresh lock that reads the
 * fixture's click counter through a closure, so a click reaches the lock only as a changed count.
 * The fixture turns the setting on before each test, and the last test turns it off again before
 * it runs its script.
 */
#include "Server/LatinCapitalsLock.hpp"

#include "Core/Settings/UserSettings.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace velk {
namespace {

constexpr ModifierFlags latin = Modifier::capsLock;
constexpr ModifierFlags latinShift = Modifier::capsLock | Modifier::shift;

// One step of a script: a modifier change at a time, a key-down, or a click elsewhere.
struct Step {
    enum class Kind { flags, key, click } kind;
    ModifierFlags flags = 0;
    double time = 0;
};
// Caps lock stays set in both defaults; a tap is the shift bit appearing and then going while caps
// lock holds.
Step press(double time, ModifierFlags flags = latinShift) { return {Step::Kind::flags, flags, time}; }
Step release(double time, ModifierFlags flags = latin) { return {Step::Kind::flags, flags, time}; }
Step key(ModifierFlags flags = latin) { return {Step::Kind::key, flags, 0}; }
Step click() { return {Step::Kind::click}; }

class LatinCapitalsLockTest : public ::testing::Test {
protected:
    void SetUp() override { UserSettings::setCapsLockSwitchesToABC(true); }

    ShiftKeyState::Case run(const std::vector<Step>& steps) {
        LatinCapitalsLock lock([this] { return clicks_; });
        for (const Step& step : steps) {
            switch (step.kind) {
                case Step::Kind::flags:
                    lock.modifiersChanged(step.flags, step.time);
                    break;
                case Step::Kind::key:
                    lock.keyPressed(step.flags);
                    break;
                case Step::Kind::click:
                    ++clicks_;
                    break;
            }
        }
        return lock.state().kind();
    }

    std::uint32_t clicks_ = 0;
};

TEST_F(LatinCapitalsLockTest, ShiftTapsLatchLockAndReleaseLatinCapitals) {
    using Case = ShiftKeyState::Case;
    struct Script {
        const char* name;
        std::vector<Step> steps;
        Case expected;
    };
    // The 0.3 s runs from release to release: 1.1 to 1.4 still locks, 1.1 to 1.41 does not. The
    // late second tap ends in base, so it ends the latch instead of starting a new one.
    const Script scripts[] = {
        {"one tap latches", {press(1), release(1.1)}, Case::latched},
        {"the next key ends the latch", {press(1), release(1.1), key()}, Case::base},
        {"two taps 0.3 s apart lock", {press(1), release(1.1), press(1.2), release(1.4)}, Case::capsLock},
        {"two taps 0.31 s apart do not", {press(1), release(1.1), press(1.2), release(1.41)}, Case::base},
        {"a tap while locked releases",
         {press(1), release(1.1), press(1.2), release(1.3), press(2), release(2.1)},
         Case::base},
        {"locked stays locked over typing", {press(1), release(1.1), press(1.2), release(1.3), key()}, Case::capsLock},
        {"a click between the taps makes the second a first tap",
         {press(1), release(1.1), click(), press(1.2), release(1.3)},
         Case::latched},
        {"option with shift held is no tap",
         {press(1), press(1.05, latinShift | Modifier::option), release(1.1, latin | Modifier::option)},
         Case::base},
        {"caps lock off resets", {press(1), release(1.1), press(1.2), release(1.3), release(1.5, 0)}, Case::base},
        {"shift held while typing completes no tap",
         {press(1), release(1.1), press(1.2), release(1.3), press(2), key(latinShift), release(2.2)},
         Case::capsLock},
    };
    for (const Script& script : scripts) {
        // Starts the counter at zero again, so a script with a click leaves nothing behind for the
        // next one.
        clicks_ = 0;
        EXPECT_EQ(run(script.steps), script.expected) << script.name;
    }
}

TEST_F(LatinCapitalsLockTest, WithoutTheSettingNothingLocks) {
    UserSettings::setCapsLockSwitchesToABC(false);
    // With the setting on, these two taps, 0.2 s apart, end in capsLock; with it off they do not
    // even leave a latch.
    EXPECT_EQ(run({press(1), release(1.1), press(1.2), release(1.3)}), ShiftKeyState::Case::base);
}

}  // namespace
}  // namespace velk
