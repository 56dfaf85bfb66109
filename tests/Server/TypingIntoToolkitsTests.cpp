// The whole server, from the input controller's keys to the text in the application, typing into GTK and Qt
// as they take text through IBus: each counts the positions of its text its own way, and every edit must
// leave the same text in both.
#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/CustomLayouts/CustomLayoutPreferences.hpp"
#include "Core/Settings/PreferenceDefaults.hpp"
#include "Core/Suggestions/UnifiedAutocompleteProvider.hpp"
#include "Keyboard/KeyboardState.hpp"
#include "Platform/Foundation/SerialQueue.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Server/FakeCaretPopup.hpp"
#include "Server/FakeViewer.hpp"
#include "Server/InputController.hpp"
#include "Server/KeystrokeHandler.hpp"
#include "Server/LayoutSelection.hpp"
#include "Server/NoUserWords.hpp"
#include "Server/ToolkitClient.hpp"
#include "Server/TypingMemories.hpp"
#include "Server/WordSuggestions.hpp"
#include "support/GeneratedData.hpp"
#include "support/MainQueueDriver.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::ToolkitClient;
using Toolkit = ToolkitClient::Toolkit;

constexpr std::uint16_t spaceKey = 49;
constexpr std::uint16_t deleteKey = 51;

// "people" as it is often typed and as it is corrected; "about" mistyped, which has other spellings, and
// "about"; "are" typed as its two sounds.
const std::string typedPeople = "𐑐𐑰𐑐𐑤", people = "𐑐𐑰𐑐𐑩𐑤", typedAbout = "𐑩𐑚𐑭𐑫𐑑", about = "𐑩𐑚𐑬𐑑", ado = "𐑭", roar = "𐑮",
                  are = "𐑸";

// Each toolkit with nothing before the word, Latin letters, and a Shavian word, whose letters the two count
// apart.
struct Case {
    const char* name;
    Toolkit toolkit;
    std::string before;
};
const std::vector<Case> cases = {
    {"GTK, an empty field", Toolkit::gtk, ""},         {"GTK, after Latin letters", Toolkit::gtk, "cat "},
    {"GTK, after a Shavian word", Toolkit::gtk, "𐑞 "}, {"Qt, an empty field", Toolkit::qt, ""},
    {"Qt, after Latin letters", Toolkit::qt, "cat "},  {"Qt, after a Shavian word", Toolkit::qt, "𐑞 "},
};

// The declared defaults, corrections on, the IGC layout (it forms compound letters) chosen.
struct CorrectingSettings {
    CorrectingSettings() {
        PreferenceDefaults::registerDefaults();
        defaults.registerDefaults(PreferenceDefaults::declaredDefaults());
        defaults.set("autoCorrection", true);
        defaults.set(CustomLayoutPreferences::selectedKeyboardLayoutKey, std::string("igc"));
    }
    testing::TemporaryDirectory folder;
    UserDefaults defaults{folder.path() / "defaults.json"};
};

class TypingIntoToolkits : public ::testing::Test, protected CorrectingSettings {
protected:
    void SetUp() override {
        VELK_REQUIRE_GENERATED_DATA(testing::triesAreGenerated(), "the word tries");
        testing::clearTypingMemories();
        UnifiedAutocompleteProvider::loadQueue().sync([] {});
        queue.runUntilIdle();
    }
    void TearDown() override { testing::clearTypingMemories(); }

    // The application with its text, focused, the server caught up with it.
    struct Typist {
        Typist(TypingIntoToolkits& test, const Case& c)
            : client(c.toolkit, c.before), controller(client, test.shared, [&test] { return test.queue.now(); }) {
            controller.activate();
            client.deliver();
        }
        ToolkitClient client;
        InputController controller;
    };

    // One key at a person's pace: what the server hands back the application performs, and the application's
    // reports reach the server before the next key.
    void press(Typist& typist, std::uint16_t keyCode) {
        const bool consumed = typist.controller.handleKey(
            {.kind = InputKeyEvent::Kind::keyDown, .keyCode = keyCode, .timestamp = queue.now()});
        if (!consumed) typist.client.perform(keyCode);
        typist.client.deliver();
        queue.advance(0.1);
    }
    // The layout's keys for each letter.
    void type(Typist& typist, const std::string& letters) {
        for (const std::string& letter : text::graphemes(letters)) {
            std::optional<std::uint16_t> found;
            for (std::uint16_t code = 0; code < 50 && !found; ++code) {
                if (layouts.keystrokes().face(code, false, 0) == letter) found = code;
            }
            ASSERT_TRUE(found) << "no key types " << letter;
            press(typist, *found);
        }
    }
    // Where the caret stands after the text, on the screen.
    static int caretX(const std::string& text) { return ToolkitClient::caretX(text::scalarCount(text)); }

    testing::MainQueueDriver queue;
    CustomLayoutLibrary library{folder.path() / "Layouts", defaults};
    LayoutSelection layouts{library};
    std::shared_ptr<KeyboardState> keyboard = std::make_shared<KeyboardState>(
        layouts.keystrokes().selected(), std::make_shared<testing::NoUserWords>(), [this] { return queue.now(); },
        Timer::scheduled);
    testing::FakeCaretPopup popup;
    WordSuggestions suggestions{
        layouts.keystrokes(), keyboard, popup, defaults, Timer::scheduled, [this] { return queue.now(); },
        [] { return false; }};
    testing::FakeViewer viewer;
    InputController::Shared shared{.layouts = layouts,
                                   .suggestions = suggestions,
                                   .viewer = viewer,
                                   .showSettings = {},
                                   .welcomeInputMethodActivated = {},
                                   .timers = Timer::scheduled};
};

TEST_F(TypingIntoToolkits, ACorrectionAtSpaceIsOfferedUnderItsWordAndTakenBack) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::clearTypingMemories();
        popup.clear();
        Typist typist(*this, c);
        type(typist, typedPeople);
        press(typist, spaceKey);
        EXPECT_EQ(typist.client.document(), c.before + people + " ");

        ASSERT_TRUE(popup.shown) << "no take-back offered";
        EXPECT_EQ(popup.shown->typed, typedPeople);
        EXPECT_EQ(popup.shown->anchor.x, caretX(c.before)) << "not under the word's first letter";
        EXPECT_EQ(popup.shown->anchor.maxX(), caretX(c.before + "𐑐"));
        popup.takeBack();
        typist.client.deliver();
        EXPECT_EQ(typist.client.document(), c.before + typedPeople + " ");
    }
}

TEST_F(TypingIntoToolkits, BackspaceTakesBackTheSpaceThenTheCorrection) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::clearTypingMemories();
        Typist typist(*this, c);
        type(typist, typedPeople);
        press(typist, spaceKey);
        press(typist, deleteKey);
        EXPECT_EQ(typist.client.document(), c.before + people);
        press(typist, deleteKey);
        EXPECT_EQ(typist.client.document(), c.before + typedPeople);
    }
}

TEST_F(TypingIntoToolkits, APauseAfterAnUnknownWordOffersSpellingsThatReplaceIt) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::clearTypingMemories();
        popup.clear();
        Typist typist(*this, c);
        type(typist, typedAbout);
        queue.advance(1);
        ASSERT_TRUE(popup.shown && popup.shown->spellings.size() >= 2) << "no spellings offered";
        const AutocompleteSuggestion spelling = popup.shown->spellings[1];
        ASSERT_EQ(spelling.text(), about);
        // The last letter's place, ending at the caret.
        EXPECT_EQ(popup.shown->anchor.x, caretX(c.before + "𐑩𐑚𐑭𐑫"));
        EXPECT_EQ(popup.shown->anchor.maxX(), caretX(c.before + typedAbout));
        popup.choose(spelling);
        typist.client.deliver();
        EXPECT_EQ(typist.client.document(), c.before + about + " ");
    }
}

TEST_F(TypingIntoToolkits, ATypedPairBecomesItsCompoundLetter) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Typist typist(*this, c);
        type(typist, ado + roar);
        EXPECT_EQ(typist.client.document(), c.before + are);
        press(typist, spaceKey);
        type(typist, ado + roar);
        EXPECT_EQ(typist.client.document(), c.before + are + " " + are);
    }
}

}  // namespace
}  // namespace velk
