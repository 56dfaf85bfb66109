/*
 * Checks how the width, the editing flag and the opened layout decide between a split view, the
 * list alone and the detail alone, and how wide the list column gets. Each case sets the browser's
 * size and navigation, asks LayoutChooserPanes::of for the panes and compares the result. Layouts
 * are compared by ID, and an empty optional means that no layout is shown or marked.
 */
#include "Editor/LayoutChooserPanes.hpp"

#include "Editor/LayoutBrowserFixture.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velk {
namespace {

using Kind = LayoutChooserPanes::Kind;
using ID = ShownLayout::ID;
using testing::Layout;

TEST(LayoutChooserPanes, TheWidthTheEditingAndTheOpenedLayoutDecideThePanes) {
    testing::LayoutBrowserFixture browser;
    browser.store("Work");
    browser.layouts.select(LayoutChoice::template_(Layout::velkDUVO));
    const ID work = browser.idOf("Work");
    // Nothing was stored under this name, so the ID matches no layout in the library.
    const ID gone = browser.idOf("Gone");
    const ID duvo = ID::ofTemplate(Layout::velkDUVO);
    const struct {
        const char* what;
        double width;
        bool isEditing;
        std::optional<ID> opened;
        Kind kind;
        std::optional<ID> detail;
        std::optional<ID> listShowing;
    } cases[] = {
        {"split at exactly 850", 850, true, work, Kind::split, work, work},
        {"split with nothing opened shows the layout in use", 1000, true, std::nullopt, Kind::split, duvo, duvo},
        {"split with a vanished layout shows the layout in use", 1000, false, gone, Kind::split, duvo, duvo},
        {"narrow with editing shows the list, marking nothing", 849, true, work, Kind::listAlone, std::nullopt,
         std::nullopt},
        {"narrow read-only shows the opened layout alone", 849, false, work, Kind::detailAlone, work, std::nullopt},
        {"narrow read-only with nothing opened shows the list", 600, false, std::nullopt, Kind::listAlone, std::nullopt,
         std::nullopt},
        {"narrow read-only with a vanished layout shows the list", 600, false, gone, Kind::listAlone, std::nullopt,
         std::nullopt},
    };
    // One browser serves all the cases, so each pass sets both the width and the opened layout.
    // The template selected above stays the layout in use throughout.
    for (const auto& [what, width, isEditing, opened, kind, detail, listShowing] : cases) {
        SCOPED_TRACE(what);
        browser.setSize(width);
        browser.navigation.setOpened(opened);
        const auto panes = LayoutChooserPanes::of(browser.layouts, browser.navigation, isEditing);
        EXPECT_EQ(panes.kind, kind);
        EXPECT_EQ(panes.detail ? std::optional(panes.detail->id()) : std::nullopt, detail);
        EXPECT_EQ(panes.listShowing(), listShowing);
        // Reading the panes never opens anything.
        EXPECT_EQ(browser.navigation.opened(), opened);
    }
}

TEST(LayoutChooserPanes, TheListColumnIsThreeTenthsOfTheWidthWithinItsBounds) {
    const struct {
        double width;
        double list;
    } cases[] = {{850, 268}, {893, 268}, {1000, 300}, {1133, 339.9}, {1200, 340}, {2000, 340}};
    for (const auto& [width, list] : cases) {
        // Three tenths of 893 is 267.9, which the lower bound lifts to 268; of 1200 it is 360,
        // which the upper bound cuts to 340. The tolerance allows for products such as 0.3 * 1133,
        // which binary floating point can't hold exactly.
        EXPECT_NEAR(LayoutChooserPanes::listWidthBeside(width), list, 1e-9) << width;
    }
    testing::LayoutBrowserFixture browser;
    browser.setSize(1000);
    EXPECT_DOUBLE_EQ(LayoutChooserPanes::of(browser.layouts, browser.navigation, true).listWidth, 300);
}

}  // namespace
}  // namespace velk
