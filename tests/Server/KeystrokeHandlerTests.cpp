#include "Server/KeystrokeHandler.hpp"

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Suggestions/AutoCorrectionRevert.hpp"
#include "Core/Suggestions/UnifiedAutocompleteProvider.hpp"
#include "Core/Typing/LigatureFormation.hpp"
#include "Keyboard/KeyboardState.hpp"
#include "Keyboard/KeyboardStateFixture.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/SerialQueue.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Platform/Foundation/Timer.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Server/ClientPace.hpp"
#include "Server/FakeCaretPopup.hpp"
#include "Server/TestTextClient.hpp"
#include "Server/USKeyTokensByKeyCode.hpp"
#include "Server/WordSuggestions.hpp"
#include "support/GeneratedData.hpp"
#include "support/MainQueueDriver.hpp"
#include "support/TemporaryConfigHome.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace velk {
namespace {

using Layout = UserSettings::KeyboardLayout;

namespace code {
constexpr std::uint16_t a = 0, x = 7, e = 14, u = 32, grave = 50, minus = 27;
constexpr std::uint16_t returnKey = 36, tab = 48, space = 49, deleteKey = 51, escape = 53, keypadEnter = 76;
}  // namespace code

constexpr ModifierFlags none = 0, shift = Modifier::shift, capsLock = Modifier::capsLock, option = Modifier::option,
                        control = Modifier::control, command = Modifier::command;

// A misspelling of "begin" that the Shavian word list corrects, and the word meant.
const std::string begnI = "\U0001045A\U00010466\U0001045C\U0001046F\U00010466";
const std::string begin = "\U0001045A\U00010466\U0001045C\U00010466\U0001046F";

// The virtual key code of the key carrying the token.
std::uint16_t codeOf(const std::string& token) {
    for (const auto& [keyCode, found] : usKeyTokensByKeyCode()) {
        if (found == token) {
            return static_cast<std::uint16_t>(keyCode);
        }
    }
    ADD_FAILURE() << "no key code carries " << token;
    return 0;
}

// One physical key at a time through the handler, the word suggestions with the real word lists, the key
// engine and an in-process client.
class KeystrokeRoad : public ::testing::Test {
protected:
    KeystrokeRoad()
        : handler(LayoutChoice::template_(Layout::imperial), library),
          state(std::make_shared<KeyboardState>(handler.selected(), userDictionary, [this] { return queue.now(); })),
          suggestions(
              handler, state, popup, defaults, Timer::scheduled, [this] { return queue.now(); },
              [this] { return secureInput; }) {
        UserSettings::setCapsLockSwitchesToABC(true);
        // Forgets the last test's correction, then the rejection that took its place.
        AutoCorrectionRevert::recordRejection({}, {});
        AutoCorrectionRevert::reset();
    }

    // The word lists loaded, so that Space and Return may correct.
    void correctWords() {
        VELK_REQUIRE_GENERATED_DATA(Bundle::core().url("shavian-trie", "bin").has_value(), "the trie files");
        suggestions.setCorrectsWords(true);
        UnifiedAutocompleteProvider::loadQueue().sync([] {});
        queue.runUntilIdle();
    }

    Keystroke press(std::uint16_t keyCode, ModifierFlags modifiers = none,
                    const std::optional<WaitingAccent>& after = std::nullopt, bool locksCapitals = false) {
        queue.advance(pause);
        return handler.handle(keyCode, false, modifiers, locksCapitals, false, after, suggestions, client);
    }

    // Types the Shavian text key by key on the handler's layout.
    void type(const std::string& text) {
        for (const std::string& letter : text::graphemes(text)) {
            bool found = false;
            for (const auto& [token, key] : handler.keyMap().keysByToken()) {
                if (key.output(ShiftState::base) == letter) {
                    EXPECT_TRUE(press(codeOf(token)).isConsumed) << letter;
                    found = true;
                    break;
                }
            }
            ASSERT_TRUE(found) << "no unshifted key types " << letter;
        }
    }

    testing::MainQueueDriver queue;
    testing::TemporaryDirectory folder;
    UserDefaults defaults{folder.path() / "defaults.json"};
    CustomLayoutLibrary library{folder.path() / "Layouts", defaults};
    KeystrokeHandler handler;
    std::shared_ptr<testing::InMemoryUserDictionary> userDictionary =
        std::make_shared<testing::InMemoryUserDictionary>();
    std::shared_ptr<KeyboardState> state;
    testing::FakeCaretPopup popup;
    bool secureInput = false;
    // Seconds from one key to the next: by default long enough for the client to count as caught up.
    double pause = 1;
    WordSuggestions suggestions;
    testing::TestTextClient client{[this] { return queue.now(); }};
};

TEST_F(KeystrokeRoad, EveryKeyTypesItsFaceUnderEachModifierState) {
    const struct {
        const char* name;
        ModifierFlags modifiers;
        bool capsLockSwitchesToABC;
        bool locksCapitals;
        TypingScript script;
        ShiftState face;
    } states[] = {
        {"plain", none, true, false, TypingScript::shavian, ShiftState::base},
        {"shift", shift, true, false, TypingScript::shavian, ShiftState::shifted},
        {"caps lock typing Shavian", capsLock, false, false, TypingScript::shavian, ShiftState::shifted},
        {"caps lock typing Latin", capsLock, true, false, TypingScript::latin, ShiftState::base},
        {"caps lock and shift typing Latin", capsLock | shift, true, false, TypingScript::latin, ShiftState::shifted},
        {"Latin capitals locked", capsLock, true, true, TypingScript::latin, ShiftState::autoCapitalized},
    };
    for (const Layout layout : UserSettings::allKeyboardLayouts) {
        const KeystrokeHandler typing(LayoutChoice::template_(layout), library);
        suggestions.follow(typing);
        for (const auto& s : states) {
            UserSettings::setCapsLockSwitchesToABC(s.capsLockSwitchesToABC);
            const PhysicalKeyMap& map =
                s.script == TypingScript::latin ? KeystrokeHandler::latinKeyMap() : typing.keyMap();
            for (const auto& [token, key] : map.keysByToken()) {
                SCOPED_TRACE(std::string(rawValue(layout)) + ", " + s.name + ", key " + token);
                const std::string face = key.output(s.face);
                const bool blank = std::ranges::all_of(text::scalars(face), text::isWhitespaceOrNewline);
                client.setText("");
                const Keystroke stroke = typing.handle(codeOf(token), false, s.modifiers, s.locksCapitals, false,
                                                       std::nullopt, suggestions, client);
                EXPECT_TRUE(stroke.isConsumed);
                EXPECT_EQ(client.document(), blank ? "" : LigatureFormation::textProduced(KeyBinding(face), {}));
                // The layout editor's glyph fields know no capitals lock.
                const std::string shown = key.output(s.locksCapitals ? ShiftState::base : s.face);
                EXPECT_EQ(typing.face(codeOf(token), false, s.modifiers), blank ? std::nullopt : std::optional(shown));
                EXPECT_EQ(state->isShavianMode(), s.script == TypingScript::shavian);
            }
        }
    }
}

TEST_F(KeystrokeRoad, LatinDeadKeysWaitForTheNextKey) {
    const ModifierFlags latin = capsLock;
    const auto acute = [&] {
        client.setText("");
        const Keystroke stroke = press(code::e, latin | option);
        EXPECT_TRUE(stroke.isConsumed);
        EXPECT_EQ(client.document(), "");
        EXPECT_TRUE(stroke.waitingAccent);
        return stroke.waitingAccent;
    };
    ASSERT_EQ(acute()->accent, "´");
    EXPECT_EQ(handler.face(code::e, false, latin | option), "´");

    const struct {
        const char* name;
        std::uint16_t keyCode;
        ModifierFlags modifiers;
        bool isConsumed;
        std::string typed;
    } followers[] = {
        {"a letter it accents", code::e, latin, true, "é"}, {"a letter it does not accent", code::x, latin, true, "´x"},
        {"its capital", code::e, latin | shift, true, "É"}, {"an option face", code::minus, latin | option, true, "´–"},
        {"Space", code::space, latin, true, "´"},           {"Delete", code::deleteKey, latin, true, ""},
        {"Escape", code::escape, latin, false, ""},         {"Return", code::returnKey, latin, false, "´"},
    };
    for (const auto& f : followers) {
        SCOPED_TRACE(f.name);
        const auto waiting = acute();
        const Keystroke stroke = press(f.keyCode, f.modifiers, waiting);
        EXPECT_EQ(stroke.isConsumed, f.isConsumed);
        EXPECT_EQ(client.document(), f.typed);
        EXPECT_FALSE(stroke.waitingAccent);
    }

    // A second dead key types the first accent and waits with its own.
    const Keystroke umlaut = press(code::u, latin | option, acute());
    EXPECT_EQ(client.document(), "´");
    ASSERT_TRUE(umlaut.waitingAccent);
    EXPECT_EQ(umlaut.waitingAccent->accent, "¨");

    // Shifted, the dead key has no option face: nothing is typed and the accent goes.
    const Keystroke shifted = press(code::e, latin | option | shift, acute());
    EXPECT_TRUE(shifted.isConsumed);
    EXPECT_EQ(client.document(), "");
    EXPECT_FALSE(shifted.waitingAccent);
}

TEST_F(KeystrokeRoad, OptionFacesOfAShavianLayoutTypeAtOnceAndOthersGoBack) {
    client.setText("");
    EXPECT_TRUE(press(code::minus, option).isConsumed);
    EXPECT_EQ(client.document(), "–");
    // A letter key types its letter's sound.
    client.setText("");
    EXPECT_TRUE(press(code::e, option | shift).isConsumed);
    EXPECT_EQ(client.document(), "ju\u02D0");
    // Option on a key the layout does not have goes back to the client.
    EXPECT_FALSE(press(code::returnKey, option).isConsumed);
}

// A Shavian layout whose grave key has a dead-key accent on its option face, from a copy of the resources.
class ShavianDeadKey : public KeystrokeRoad {
protected:
    static const Bundle& resources() {
        static const testing::TemporaryDirectory copy;
        static const Bundle bundle = [] {
            for (const auto& item : std::filesystem::directory_iterator(Bundle::core().root())) {
                if (item.path().filename() != "imperial-mapping.json") {
                    std::filesystem::create_symlink(item.path(), copy.path() / item.path().filename());
                }
            }
            std::ifstream in(Bundle::core().root() / "imperial-mapping.json");
            std::stringstream mapping;
            mapping << in.rdbuf();
            std::string text = mapping.str();
            const auto end = text.rfind('}');
            text.insert(end, ", \"accents\": {\"`\": {\"\U0001046A\": \"\U0001046A\u0300\"}}\n");
            std::ofstream(copy.path() / "imperial-mapping.json") << text;
            return Bundle(copy.path());
        }();
        return bundle;
    }

    KeystrokeHandler accenting{LayoutChoice::template_(Layout::imperial), library, &resources()};
};

TEST_F(ShavianDeadKey, TypesItsAccentAtOnceSinceNoShavianKeyWouldTakeIt) {
    suggestions.follow(accenting);
    ASSERT_TRUE(accenting.keyMap().key(code::grave, false)->accented());
    client.setText("\U0001046A");
    const Keystroke stroke =
        accenting.handle(code::grave, false, option, false, false, std::nullopt, suggestions, client);
    EXPECT_TRUE(stroke.isConsumed);
    EXPECT_FALSE(stroke.waitingAccent);
    EXPECT_EQ(client.document(), "\U0001046A`");
}

TEST_F(KeystrokeRoad, SpaceCorrectsAMisspelledWordInOneEditAndOtherwiseGoesBack) {
    correctWords();
    const struct {
        const char* name;
        std::string before;
        bool secureInput;
        bool isConsumed;
        std::string after;
    } cases[] = {
        {"a misspelling", "I " + begnI, false, true, "I " + begin + " "},
        {"a word spelled right", "I " + begin, false, false, "I " + begin},
        {"a misspelling in a password field", "I " + begnI, true, false, "I " + begnI},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        secureInput = c.secureInput;
        client.setText(c.before);
        const std::size_t sent = client.insertions().size();
        const Keystroke stroke = press(code::space);
        EXPECT_EQ(stroke.isConsumed, c.isConsumed);
        EXPECT_EQ(client.document(), c.after);
        EXPECT_EQ(client.insertions().size(), sent + (c.isConsumed ? 1 : 0));
    }
}

TEST_F(KeystrokeRoad, ReturnAndTabGoBackAndCorrectOnlyWhereRangesAreKnownToWork) {
    correctWords();
    for (const std::uint16_t keyCode : {code::returnKey, code::keypadEnter, code::tab}) {
        SCOPED_TRACE(keyCode);
        testing::TestTextClient fresh([this] { return queue.now(); }, begnI);
        ASSERT_EQ(fresh.pace().rangeReplacement(), ClientPace::RangeReplacement::unknown);
        EXPECT_FALSE(handler.handle(keyCode, false, none, false, false, std::nullopt, suggestions, fresh).isConsumed);
        EXPECT_EQ(fresh.document(), begnI);
        EXPECT_TRUE(fresh.insertions().empty());
        suggestions.forgetClient();
    }

    // A correction at Space teaches the client's pace that ranges work, at the next key's read.
    client.setText(begnI);
    ASSERT_TRUE(press(code::space).isConsumed);
    type(begnI);
    ASSERT_EQ(client.pace().rangeReplacement(), ClientPace::RangeReplacement::works);
    // Each after its own text, so that the second does not retype the word the first corrected.
    for (const auto& [keyCode, before] : {std::pair{code::returnKey, "1 "}, std::pair{code::tab, "2 "}}) {
        SCOPED_TRACE(keyCode);
        client.setText(before + begnI);
        const Keystroke stroke = press(keyCode);
        EXPECT_FALSE(stroke.isConsumed);
        EXPECT_EQ(client.document(), before + begin);
        EXPECT_EQ(stroke.typed, begin);
    }
}

TEST_F(KeystrokeRoad, AMisspellingTypedAtOnceAfterReturnOrTabIsCorrectedAsAnywhereElse) {
    correctWords();
    const std::string line = "I " + begin + " ";
    const std::string first = text::graphemes(begnI).front();
    const std::string rest = begnI.substr(first.size());
    // The client performs the key itself and reports the result only a moment later, as Qt does: the first
    // letter, typed at once, reads the client as it was before the key, or reads no text. From the next letter
    // on the client reports the text before its caret, the whole text or, as text views do, the caret's line.
    const struct {
        const char* name;
        std::uint16_t keyCode;
        bool reportsNoText;
        std::string reportedBefore;
    } cases[] = {
        {"Return, the whole text reported", code::returnKey, false, line + "\n"},
        {"Return, the caret's line reported", code::returnKey, false, ""},
        {"Return, no text reported for the first letter", code::returnKey, true, ""},
        {"Tab", code::tab, false, line + "\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pause = 1;
        client.setText(line);
        ASSERT_FALSE(press(c.keyCode).isConsumed);
        pause = 0.05;
        client.setReportsLate(true);
        client.setReportsNoText(c.reportsNoText);
        type(first);
        client.setReportsLate(false);
        client.setReportsNoText(false);
        client.setText(c.reportedBefore + first);
        type(rest);
        EXPECT_TRUE(press(code::space).isConsumed);
        EXPECT_EQ(client.document(), c.reportedBefore + begin + " ");
    }
}

TEST_F(KeystrokeRoad, DeleteWithModifiersReachesTheClientAndWordDeletionsTurnDownTheCorrection) {
    correctWords();
    const struct {
        const char* name;
        ModifierFlags modifiers;
        bool turnsDownTheCorrection;
        // Each after its own text, so that no case retypes the word the last one corrected.
        std::string before;
    } cases[] = {
        {"Control-Delete", control, false, "1 "},
        {"Option-Delete", option, true, "2 "},
        {"Command-Delete", command, true, "3 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case's deletion turned down this very correction.
        AutoCorrectionRevert::reset();
        client.setText(c.before + begnI);
        ASSERT_TRUE(press(code::space).isConsumed);
        ASSERT_TRUE(AutoCorrectionRevert::hasApplied());
        const std::size_t sent = client.insertions().size();
        EXPECT_FALSE(press(code::deleteKey, c.modifiers).isConsumed);
        EXPECT_EQ(client.insertions().size(), sent);
        EXPECT_EQ(client.document(), c.before + begin + " ");
        EXPECT_EQ(AutoCorrectionRevert::hasApplied(), !c.turnsDownTheCorrection);
    }

    // A plain Delete of one character is the client's own.
    client.setText("I " + begin);
    EXPECT_FALSE(press(code::deleteKey).isConsumed);
    EXPECT_EQ(client.document(), "I " + begin);
}

TEST_F(KeystrokeRoad, ControlAndCommandKeysGoBackUntouched) {
    client.setText("");
    for (const ModifierFlags modifiers : {control, command, control | shift}) {
        const Keystroke stroke = press(code::a, modifiers);
        EXPECT_FALSE(stroke.isConsumed);
        EXPECT_EQ(handler.face(code::a, false, modifiers), std::nullopt);
    }
    EXPECT_TRUE(client.insertions().empty());
}

}  // namespace
}  // namespace velk
