#include "Windows/WindowPages.hpp"
#include "support/OffscreenApplication.hpp"

#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velk {
namespace {

using Tab = WindowPages::Tab;
using Journal = std::vector<std::string>;

std::string name(std::optional<Tab> tab) { return tab ? std::string(WindowPages::rawValue(*tab)) : "none"; }

// A panel that notes every call, and runs the restyling and the registered keys when asked, as the utility
// panel does.
class JournalPanel final : public WindowPages::Panel {
public:
    explicit JournalPanel(Journal& journal) : journal_(journal) {}

    void commitEditing() override { journal_.push_back("commit"); }
    void place(const WindowPage& page, const std::function<void()>& restyling) override {
        journal_.push_back("place " + page.title);
        restyling();
    }
    void open() override { journal_.push_back("open"); }
    void selectTab(std::optional<Tab> tab) override { journal_.push_back("select " + name(tab)); }
    void showBackBar(Tab parent, const WindowPage& page, std::function<void()> goBack) override {
        journal_.push_back("back bar to " + name(parent) + " beside " + page.title);
        back = std::move(goBack);
    }
    void showTabBar() override { journal_.push_back("tab bar"); }
    void setCommandKey(const std::string& key, std::function<void()> action) override { keys[key] = std::move(action); }
    void removeCommandKey(const std::string& key) override { keys.erase(key); }

    void press(const std::string& key) {
        ASSERT_TRUE(keys.contains(key)) << "Ctrl+" << key;
        keys.at(key)();
    }

    std::map<std::string, std::function<void()>> keys;
    std::function<void()> back;

private:
    Journal& journal_;
};

// The window's pages as start-up sets them up: one page per tab and the editor under Layouts.
struct Rig {
    QApplication& application = testing::offscreenApplication();
    Rig() {
        settings = page("Settings");
        layouts = page("Layouts");
        about = page("About");
        editor = page("Edit Layout", [] { return std::make_unique<QWidget>(); });
        pages.tabs = {{Tab::settings, [this] { pages.show(settings, Tab::settings); }},
                      {Tab::layouts, [this] { pages.show(layouts, Tab::layouts); }},
                      {Tab::about, [this] { pages.show(about, Tab::about); }}};
    }

    WindowPage page(const std::string& title, WindowPage::Heading heading = {}) {
        WindowPage made = WindowPage::of(title, std::make_unique<QWidget>(), std::nullopt, std::move(heading));
        made.onLeave = [this, title] { journal.push_back("leave " + title); };
        return made;
    }

    // The journal from here on.
    Journal take() { return std::exchange(journal, {}); }

    Journal journal;
    JournalPanel panel{journal};
    WindowPages pages{panel};
    WindowPage settings, layouts, about, editor;
};

TEST(WindowPages, TurnsToAnotherPageOnlyOnceAndRunsTheLeaveActionOfThePageItLeaves) {
    Rig rig;
    rig.pages.open(Tab::settings);
    EXPECT_EQ(rig.take(), (Journal{"commit", "place Settings", "tab bar", "select Settings", "open"}));

    // The page already in the panel keeps its state: nothing is placed or left.
    rig.pages.open(Tab::settings);
    EXPECT_EQ(rig.take(), (Journal{"select Settings", "open"}));

    rig.pages.open(Tab::about);
    EXPECT_EQ(rig.take(), (Journal{"commit", "leave Settings", "place About", "tab bar", "select About", "open"}));
    EXPECT_TRUE(rig.pages.page()->isSamePage(rig.about));
}

TEST(WindowPages, TheTabsKeysOpenTheirTabsInTheBarsOrder) {
    Rig rig;
    for (const auto& [key, title] :
         std::vector<std::pair<std::string, std::string>>{{"1", "Settings"}, {"2", "Layouts"}, {"3", "About"}}) {
        rig.panel.press(key);
        EXPECT_EQ(rig.pages.page()->title, title) << "Ctrl+" << key;
    }
}

TEST(WindowPages, APageWithAHeadingShowsABackBarToItsTabWithItsKey) {
    Rig rig;
    rig.pages.open(Tab::layouts);
    EXPECT_FALSE(rig.panel.keys.contains("[")) << "without a back bar Ctrl+[ is no key of the window";
    rig.take();

    rig.pages.show(rig.editor, Tab::layouts);
    EXPECT_EQ(rig.take(), (Journal{"commit", "leave Layouts", "place Edit Layout",
                                   "back bar to Layouts beside Edit Layout", "select Layouts", "open"}));
    EXPECT_EQ(rig.pages.backTab(), Tab::layouts);
    EXPECT_TRUE(rig.panel.keys.contains("["));

    // The back button and Ctrl+[ both return to the tab, and the tab bar comes back.
    for (const bool byKey : {true, false}) {
        if (!byKey) {
            rig.pages.show(rig.editor, Tab::layouts);
            rig.take();
        }
        byKey ? rig.panel.press("[") : rig.panel.back();
        EXPECT_EQ(rig.take(),
                  (Journal{"commit", "leave Edit Layout", "place Layouts", "tab bar", "select Layouts", "open"}))
            << (byKey ? "Ctrl+[" : "the back button");
        EXPECT_FALSE(rig.pages.backTab());
        EXPECT_FALSE(rig.panel.keys.contains("["));
    }
}

TEST(WindowPages, AnotherTabsKeyFromTheEditorRunsTheEditorsLeaveActionOnce) {
    Rig rig;
    rig.pages.show(rig.editor, Tab::layouts);
    rig.take();
    rig.panel.press("2");
    const Journal journal = rig.take();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "leave Edit Layout"), 1);
    EXPECT_EQ(journal, (Journal{"commit", "leave Edit Layout", "place Layouts", "tab bar", "select Layouts", "open"}));
}

TEST(WindowPages, HidingThePanelLeavesThePageButKeepsItShown) {
    Rig rig;
    rig.pages.open(Tab::settings);
    rig.take();
    rig.pages.panelHidden();
    rig.pages.panelHidden();
    EXPECT_EQ(rig.take(), (Journal{"leave Settings", "leave Settings"}));

    // Reopening the same page turns to nothing, so its leave action does not run again.
    rig.pages.open(Tab::settings);
    EXPECT_EQ(rig.take(), (Journal{"select Settings", "open"}));
}

TEST(WindowPages, APageUnderNoTabSelectsNone) {
    Rig rig;
    WindowPage welcome = rig.page("Welcome");
    rig.pages.show(welcome, std::nullopt);
    EXPECT_EQ(rig.take(), (Journal{"commit", "place Welcome", "tab bar", "select none", "open"}));
}

TEST(WindowPages, TabRawValuesNameTheTabs) {
    for (const Tab tab : WindowPages::allTabs) {
        EXPECT_EQ(WindowPages::tab(WindowPages::rawValue(tab)), tab);
    }
    EXPECT_FALSE(WindowPages::tab("settings"));
    EXPECT_FALSE(WindowPages::tab(""));
}

using WindowPagesDeathTest = ::testing::Test;

TEST_F(WindowPagesDeathTest, ProgrammingErrorsStopTheProgram) {
    EXPECT_DEATH(
        {
            Rig rig;
            rig.pages.tabs.erase(Tab::about);
            rig.pages.open(Tab::about);
        },
        "no action for the tab About");
    EXPECT_DEATH(
        {
            Rig rig;
            rig.pages.show(rig.editor, std::nullopt);
        },
        "heading shown without a tab");
}

}  // namespace
}  // namespace velk
