#include "EditorViews/EditorViewsFixture.hpp"
#include "Windows/LayoutWindowsFixture.hpp"
#include "Windows/UtilityPanelFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velk {
namespace {

using Tab = VelkKeysWindow::Tab;

// The utility window on each tab and on the editor page, in the light and the dark scheme, saved as
// rendered/utility-window-<page>-<scheme>.png for a person to look at.
TEST(UtilityWindowImages, EachTabAndTheEditorPage) {
    testing::LayoutWindows rig;
    rig.browser.store("Work", testing::Layout::imperial, "For the office");
    rig.library.navigation().open("Work", rig.browser.layouts);
    struct Shot {
        std::string name;
        std::function<void()> show;
    };
    const std::vector<Shot> shots = {
        {"settings", [&] { rig.window.open(Tab::settings); }},
        {"layouts", [&] { rig.window.open(Tab::layouts); }},
        {"about", [&] { rig.window.open(Tab::about); }},
        {"editor", [&] { rig.editor.edit("Work"); }},
    };
    std::filesystem::create_directories("rendered");
    UtilityPanel& panel = rig.window.panel();
    for (const bool dark : {false, true}) {
        panel.setPalette(testing::editorPalette(dark));
        for (const Shot& shot : shots) {
            shot.show();
            const std::string file = "rendered/utility-window-" + shot.name + (dark ? "-dark.png" : "-light.png");
            ASSERT_TRUE(testing::saveShown(panel, file)) << file;
        }
    }
}

}  // namespace
}  // namespace velk
