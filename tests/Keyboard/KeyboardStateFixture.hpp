// A keyboard state over a built-in layout, timed by a main queue the test drives.
#pragma once

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Selection/SelectedShavianLayout.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Core/Settings/LayoutChoice.hpp"
#include "Keyboard/KeyboardState.hpp"
#include "Platform/Foundation/Timer.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "support/MainQueueDriver.hpp"
#include "support/TemporaryDirectory.hpp"

#include <memory>

namespace velk::testing {

class KeyboardStateFixture {
public:
    explicit KeyboardStateFixture(UserSettings::KeyboardLayout layout = UserSettings::KeyboardLayout::igc)
        : defaults(folder.path() / "defaults.json"),
          library(folder.path() / "Layouts", defaults),
          state(
              selected(layout), [this] { return queue.now(); }, Timer::scheduled) {}

    [[nodiscard]] SelectedShavianLayout selected(UserSettings::KeyboardLayout layout) const {
        return SelectedShavianLayout::load(LayoutChoice::template_(layout), nullptr, library,
                                           std::make_shared<SilentLogger>());
    }

    MainQueueDriver queue;
    TemporaryDirectory folder;
    UserDefaults defaults;
    CustomLayoutLibrary library;
    KeyboardState state;
};

}  // namespace velk::testing
