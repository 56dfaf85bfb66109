/*
 * Feeds scripted IBus key events to the translator and compares what comes out with the expected
 * Mac-style events. translateAll runs a whole list through one translator, so keys held by earlier
 * presses affect later results, while a hand-driven clock makes the timestamps predictable.
 * keyDown and modifiersTo build the expected events, and up turns a press into its release. The
 * last test calls the translator directly, because it has to drop the held keys between two
 * presses.
 */
#include "Platform/Desktop/InputKeyTranslator.hpp"

#include <gtest/gtest.h>
#include <ibus.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace velk {
namespace {

// Kernel input-event codes, which IBus passes as a key event's keycode.
namespace evdev {
// X11 key codes for the same keys are 8 higher, so the two must not be mixed: a is 30 here and 38
// there.
constexpr std::uint32_t a = 30, grave = 41, leftShift = 42, rightShift = 54, leftControl = 29, rightAlt = 100,
                        leftAlt = 56, leftSuper = 125, capsLock = 58, f1 = 59, backspace = 14, enter = 28;
}  // namespace evdev

// The state is the one in effect before the event, as in X: a first Shift press carries 0, and its
// release still carries IBUS_SHIFT_MASK.
struct Press {
    std::uint32_t keyval;
    std::uint32_t keycode;
    std::uint32_t state;
};

Press up(Press press) { return {press.keyval, press.keycode, press.state | IBUS_RELEASE_MASK}; }

// Gives one entry for each press, std::nullopt where the translator made no event, so results line
// up with the input by index.
std::vector<std::optional<InputKeyEvent>> translateAll(const std::vector<Press>& presses, bool iso = false) {
    double now = 0;
    InputKeyTranslator translator([&now] { return now; });
    std::vector<std::optional<InputKeyEvent>> events;
    for (const Press& press : presses) {
        // Moves on before translating, so the first event is at 0.25 and the fourth at 1.0,
        // dropped events included. Quarters are exact in binary, so the times can be compared for
        // equality.
        now += 0.25;
        events.push_back(translator.translate(press.keyval, press.keycode, press.state, iso));
    }
    return events;
}

// Code 0 is a real Mac key, the letter A, so a key without a Mac code has to be std::nullopt and
// not 0.
InputKeyEvent keyDown(std::optional<std::uint16_t> code, ModifierFlags modifiers, double at, bool repeat = false) {
    return {InputKeyEvent::Kind::keyDown, code, modifiers, false, repeat, at};
}

// Takes the full set of modifiers after the event, not just the one whose key moved.
InputKeyEvent modifiersTo(ModifierFlags modifiers, double at) {
    return {InputKeyEvent::Kind::modifiersChanged, std::nullopt, modifiers, false, false, at};
}

TEST(InputKeyTranslator, KeysBecomeMacKeyDownsWithDeviceIndependentFlags) {
    struct Case {
        const char* name;
        Press press;
        InputKeyEvent expected;
    };
    const Case cases[] = {
        {"a plain letter", {IBUS_KEY_a, evdev::a, 0}, keyDown(0, 0, 0.25)},
        {"Shift", {IBUS_KEY_A, evdev::a, IBUS_SHIFT_MASK}, keyDown(0, Modifier::shift, 0.25)},
        {"Caps Lock", {IBUS_KEY_A, evdev::a, IBUS_LOCK_MASK}, keyDown(0, Modifier::capsLock, 0.25)},
        {"Control", {IBUS_KEY_a, evdev::a, IBUS_CONTROL_MASK}, keyDown(0, Modifier::control, 0.25)},
        {"AltGr is Option", {IBUS_KEY_ae, evdev::a, IBUS_MOD5_MASK}, keyDown(0, Modifier::option, 0.25)},
        {"Super is Command",
         {IBUS_KEY_a, evdev::a, IBUS_SUPER_MASK | IBUS_MOD4_MASK},
         keyDown(0, Modifier::command, 0.25)},
        {"plain Alt goes back like Command",
         {IBUS_KEY_a, evdev::a, IBUS_MOD1_MASK},
         keyDown(0, Modifier::command, 0.25)},
        {"Num Lock and the pointer buttons are no modifiers",
         {IBUS_KEY_a, evdev::a, IBUS_MOD2_MASK | IBUS_BUTTON1_MASK},
         keyDown(0, 0, 0.25)},
        {"Backspace is the Mac's Delete", {IBUS_KEY_BackSpace, evdev::backspace, 0}, keyDown(51, 0, 0.25)},
        {"Return", {IBUS_KEY_Return, evdev::enter, 0}, keyDown(36, 0, 0.25)},
        {"a key without a Mac code", {IBUS_KEY_F1, evdev::f1, 0}, keyDown(std::nullopt, 0, 0.25)},
    };
    for (const Case& c : cases) {
        // Each case gets a translator of its own, so no key is still held from the case before and
        // the time is 0.25 throughout.
        EXPECT_EQ(translateAll({c.press}).front(), c.expected) << c.name;
    }
    // The key left of 1 reports the ISO code there.
    const std::optional<InputKeyEvent> iso = translateAll({{IBUS_KEY_grave, evdev::grave, 0}}, true).front();
    ASSERT_TRUE(iso);
    EXPECT_EQ(iso->keyCode, 10);
    EXPECT_TRUE(iso->onISOKeyboard);
}

TEST(InputKeyTranslator, ReleasesAreDroppedAndASecondPressWithoutReleaseIsARepeat) {
    const Press a{IBUS_KEY_a, evdev::a, 0};
    EXPECT_EQ(translateAll({a, a, a, up(a), a}), (std::vector<std::optional<InputKeyEvent>>{
                                                     keyDown(0, 0, 0.25), keyDown(0, 0, 0.5, true),
                                                     keyDown(0, 0, 0.75, true), std::nullopt, keyDown(0, 0, 1.25)}));
}

TEST(InputKeyTranslator, ModifierKeysGiveAModifierChangeOnEachPressAndRelease) {
    struct Case {
        const char* name;
        std::vector<Press> presses;
        std::vector<std::optional<InputKeyEvent>> expected;
    };
    const Press leftShift{IBUS_KEY_Shift_L, evdev::leftShift, 0};
    const Press rightShiftWithLeftHeld{IBUS_KEY_Shift_R, evdev::rightShift, IBUS_SHIFT_MASK};
    // The state alone cannot decide these results. The same left Shift release gives no modifiers
    // in the first case but keeps Shift in the third, where the right Shift is still down. The two
    // Caps Lock releases are also identical, yet the first leaves the lock on and the second
    // leaves it off, so the answer depends on the events before.
    const Case cases[] = {
        {"Shift down and up",
         {leftShift, up({IBUS_KEY_Shift_L, evdev::leftShift, IBUS_SHIFT_MASK})},
         {modifiersTo(Modifier::shift, 0.25), modifiersTo(0, 0.5)}},
        {"a held modifier's auto-repeat changes nothing",
         {leftShift, {IBUS_KEY_Shift_L, evdev::leftShift, IBUS_SHIFT_MASK}},
         {modifiersTo(Modifier::shift, 0.25), std::nullopt}},
        {"both Shifts: releasing one keeps Shift",
         {leftShift, rightShiftWithLeftHeld, up({IBUS_KEY_Shift_L, evdev::leftShift, IBUS_SHIFT_MASK})},
         {modifiersTo(Modifier::shift, 0.25), modifiersTo(Modifier::shift, 0.5), modifiersTo(Modifier::shift, 0.75)}},
        {"Control held while Shift goes down",
         {{IBUS_KEY_Shift_L, evdev::leftShift, IBUS_CONTROL_MASK}},
         {modifiersTo(Modifier::shift | Modifier::control, 0.25)}},
        {"AltGr", {{IBUS_KEY_ISO_Level3_Shift, evdev::rightAlt, 0}}, {modifiersTo(Modifier::option, 0.25)}},
        {"Alt", {{IBUS_KEY_Alt_L, evdev::leftAlt, 0}}, {modifiersTo(Modifier::command, 0.25)}},
        {"Super", {{IBUS_KEY_Super_L, evdev::leftSuper, 0}}, {modifiersTo(Modifier::command, 0.25)}},
        // X sets the lock bit at the press that locks and clears it only at the release that unlocks.
        {"Caps Lock on and off again",
         {{IBUS_KEY_Caps_Lock, evdev::capsLock, 0},
          up({IBUS_KEY_Caps_Lock, evdev::capsLock, IBUS_LOCK_MASK}),
          {IBUS_KEY_Caps_Lock, evdev::capsLock, IBUS_LOCK_MASK},
          up({IBUS_KEY_Caps_Lock, evdev::capsLock, IBUS_LOCK_MASK})},
         {modifiersTo(Modifier::capsLock, 0.25), modifiersTo(Modifier::capsLock, 0.5), modifiersTo(0, 0.75),
          modifiersTo(0, 1.0)}},
        {"Caps Lock locked before, then Shift",
         {{IBUS_KEY_Shift_L, evdev::leftShift, IBUS_LOCK_MASK}},
         {modifiersTo(Modifier::shift | Modifier::capsLock, 0.25)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(translateAll(c.presses), c.expected) << c.name;
    }
}

TEST(InputKeyTranslator, AfterForgettingHeldKeysThePressIsNoRepeat) {
    InputKeyTranslator translator([] { return 1.0; });
    ASSERT_TRUE(translator.translate(IBUS_KEY_a, evdev::a, 0, false));
    // Without this call the second press would count as a repeat, since no release came between.
    translator.forgetHeldKeys();
    EXPECT_FALSE(translator.translate(IBUS_KEY_a, evdev::a, 0, false)->isRepeat);
}

}  // namespace
}  // namespace velk
