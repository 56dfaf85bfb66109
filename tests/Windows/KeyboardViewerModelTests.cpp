/*
 * Checks how the viewer's model turns polled modifier keys and reported keystrokes into the layer,
 * Shift state, lit key and faces of a keyboard state. The Viewer helper owns the state, the model
 * and the values that the model's callbacks return. Tests drive it by poll, which repeats what is
 * held, and by keyPressed, which reports one typed key with its outcome. Time passes when a test
 * advances the fixture's queue, so the release of a lit key can be placed exactly.
 */
#include "Windows/KeyboardViewerModel.hpp"

#include "Core/Gestures/ShiftKeyState.hpp"
#include "Core/Settings/LayoutChoice.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Keyboard/KeyboardStateFixture.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "support/GeneratedData.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace velk {
namespace {

using testing::KeyboardStateFixture;
using Kind = keyboard::KeyboardType::Kind;
using Resumed = ShiftKeyState::ResumedShift;

// Mac virtual key codes.
constexpr std::uint16_t keyA = 0, keyS = 1, isoSection = 10, grave = 50, escape = 53;

const std::map<std::string, std::string> acuteLetters{{"e", "é"}, {"a", "á"}};

// The model over the one keyboard state of a built-in layout, with the accent and the secure-input check
// the test sets.
class Viewer {
public:
    // The two callbacks read the members at the time of the call, so a test changes the accent or
    // secure input by assigning to them, without rebuilding the model.
    Viewer()
        : model(
              handler(UserSettings::KeyboardLayout::igc), state, Timer::scheduled, [this] { return accent; },
              [this] { return secureInput; }) {}

    [[nodiscard]] KeystrokeHandler handler(UserSettings::KeyboardLayout layout) const {
        return {LayoutChoice::template_(layout), keyboard.library};
    }

    // What the input controller and the panel's poll do with the modifier keys held.
    void poll(ModifierFlags held, bool locksCapitals = false) {
        // The lock goes in before the modifiers, so that a single poll carries both and the
        // modifier step already has the new lock to work with.
        model.setLocksCapitals(locksCapitals);
        model.setHeldModifiers(held);
    }

    // Gives a set so that it compares directly with the pressed identifiers: a code without a key
    // gives the empty set, which is also what "nothing lit" looks like.
    [[nodiscard]] std::set<std::string> keyAt(const PhysicalKeyMap& map, std::uint16_t code) const {
        const std::optional<KeyModel> key = map.key(code, false);
        return key ? std::set<std::string>{key->identifier()} : std::set<std::string>{};
    }
    [[nodiscard]] const std::set<std::string>& pressed() const { return state->pressedKeyIdentifiers(); }
    [[nodiscard]] Kind layer() const { return state->currentKeyboardType().kind(); }

    // Stands before the state pointer, which is an alias without ownership and deletes nothing, so
    // the fixture must outlive both the pointer and the model.
    KeyboardStateFixture keyboard;
    // The fixture owns the state; the model shares it as the program's models do.
    std::shared_ptr<KeyboardState> state{std::shared_ptr<void>(), &keyboard.state};
    std::optional<WaitingAccent> accent;
    bool secureInput = false;
    // Last, so that the accent and the flag its callbacks read are initialised before it is built
    // and are still there while it is destroyed.
    KeyboardViewerModel model;
};

class KeyboardViewerModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        VELK_REQUIRE_GENERATED_DATA(Bundle::main().url("igc-mapping", "json"), "the built-in layouts");
        // Set before the Viewer is built, so that every test starts with a Caps Lock that keeps
        // the layout's script; tests of the other behaviour change it afterwards.
        UserSettings::setCapsLockSwitchesToABC(false);
        viewer = std::make_unique<Viewer>();
    }

    std::unique_ptr<Viewer> viewer;
};

TEST_F(KeyboardViewerModelTest, StartsOnTheShavianLayerOfItsLayoutWithNothingShown) {
    EXPECT_TRUE(viewer->state->locksLatinLettersOnly());
    EXPECT_TRUE(viewer->state->isShavianMode());
    EXPECT_EQ(viewer->state->loadedShavianLayout().choice(),
              LayoutChoice::template_(UserSettings::KeyboardLayout::igc));
    EXPECT_EQ(viewer->model.choice(), KeystrokeHandler::FaceChoice{});
    EXPECT_EQ(viewer->model.modifiers().get(), 0U);
    EXPECT_TRUE(viewer->model.accentedLetters().get().empty());
    EXPECT_EQ(viewer->model.faces(), KeyFacesState::resting(ShiftState::base, false));
}

TEST_F(KeyboardViewerModelTest, ShiftHeldOverRepeatedPollsGivesTheOnScreenShiftBackOnRelease) {
    struct Case {
        const char* name;
        ShiftKeyState onScreen;
        ModifierFlags resting;  // the other modifiers held throughout
        ShiftKeyState whileHeld;
        ShiftKeyState afterRelease;
    };
    // A held Shift remembers what to go back to. From a latched Shift, the first poll with Shift
    // gives held(resuming latch) and the release gives latched again. With the physical Caps Lock
    // the resting poll has already locked the state, so the held Shift resumes that lock.
    const Case cases[] = {
        {"Shift at rest", ShiftKeyState::base(), 0, ShiftKeyState::held(false, Resumed::base), ShiftKeyState::base()},
        {"a latched on-screen Shift", ShiftKeyState::latched(), 0, ShiftKeyState::held(false, Resumed::latch),
         ShiftKeyState::latched()},
        {"a caps-locked on-screen Shift", ShiftKeyState::capsLock(), 0, ShiftKeyState::held(false, Resumed::capsLock),
         ShiftKeyState::capsLock()},
        {"the physical Caps Lock", ShiftKeyState::base(), Modifier::capsLock,
         ShiftKeyState::held(false, Resumed::capsLock), ShiftKeyState::capsLock()},
    };
    for (const Case& c : cases) {
        // The old viewer's queue driver goes first, so that it cannot reset the new one's clock.
        viewer.reset();
        viewer = std::make_unique<Viewer>();
        viewer->state->setShiftKeyState(c.onScreen);
        viewer->poll(c.resting);
        // Polls repeat while the key stays down. If the second poll counted as a new press, it
        // could lose the state that the first one stored for the release.
        for (int poll = 0; poll < 3; ++poll) {
            viewer->poll(c.resting | Modifier::shift);
            EXPECT_EQ(viewer->state->shiftKeyState(), c.whileHeld) << c.name << ", poll " << poll;
        }
        // The second poll without Shift must not act as another release and undo what was just
        // restored.
        for (int poll = 0; poll < 2; ++poll) {
            viewer->poll(c.resting);
            EXPECT_EQ(viewer->state->shiftKeyState(), c.afterRelease) << c.name << ", poll " << poll;
        }
        EXPECT_TRUE(viewer->state->isShavianMode()) << c.name;
    }
}

TEST_F(KeyboardViewerModelTest, AnOnScreenShiftChangedWhileShiftIsHeldStaysSoOverTheLaterPolls) {
    viewer->poll(Modifier::shift);
    // A click on the drawn Shift locks it while the physical one is still down.
    viewer->state->setShiftKeyState(ShiftKeyState::capsLock());
    viewer->poll(Modifier::shift);
    EXPECT_EQ(viewer->state->shiftKeyState(), ShiftKeyState::capsLock());
    // The release must not bring back the state from before the press either, as the click has
    // since replaced the held Shift.
    viewer->poll(0);
    EXPECT_EQ(viewer->state->shiftKeyState(), ShiftKeyState::capsLock());
}

TEST_F(KeyboardViewerModelTest, ATypedKeyLightsItsKeyOrNoneWhenTheKeyMapDoesNotKnowTheCode) {
    struct Case {
        const char* name;
        std::uint16_t code;
        bool onISOKeyboard;
        std::optional<std::uint16_t> sameKeyOnANSI;  // none: no key answers the code
    };
    const Case cases[] = {
        {"a letter", keyA, false, keyA},
        {"the key left of 1 on an ISO keyboard", isoSection, true, grave},
        {"Escape", escape, false, std::nullopt},
    };
    const PhysicalKeyMap& map = viewer->model.keystrokes().keyMap();
    // The loop tells a fresh light from a stale one by these two keys, so they have to differ.
    ASSERT_NE(viewer->keyAt(map, keyS), viewer->keyAt(map, keyA));
    for (const Case& c : cases) {
        // Lights another key first. A code the map does not know must put that light out, not
        // merely fail to add one.
        viewer->model.keyPressed(keyS, false, {});
        // On an ISO keyboard code 10 is the key left of 1, which the drawing shows at the place of
        // code 50, so that key is expected to light.
        viewer->model.keyPressed(c.code, c.onISOKeyboard, {});
        EXPECT_EQ(viewer->pressed(), c.sameKeyOnANSI ? viewer->keyAt(map, *c.sameKeyOnANSI) : std::set<std::string>{})
            << c.name;
    }
    EXPECT_TRUE(viewer->keyAt(map, escape).empty());
}

// A is pressed at 0 and S at 0.06. At 0.12 the release time of A, 0.10, has passed, yet S is still
// lit because its own runs to 0.16. At 0.17 nothing is lit.
TEST_F(KeyboardViewerModelTest, ATypedKeyStaysLitUntilATenthOfASecondAfterTheLastKey) {
    const PhysicalKeyMap& map = viewer->model.keystrokes().keyMap();
    viewer->model.keyPressed(keyA, false, {});
    viewer->keyboard.queue.advance(0.06);
    EXPECT_EQ(viewer->pressed(), viewer->keyAt(map, keyA));
    viewer->model.keyPressed(keyS, false, {});
    viewer->keyboard.queue.advance(0.06);
    EXPECT_EQ(viewer->pressed(), viewer->keyAt(map, keyS)) << "the second key restarted the timer";
    viewer->keyboard.queue.advance(0.05);
    EXPECT_TRUE(viewer->pressed().empty());
}

TEST_F(KeyboardViewerModelTest, TheReleaseTimerDoesNothingOnceTheModelIsGone) {
    {
        // Shares the state with the viewer's own model but is gone before its timer is due, so the
        // timer must not reach into the destroyed object.
        KeyboardViewerModel passing(
            viewer->handler(UserSettings::KeyboardLayout::igc), viewer->state, Timer::scheduled,
            [] { return std::nullopt; }, [] { return false; });
        passing.keyPressed(keyA, false, {});
    }
    viewer->keyboard.queue.advance(0.2);
    // The key stays lit because the model that would have released it no longer exists; that shows
    // the timer ran out without effect.
    EXPECT_EQ(viewer->pressed(), viewer->keyAt(viewer->model.keystrokes().keyMap(), keyA));
}

TEST_F(KeyboardViewerModelTest, TheCharacterBeforeTheCaretFollowsTheKeystrokesOutcome) {
    struct Case {
        const char* name;
        Keystroke keystroke;
        std::optional<std::string> expected;
    };
    const std::optional<std::string> before = "𐑐";
    // The last letter is a whole character, not a byte: each of these letters takes four bytes in
    // UTF-8. Absent text and empty text differ, since the first keeps the old character and the
    // second clears it.
    const Case cases[] = {
        {"typed text gives its last letter", {.isConsumed = true, .typed = "𐑑𐑧"}, "𐑧"},
        {"typed empty text gives none", {.isConsumed = true, .typed = ""}, std::nullopt},
        {"nothing typed keeps it", {.isConsumed = true, .typed = std::nullopt}, before},
        {"a client that does not report its text clears it",
         {.isConsumed = true, .typed = "𐑑", .clientReportsText = false},
         std::nullopt},
        {"a key passed back to the client clears it", {.isConsumed = false, .typed = "𐑑"}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Set again for each case, because most outcomes change it and "nothing typed keeps it"
        // needs a known value to keep.
        viewer->state->setPrecedingCharacter(before);
        viewer->model.keyPressed(keyA, false, c.keystroke);
        EXPECT_EQ(viewer->state->precedingCharacter(), c.expected) << c.name;
    }
}

TEST_F(KeyboardViewerModelTest, WithSecureInputOnATypedKeyLeavesNoTrace) {
    const Keystroke typed{.isConsumed = true, .typed = "𐑑"};
    // Typed with secure input off, so that there is a lit key and a preceding character to remove.
    // The next key must clear both, not just avoid adding its own.
    viewer->model.keyPressed(keyS, false, typed);
    ASSERT_FALSE(viewer->pressed().empty());
    viewer->secureInput = true;
    viewer->model.keyPressed(keyA, false, typed);
    EXPECT_TRUE(viewer->pressed().empty());
    EXPECT_EQ(viewer->state->precedingCharacter(), std::nullopt);
    EXPECT_EQ(viewer->model.faces().pressedKeyIdentifier, std::nullopt);
    EXPECT_EQ(viewer->model.faces().precedingCharacter, std::nullopt);
}

TEST_F(KeyboardViewerModelTest, CapsLockThatSwitchesToLatinChangesTheLayerAndSkipsTheShiftStep) {
    UserSettings::setCapsLockSwitchesToABC(true);
    viewer->state->setShiftKeyState(ShiftKeyState::latched());
    // Caps Lock and Shift arrive in one poll, on top of a latched Shift. The change of layer has
    // to win, or the latch would be stored as the state to resume on the Latin layer.
    viewer->poll(Modifier::capsLock | Modifier::shift);
    EXPECT_EQ(viewer->model.choice().script, TypingScript::latin);
    EXPECT_EQ(viewer->layer(), Kind::qwerty);
    EXPECT_EQ(viewer->state->shiftKeyState(), ShiftKeyState::held(false, Resumed::base))
        << "the layer's own Shift, not one resuming the Shavian latch";

    viewer->model.keyPressed(keyA, false, {});
    // The lit key is looked up in the Latin map, since the typed code now belongs to that layer
    // and not to the layout.
    EXPECT_EQ(viewer->pressed(), viewer->keyAt(KeystrokeHandler::latinKeyMap(), keyA));

    viewer->poll(Modifier::capsLock);
    EXPECT_EQ(viewer->state->shiftKeyState(), ShiftKeyState::base());
    // The modifiers are the same as in the poll before; the capitals lock alone changes the Shift
    // state. Caps Lock by itself only chooses the script here.
    viewer->poll(Modifier::capsLock, true);
    EXPECT_EQ(viewer->state->shiftKeyState(), ShiftKeyState::capsLock()) << "the Latin capitals lock";
    viewer->poll(0);
    EXPECT_EQ(viewer->model.choice().script, TypingScript::shavian);
    EXPECT_TRUE(viewer->state->isShavianMode());
    EXPECT_EQ(viewer->state->shiftKeyState(), ShiftKeyState::base());
}

TEST_F(KeyboardViewerModelTest, CapsLockThatStaysShavianLocksTheShift) {
    viewer->poll(Modifier::capsLock);
    EXPECT_EQ(viewer->model.choice().script, TypingScript::shavian);
    EXPECT_TRUE(viewer->state->isShavianMode());
    EXPECT_EQ(viewer->state->shiftKeyState(), ShiftKeyState::capsLock());
    EXPECT_TRUE(viewer->model.faces().isCapsLockActive);
    // Releasing Caps Lock undoes the lock it set, so no on-screen lock is left behind.
    viewer->poll(0);
    EXPECT_EQ(viewer->state->shiftKeyState(), ShiftKeyState::base());
}

TEST_F(KeyboardViewerModelTest, ShowsCapsLockShiftAndOptionOfTheHeldModifiersWhereTheKeyMapHasOptionFaces) {
    struct Case {
        const char* name;
        ModifierFlags held;
        ModifierFlags shown;
    };
    // Control, Command and Function are held in one case and must all be filtered out, since no
    // face depends on them. As each case follows another on the same viewer, modifiers left over
    // from the previous poll would show up too.
    const Case cases[] = {
        {"nothing", 0, 0},
        {"Option", Modifier::option, Modifier::option},
        {"Shift and Option", Modifier::shift | Modifier::option, Modifier::shift | Modifier::option},
        {"Caps Lock", Modifier::capsLock, Modifier::capsLock},
        {"Control and Command", Modifier::control | Modifier::command | Modifier::function, 0},
    };
    for (const bool capsLockSwitchesToLatin : {false, true}) {
        UserSettings::setCapsLockSwitchesToABC(capsLockSwitchesToLatin);
        for (const Case& c : cases) {
            viewer->poll(c.held);
            // Asked after the poll, because the poll itself picks the layer: with the setting on,
            // just the Caps Lock case is on the Latin map.
            const char* map = viewer->state->isShavianMode() ? "the layout's map" : "the Latin map";
            EXPECT_EQ(viewer->model.modifiers().get(), c.shown) << c.name << " on " << map;
            EXPECT_EQ(viewer->model.faces().isOptionHeld, (c.shown & Modifier::option) != 0) << c.name << " on " << map;
        }
    }
    // Both maps have option faces: the layout's letters type their sounds, the Latin keys their symbols.
    EXPECT_TRUE(viewer->model.keystrokes().keyMap().definesOptionFaces());
    EXPECT_TRUE(KeystrokeHandler::latinKeyMap().definesOptionFaces());
}

TEST_F(KeyboardViewerModelTest, IdenticalPollsPublishNothing) {
    int changes = 0;
    const Subscription counting = viewer->model.objectWillChange().subscribe([&] { ++changes; });
    viewer->accent = WaitingAccent{.accent = "´", .accentedLetters = acuteLetters};
    viewer->poll(Modifier::shift | Modifier::option);
    // Shift and Option together count as one change, the accent's letters as the other.
    EXPECT_EQ(changes, 2) << "the modifiers and the accent's letters";
    EXPECT_EQ(viewer->model.accentedLetters().get(), acuteLetters);
    for (int poll = 0; poll < 3; ++poll) {
        viewer->poll(Modifier::shift | Modifier::option);
    }
    EXPECT_EQ(changes, 2);
    viewer->accent.reset();
    viewer->poll(Modifier::shift | Modifier::option);
    // Taking the accent away is one more change, although the held modifiers stay the same.
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(viewer->model.accentedLetters().get().empty());
}

TEST_F(KeyboardViewerModelTest, TheFacesShowTheStateTheKeyAndTheWaitingAccent) {
    viewer->accent = WaitingAccent{.accent = "´", .accentedLetters = acuteLetters};
    viewer->poll(Modifier::shift | Modifier::option);
    viewer->model.keyPressed(keyA, false, {.isConsumed = true, .typed = "𐑑"});
    // The state supplies the Shift, the key and the preceding character, while the model adds
    // Option and the accented letters. A whole-value comparison also catches a field that should
    // have kept its default.
    KeyFacesState expected{.shiftState = ShiftState::shifted,
                           .pressedKeyIdentifier = *viewer->keyAt(viewer->model.keystrokes().keyMap(), keyA).begin(),
                           .precedingCharacter = "𐑑",
                           .isOptionHeld = true};
    expected.accentedLetters = acuteLetters;
    EXPECT_EQ(viewer->model.faces(), expected);
}

TEST_F(KeyboardViewerModelTest, AnotherLayoutStartsOnItsShavianLayerWithNothingLitAndShiftStillHeld) {
    UserSettings::setCapsLockSwitchesToABC(true);
    // Leaves traces to be cleared: a key lit on the Latin layer, then a return to the Shavian one
    // with Shift held, then the numbers layer. The queue is not advanced, so a release timer
    // cannot be what puts out the light.
    viewer->poll(Modifier::capsLock);
    viewer->model.keyPressed(keyA, false, {});
    viewer->poll(Modifier::shift);
    ASSERT_EQ(viewer->layer(), Kind::shavian);
    viewer->state->switchLayer(std::string("numbers"));

    viewer->model.show(viewer->handler(UserSettings::KeyboardLayout::imperial));
    EXPECT_EQ(viewer->state->loadedShavianLayout().choice(),
              LayoutChoice::template_(UserSettings::KeyboardLayout::imperial));
    EXPECT_TRUE(viewer->state->isShavianMode());
    EXPECT_TRUE(viewer->pressed().empty());
    // No poll follows the change of layout, so show itself has to carry the held Shift over to the
    // new layer.
    EXPECT_EQ(viewer->state->shiftKeyState(), ShiftKeyState::held(false, Resumed::base));
    // The release is still recognised after the change; otherwise the Shift would stay down on the
    // new layout.
    viewer->poll(0);
    EXPECT_EQ(viewer->state->shiftKeyState(), ShiftKeyState::base());
}

}  // namespace
}  // namespace velk
