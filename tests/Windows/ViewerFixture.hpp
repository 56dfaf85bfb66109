// The viewer's model and the word suggestions over one keyboard state of a built-in layout, typing into an
// in-process client, timed by a main queue the test drives.
#pragma once

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Gestures/SwipeDownShiftRelease.hpp"
#include "Core/Settings/LayoutChoice.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Keyboard/KeyboardState.hpp"
#include "Platform/Foundation/Timer.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Server/FakeCaretPopup.hpp"
#include "Server/KeystrokeHandler.hpp"
#include "Server/NoUserWords.hpp"
#include "Server/TestTextClient.hpp"
#include "Server/WordSuggestions.hpp"
#include "Windows/KeyboardViewerModel.hpp"
#include "support/MainQueueDriver.hpp"
#include "support/TemporaryDirectory.hpp"

#include <memory>
#include <optional>
#include <string>

namespace velk::testing {

struct ViewerFixture {
    explicit ViewerFixture(UserSettings::KeyboardLayout layout = UserSettings::KeyboardLayout::igc)
        : typing(LayoutChoice::template_(layout), library) {
        defaults.set("autoCorrection", false);
    }

    // One physical key as the keystroke handler performs it, which also makes the client the current one.
    void press(const KeyModel& key) {
        ClientTextContext& context = suggestions.beginKey(client, 0);
        suggestions.keyActions().handleRelease(key, SwipeDownShiftRelease::none, false, queue.now());
        context.send(false);
        suggestions.endKey();
    }

    MainQueueDriver queue;
    TemporaryDirectory folder;
    UserDefaults defaults{folder.path() / "defaults.json"};
    CustomLayoutLibrary library{folder.path() / "Layouts", defaults};
    KeystrokeHandler typing;
    std::shared_ptr<KeyboardState> state = std::make_shared<KeyboardState>(
        typing.selected(), std::make_shared<NoUserWords>(), [this] { return queue.now(); }, Timer::scheduled);
    TestTextClient client{[this] { return queue.now(); }};
    FakeCaretPopup popup;
    bool secureInput = false;
    WordSuggestions suggestions{typing,
                                state,
                                popup,
                                defaults,
                                Timer::scheduled,
                                [this] { return queue.now(); },
                                [this] { return secureInput; }};
    KeyboardViewerModel model{typing, state, Timer::scheduled, [] { return std::nullopt; },
                              [this] { return secureInput; }};
};

}  // namespace velk::testing
