#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/SymbolRow.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Windows/LayoutWindowsFixture.hpp"
#include "Windows/PageContent.hpp"
#include "Windows/UtilityPanelFixture.hpp"
#include "Windows/WelcomeView.hpp"
#include "Windows/WelcomeWindow.hpp"
#include "support/MainQueueDriver.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using Tab = VelkKeysWindow::Tab;

// The utility window as start-up builds it, with the welcome page over defaults of the test's own and
// one-shot timers on the test's clock, each noted as it is made.
struct WelcomeRig {
    testing::MainQueueDriver loop;
    testing::LayoutWindows windows;
    testing::TemporaryDirectory folder;
    UserDefaults defaults{folder.path() / "defaults.json"};
    bool selected = true;
    bool secureInput = false;
    std::vector<std::string> timers;
    std::unique_ptr<WelcomeWindow> welcome = std::make_unique<WelcomeWindow>(
        VersionRecord{"1.2", defaults}, windows.window, [this] { return selected; },
        [this](double interval, bool repeats, std::function<void()> fire) {
            timers.push_back(std::to_string(interval).substr(0, 4) + (repeats ? " repeating" : ""));
            return Timer::scheduled(interval, repeats, std::move(fire));
        },
        [this] { return secureInput; });

    [[nodiscard]] std::optional<std::string> recorded() const { return defaults.string("RecordedVersion"); }
    [[nodiscard]] bool showsWelcome() const { return windows.window.isShowing(welcome->page()); }
    // An activation and the wait after it.
    void activate() {
        welcome->inputMethodActivated();
        loop.advance(WelcomeWindow::firstRunDelay);
        testing::LayoutWindows::settle();
    }
};

TEST(WelcomeWindow, TheFirstActivationOpensThePageUnderNoTabAQuarterSecondLaterAndRecordsTheVersion) {
    WelcomeRig rig;
    rig.welcome->inputMethodActivated();
    EXPECT_EQ(rig.timers, std::vector<std::string>{"0.25"});
    rig.loop.advance(0.2);
    EXPECT_FALSE(rig.windows.window.panel().isVisible()) << "opened before the wait";
    EXPECT_FALSE(rig.recorded());
    rig.loop.advance(0.05);
    EXPECT_TRUE(rig.showsWelcome());
    EXPECT_EQ(rig.windows.window.panel().windowTitle(), "Velk Keys");
    EXPECT_EQ(rig.windows.window.selectedTab(), std::nullopt);
    EXPECT_EQ(rig.recorded(), "1.2");
}

// Each case activates once under its conditions and then, with the utility window closed and nothing in
// the way, once more.
TEST(WelcomeWindow, ThePageWaitsForAnActivationWhenTheUserIsNotBusyElsewhere) {
    struct Case {
        const char* name;
        std::optional<std::string> recordedBefore;
        bool settingsOnScreen;
        bool secureInput;
        bool selectedWhenDue;
        // What the first activation does, and whether the next one shows the page.
        std::vector<std::string> firstTimers;
        bool firstShows;
        bool nextShows;
    };
    const Case cases[] = {
        {"nothing in the way", std::nullopt, false, false, true, {"0.25"}, true, false},
        {"the Settings page on screen", std::nullopt, true, false, true, {"0.25"}, false, true},
        {"a password field has the keyboard", std::nullopt, false, true, true, {"0.25"}, false, true},
        {"another input source selected by then", std::nullopt, false, false, false, {"0.25"}, false, true},
        {"another version recorded", "0.9", false, false, true, {}, false, false},
        {"this version recorded", "1.2", false, false, true, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WelcomeRig rig;
        if (c.recordedBefore) rig.defaults.set("RecordedVersion", *c.recordedBefore);
        if (c.settingsOnScreen) rig.windows.window.open(Tab::settings);
        rig.secureInput = c.secureInput;
        rig.welcome->inputMethodActivated();
        rig.selected = c.selectedWhenDue;
        EXPECT_EQ(rig.timers, c.firstTimers);
        rig.loop.advance(WelcomeWindow::firstRunDelay);
        testing::LayoutWindows::settle();
        EXPECT_EQ(rig.showsWelcome(), c.firstShows);
        EXPECT_EQ(rig.recorded(), c.firstShows ? std::optional<std::string>("1.2") : c.recordedBefore);
        if (c.settingsOnScreen) {
            EXPECT_TRUE(rig.windows.window.isShowing(rig.windows.settings)) << "the welcome page took its place";
        }

        if (!c.firstShows) {
            rig.windows.window.panel().close();
            rig.selected = true;
            rig.secureInput = false;
            rig.activate();
            EXPECT_EQ(rig.showsWelcome(), c.nextShows);
            EXPECT_EQ(rig.recorded(), c.nextShows ? std::optional<std::string>("1.2") : c.recordedBefore);
        }
    }
}

TEST(WelcomeWindow, AnActivationAfterThePageShowedAndACheckDueAfterTheWindowWentDoNothing) {
    WelcomeRig rig;
    rig.activate();
    ASSERT_TRUE(rig.showsWelcome());
    rig.windows.window.panel().close();
    rig.timers.clear();
    rig.activate();
    EXPECT_TRUE(rig.timers.empty());
    EXPECT_FALSE(rig.windows.window.panel().isVisible()) << "the page opened by itself again";

    WelcomeRig gone;
    gone.welcome->inputMethodActivated();
    gone.welcome.reset();
    gone.loop.advance(WelcomeWindow::firstRunDelay);
    EXPECT_FALSE(gone.windows.window.panel().isVisible());
    EXPECT_FALSE(gone.recorded());
}

TEST(WelcomeView, ChooseLayoutOpensTheLayoutsTabAndSelectsItsItem) {
    WelcomeRig rig;
    rig.activate();
    ASSERT_TRUE(rig.showsWelcome());
    auto* choose = rig.welcome->page().content->page().findChild<QPushButton*>("chooseLayout");
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->text(), "Choose Layout");
    EXPECT_EQ(choose->accessibleName(), "chooseLayout");
    QTest::mouseClick(choose, Qt::LeftButton);
    testing::LayoutWindows::settle();
    EXPECT_TRUE(rig.windows.window.isShowing(rig.windows.library.page()));
    EXPECT_EQ(rig.windows.window.selectedTab(), Tab::layouts);
}

TEST(WelcomeView, ShowsTheTitleAndTheFourPointsInOrder) {
    testing::offscreenApplication();
    WelcomeView view([] {});
    std::vector<std::string> points;
    for (const SymbolRow* row : view.findChildren<SymbolRow*>()) {
        points.push_back(row->title()->text().toStdString() + ": " + row->detail()->text().toStdString());
    }
    EXPECT_EQ(points, (std::vector<std::string>{
                          "Type Shavian: Pick one of the five layouts, or design your own.",
                          "See the keys: Choose Show Keyboard Viewer in the input menu.",
                          "Fix typos as you go: Turn on Auto-Correction in Settings.",
                          "Type Latin too: Caps Lock switches to Latin and back.",
                      }));
    EXPECT_EQ(view.findChild<QLabel*>()->text(), "Welcome to Velk Keys");
}

// The welcome page in the utility window, in the light and the dark scheme, saved as
// rendered/welcome-page-<scheme>.png for a person to look at.
TEST(WelcomeWindow, Images) {
    WelcomeRig rig;
    rig.activate();
    ASSERT_TRUE(rig.showsWelcome());
    std::filesystem::create_directories("rendered");
    UtilityPanel& panel = rig.windows.window.panel();
    for (const bool dark : {false, true}) {
        panel.setPalette(testing::editorPalette(dark));
        const std::string file = std::string("rendered/welcome-page-") + (dark ? "dark.png" : "light.png");
        ASSERT_TRUE(testing::saveShown(panel, file)) << file;
    }
}

}  // namespace
}  // namespace velk
