/*
 * Drives an InputController the way an input context would, with activations, key events and menu
 * items, and checks what comes out at its edges. The layouts, keystroke handling and word
 * suggestions are the real ones; the client, the viewer and the popup are recorders. A key goes in
 * through handleKey, is typed by the selected layout and lands in the client's text, while the
 * viewer hears of keys, modifiers and adopted layouts. Controllers share one
 * InputController::Shared, so a layout change or a gone context in one can be seen through the
 * others' state. Menus are judged by the list the client was sent, in order, so counting them
 * tells whether a step showed one.
 */
#include "Server/InputController.hpp"

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/CustomLayouts/CustomLayoutPreferences.hpp"
#include "Core/Settings/PreferenceDefaults.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Keyboard/KeyboardState.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Server/FakeCaretPopup.hpp"
#include "Server/FakeViewer.hpp"
#include "Server/KeystrokeHandler.hpp"
#include "Server/LayoutSelection.hpp"
#include "Server/NoUserWords.hpp"
#include "Server/WordSuggestions.hpp"
#include "support/MainQueueDriver.hpp"
#include "support/TemporaryConfigHome.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace velk {
namespace {

// Codes name physical keys, not letters: what keyA types depends on the layout in use, so tests
// ask the layout for its face instead of expecting an "a".
constexpr std::uint16_t keyA = 0;
constexpr std::uint16_t keyE = 14;

// An IBus client holding one line of text with the caret at its end.
class FakeClient final : public InputMethodClient {
public:
    [[nodiscard]] std::optional<Range> selectedRange() const override { return Range{text_.size(), 0}; }
    [[nodiscard]] std::optional<std::u16string> text(Range range) const override {
        // Positions count UTF-16 units, and a Shavian letter takes two. With three units of text,
        // {2, 2} ends past the text and gives nothing, while {3, 0} is valid and gives an empty
        // string.
        if (range.location + range.length > text_.size()) return std::nullopt;
        return text_.substr(range.location, range.length);
    }
    bool insertText(std::string_view text, std::optional<Range> replacing) override {
        const Range range = replacing.value_or(Range{text_.size(), 0});
        // Only an edit that reaches the end of the text is accepted, since the caret stays there.
        // With "ab", replacing {1, 1} works, while {0, 1} is refused and leaves the text as it
        // was.
        if (range.location + range.length != text_.size()) return false;
        text_.replace(range.location, range.length, text::utf16(text));
        return true;
    }
    [[nodiscard]] std::optional<CaretRectangle> caretRect() const override { return std::nullopt; }
    [[nodiscard]] std::optional<CaretRectangle> firstRect(Range) const override { return std::nullopt; }
    [[nodiscard]] bool isSecureInput() const override { return false; }
    void showMenu(InputMenu menu) override { menus.push_back(std::move(menu)); }

    [[nodiscard]] std::string typed() const { return text::fromUTF16(text_); }

    // Each menu shown, oldest first; none is dropped, so the size counts how often one was shown
    // and the last is the current one.
    std::vector<InputMenu> menus;

private:
    std::u16string text_;
};

using testing::FakeCaretPopup;
using testing::FakeViewer;
using testing::NoUserWords;

// Settings of the test's own with the declared defaults, corrections off.
struct TestSettings {
    TestSettings() {
        PreferenceDefaults::registerDefaults();
        defaults.registerDefaults(PreferenceDefaults::declaredDefaults());
        defaults.set("autoCorrection", false);
    }
    // Must stay declared before the defaults, whose initializer takes its path from this folder.
    // Both sit in the base class, so they exist before the library and selection of the derived
    // fixture are built.
    testing::TemporaryDirectory folder;
    UserDefaults defaults{folder.path() / "defaults.json"};
};

// One controller over the real layouts and word suggestions; the layout named by `broken` does not load.
struct ControllerFixture : TestSettings {
    explicit ControllerFixture(std::optional<LayoutChoice> broken = std::nullopt)
        : layouts(library, [this, broken](const LayoutChoice& choice) {
              // An empty `broken` equals no choice, so by default nothing throws here.
              if (choice == broken) throw std::runtime_error("broken on purpose");
              return KeystrokeHandler(choice, library);
          }) {}

    testing::MainQueueDriver queue;
    // Members are built in declaration order, whatever the constructor's list suggests: the
    // library comes before the layouts that read it, the layouts before the keyboard and
    // suggestions, and the client before its controller. Destruction runs backwards, so the
    // controller goes while everything it refers to is still alive.
    CustomLayoutLibrary library{folder.path() / "Layouts", defaults};
    LayoutSelection layouts;
    std::shared_ptr<KeyboardState> keyboard =
        std::make_shared<KeyboardState>(layouts.keystrokes().selected(), std::make_shared<NoUserWords>());
    FakeCaretPopup popup;
    WordSuggestions suggestions{layouts.keystrokes(), keyboard, popup, defaults, Timer::scheduled};
    FakeViewer viewer;
    int settingsShown = 0;
    InputController::Shared shared{.layouts = layouts,
                                   .suggestions = suggestions,
                                   .viewer = viewer,
                                   .showSettings = [this] { ++settingsShown; },
                                   .welcomeInputMethodActivated = {},
                                   .timers = Timer::scheduled};
    FakeClient client;
    InputController controller{client, shared};

    // Returns whether the controller consumed the key; false means it goes back to the client. The
    // modifiers here belong to this event alone, so a test that needs a modifier change announced
    // calls modifiers() first.
    bool key(std::uint16_t code, ModifierFlags modifiers = 0, bool isRepeat = false) {
        return controller.handleKey({.kind = InputKeyEvent::Kind::keyDown,
                                     .keyCode = code,
                                     .modifiers = modifiers,
                                     .isRepeat = isRepeat,
                                     .timestamp = queue.now()});
    }
    bool modifiers(ModifierFlags modifiers) {
        return controller.handleKey(
            {.kind = InputKeyEvent::Kind::modifiersChanged, .modifiers = modifiers, .timestamp = queue.now()});
    }
    // The menu as "key*" for a checked item, "key-" for a greyed one, "|" for a separator.
    [[nodiscard]] std::vector<std::string> lastMenu() const {
        std::vector<std::string> items;
        if (client.menus.empty()) return items;
        for (const InputMenuItem& item : client.menus.back()) {
            if (item.kind == InputMenuItem::Kind::separator) {
                items.emplace_back("|");
            } else {
                // Both marks can appear, the check first: a checked and greyed item reads "key*-".
                // Expected lists must use the same order.
                items.push_back(item.key + (item.checked ? "*" : "") + (item.sensitive ? "" : "-"));
            }
        }
        return items;
    }
    // Reads the newest menu only, so a test activates the controller first. A key that no item
    // carries gives an empty string.
    [[nodiscard]] std::string label(std::string_view key) const {
        for (const InputMenuItem& item : client.menus.back()) {
            if (item.key == key) return item.label;
        }
        return "";
    }
};

TEST(InputController, ActivationShowsTheLayoutsTheViewerSwitchAndSettingsWithTheTypedLayoutChecked) {
    ControllerFixture fixture(LayoutChoice::template_(UserSettings::KeyboardLayout::imperial));
    fixture.controller.activate();
    ASSERT_EQ(fixture.client.menus.size(), 1U) << "activation shows the menu";
    std::vector<std::string> expected;
    for (const LayoutChoice& choice : fixture.layouts.library().menuChoices()) {
        const std::string key = "layout:" + std::string(choice.layerName());
        // The check follows the layout actually in use, and the dash marks the one layout the
        // fixture made fail to load. It stays in the menu, greyed, instead of disappearing.
        expected.push_back(key + (choice == fixture.layouts.keystrokes().selected().choice() ? "*" : "") +
                           (choice.layout() == UserSettings::KeyboardLayout::imperial ? "-" : ""));
    }
    expected.insert(expected.end(), {"|", "viewer", "|", "settings"});
    EXPECT_EQ(fixture.lastMenu(), expected);
    for (const LayoutChoice& choice : fixture.layouts.library().menuChoices()) {
        EXPECT_EQ(fixture.label("layout:" + std::string(choice.layerName())), fixture.layouts.title(choice));
    }
    EXPECT_EQ(fixture.label("viewer"), "Show Keyboard Viewer");
    EXPECT_EQ(fixture.label("settings"), "Settings…");
}

TEST(InputController, EachActivationTellsTheWelcomePageAtOnceAsItsLastStep) {
    ControllerFixture fixture;
    // The number of menus shown when the welcome page heard of each activation.
    std::vector<std::size_t> heard;
    // Set after the controller was built, so the test also relies on the controller reading the
    // fixture's own Shared at activation. Recording the menu count shows the order: 0 in place of
    // 1 would mean the page was told before the menu was shown.
    fixture.shared.welcomeInputMethodActivated = [&] { heard.push_back(fixture.client.menus.size()); };
    fixture.controller.activate();
    EXPECT_EQ(heard, std::vector<std::size_t>{1}) << "told without a wait, after the menu";
    fixture.controller.deactivate();
    EXPECT_EQ(heard.size(), 1U) << "a deactivation tells nothing";
    fixture.controller.activate();
    EXPECT_EQ(heard, (std::vector<std::size_t>{1, 2}));
}

TEST(InputController, ALayoutChosenThroughItsMenuItemTypesAndIsCheckedAndTheViewerAdoptsIt) {
    ControllerFixture fixture;
    fixture.controller.activate();
    const LayoutChoice before = fixture.layouts.keystrokes().selected().choice();
    // Another layout whose A key types something else.
    std::optional<LayoutChoice> other;
    // Without a break the last differing layout wins. The selected layout cannot be picked, as its
    // face equals itself, and one that failed to load has no handler and is passed over.
    for (const LayoutChoice& choice : LayoutChoice::templates()) {
        const KeystrokeHandler* handler = fixture.layouts.handler(choice);
        if (handler && handler->face(keyA, false, 0) != fixture.layouts.keystrokes().face(keyA, false, 0)) {
            other = choice;
        }
    }
    ASSERT_TRUE(other) << "every layout types the same on A";
    const std::string key = "layout:" + std::string(other->layerName());

    // The desktop's echo of the item no longer checked changes nothing.
    fixture.controller.activateMenuItem("layout:" + std::string(before.layerName()), false);
    EXPECT_EQ(fixture.layouts.keystrokes().selected().choice(), before);

    fixture.controller.activateMenuItem(key, true);
    EXPECT_EQ(fixture.layouts.keystrokes().selected().choice(), *other);
    // Exactly one entry: neither the activation nor the ignored echo made the viewer adopt a
    // layout.
    EXPECT_EQ(fixture.viewer.adopted, std::vector<LayoutChoice>{*other});
    const std::vector<std::string> menu = fixture.lastMenu();
    // The match is on the whole string, so the item must be checked and not greyed as well.
    EXPECT_NE(std::find(menu.begin(), menu.end(), key + "*"), menu.end()) << "the chosen layout is checked";

    EXPECT_TRUE(fixture.key(keyA));
    EXPECT_EQ(fixture.client.typed(), *fixture.layouts.handler(*other)->face(keyA, false, 0));
}

TEST(InputController, TheViewerItemTogglesTheViewerAndItsTitleFollowsAndSettingsAreShown) {
    ControllerFixture fixture;
    fixture.controller.activate();
    // The state passed is false and the viewer still toggles, unlike a layout item, where false is
    // ignored.
    fixture.controller.activateMenuItem(InputController::viewerItem, false);
    EXPECT_TRUE(fixture.viewer.shown);
    EXPECT_EQ(fixture.label("viewer"), "Hide Keyboard Viewer") << "the changed menu is shown again";
    fixture.controller.activateMenuItem(InputController::viewerItem, false);
    EXPECT_FALSE(fixture.viewer.shown);
    EXPECT_EQ(fixture.label("viewer"), "Show Keyboard Viewer");

    fixture.controller.activateMenuItem(InputController::settingsItem, false);
    EXPECT_EQ(fixture.settingsShown, 1);
    // An unknown key is ignored even when passed as checked.
    fixture.controller.activateMenuItem("no such item", true);
    EXPECT_EQ(fixture.settingsShown, 1);
}

TEST(InputController, ALibraryChangeShowsTheMenuAgainAndAChangedLayoutReachesTheViewer) {
    ControllerFixture fixture;
    // Held in a named variable so that the token lives until the test ends, across all three
    // posts.
    const ObserverToken following = InputController::followCustomLayoutChanges(fixture.shared);
    fixture.controller.activate();
    const auto post = [] {
        NotificationCenter::defaultCenter().post(std::string(CustomLayoutLibrary::didChangeNotification));
    };

    post();
    // One menu from the activation and one from the post. The count is read straight after
    // posting, without running the queue, so the menu has to be shown during the post itself.
    EXPECT_EQ(fixture.client.menus.size(), 2U);
    EXPECT_TRUE(fixture.viewer.adopted.empty()) << "the typed layout did not change";

    // Another program (the settings) picked another layout.
    const LayoutChoice igc = LayoutChoice::template_(UserSettings::KeyboardLayout::igc);
    // If igc were already selected, the post below would change nothing and the adoption check
    // would prove nothing.
    ASSERT_NE(fixture.layouts.keystrokes().selected().choice(), igc);
    fixture.defaults.set(CustomLayoutPreferences::selectedKeyboardLayoutKey, std::string("igc"));
    post();
    EXPECT_EQ(fixture.viewer.adopted, std::vector<LayoutChoice>{igc});
    const std::vector<std::string> menu = fixture.lastMenu();
    EXPECT_NE(std::find(menu.begin(), menu.end(), "layout:igc*"), menu.end());

    fixture.controller.deactivate();
    post();
    // Activation, first post and second post make three; the post after the deactivation adds
    // none.
    EXPECT_EQ(fixture.client.menus.size(), 3U) << "an inactive context's menu is left alone";
}

TEST(InputController, KeysTypeThroughTheTypedLayoutAndModifierChangesReachTheClient) {
    ControllerFixture fixture;
    fixture.controller.activate();
    EXPECT_TRUE(fixture.key(keyA));
    EXPECT_EQ(fixture.client.typed(), *fixture.layouts.keystrokes().face(keyA, false, 0));
    EXPECT_FALSE(fixture.modifiers(Modifier::shift)) << "modifier changes are never consumed";
    EXPECT_EQ(fixture.viewer.heldModifiers, Modifier::shift);
    EXPECT_FALSE(fixture.key(keyA, Modifier::control)) << "a shortcut goes back to the client";
    // Two entries, because the viewer also hears of the Control key press that the client got
    // back.
    EXPECT_EQ(fixture.viewer.keysPressed, (std::vector<std::uint16_t>{keyA, keyA}));
}

// Latin typing: Caps Lock on, with Caps Lock switching to the Latin letters.
constexpr ModifierFlags latin = Modifier::capsLock;

TEST(InputController, ADeadKeyHeldDownNeitherTypesNorDropsItsAccent) {
    ControllerFixture fixture;
    fixture.controller.activate();
    fixture.modifiers(latin);
    EXPECT_TRUE(fixture.key(keyE, latin | Modifier::option));
    // Were the repeat taken as a second dead key, it would type the waiting accent. The empty text
    // after two repeats rules that out, and the "é" from the plain E shows the accent was still
    // waiting.
    EXPECT_TRUE(fixture.key(keyE, latin | Modifier::option, true)) << "the repeat is swallowed";
    EXPECT_TRUE(fixture.key(keyE, latin | Modifier::option, true));
    EXPECT_EQ(fixture.client.typed(), "");
    EXPECT_TRUE(fixture.key(keyE, latin));
    EXPECT_EQ(fixture.client.typed(), "é");
}

TEST(InputController, ShiftKeepsAWaitingAccentInLatinTypingAndLeavingLatinTypingTypesItAlone) {
    struct Case {
        const char* name;
        ModifierFlags change;
        ModifierFlags next;
        const char* typed;
    };
    // In the first row Shift leaves the accent waiting, so E composes "É". In the second, the
    // change to 0 ends Latin typing and types "´" alone; Caps Lock then returns, and E has no
    // accent left to take, giving "´e".
    for (const Case& c : {Case{"shift in Latin typing", latin | Modifier::shift, latin | Modifier::shift, "É"},
                          Case{"back to the Shavian keyboard", 0, latin, "´e"}}) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so that no text or waiting accent carries over.
        ControllerFixture fixture;
        fixture.controller.activate();
        fixture.modifiers(latin);
        fixture.key(keyE, latin | Modifier::option);
        fixture.modifiers(c.change);
        fixture.modifiers(c.next);
        fixture.key(keyE, c.next);
        EXPECT_EQ(fixture.client.typed(), c.typed);
    }
}

TEST(InputController, AGoneContextLeavesTheWordSuggestionsWithoutItsClient) {
    ControllerFixture fixture;
    {
        FakeClient client;
        // Shares the fixture's word suggestions with the first controller. Declared after its
        // client, it is destroyed first, while that client still exists.
        InputController other(client, fixture.shared);
        other.activate();
        other.handleKey({.kind = InputKeyEvent::Kind::keyDown, .keyCode = keyA});
        EXPECT_NE(fixture.suggestions.client(), nullptr);
        // Another context's deactivation after this one's activation leaves this client alone.
        fixture.controller.deactivate();
        EXPECT_NE(fixture.suggestions.client(), nullptr);
    }
    // The block's end destroyed the client too, so a pointer still kept here would dangle. The
    // earlier non-null checks show that it was the controller's end that cleared it.
    EXPECT_EQ(fixture.suggestions.client(), nullptr);
}

}  // namespace
}  // namespace velk
