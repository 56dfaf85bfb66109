#include "Platform/Desktop/ScreenPresenter.hpp"
#include "Windows/UtilityPanelFixture.hpp"
#include "Windows/VelkKeysWindow.hpp"
#include "support/OffscreenApplication.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

namespace velk {
namespace {

using Tab = VelkKeysWindow::Tab;
using testing::HideNotices;
using testing::SizedPage;

// The window with a page per tab and the editor under Layouts, each noting when it is left.
struct Rig {
    QApplication& application = testing::offscreenApplication();
    Rig() {
        settings = page("Settings");
        layouts = page("Layouts");
        about = page("About");
        editor = page("Edit Layout", [] { return std::make_unique<QLabel>("Heading"); });
        window.setTabs({{Tab::settings, [this] { window.show(settings, Tab::settings); }},
                        {Tab::layouts, [this] { window.show(layouts, Tab::layouts); }},
                        {Tab::about, [this] { window.show(about, Tab::about); }}});
    }

    WindowPage page(const std::string& title, WindowPage::Heading heading = {}) {
        WindowPage made =
            WindowPage::of(title, std::make_unique<SizedPage>(QSize(500, 300)), std::nullopt, std::move(heading));
        made.onLeave = [this, title] { left.push_back(title); };
        return made;
    }
    [[nodiscard]] QWidget* tabBar() const { return window.panel().findChild<QWidget*>("VelkKeysWindow"); }
    [[nodiscard]] QAbstractButton* backButton() const {
        return window.panel().findChild<QAbstractButton*>("windowBack");
    }
    void press(Qt::Key key) {
        QTest::keyClick(&window.panel(), key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }

    ScreenPresenter presenter;
    VelkKeysWindow window{presenter};
    WindowPage settings, layouts, about, editor;
    std::vector<std::string> left;
};

TEST(VelkKeysWindow, CtrlWithATabsNumberFromTheEditorRunsItsLeaveActionOnceAndBringsTheTabBarBack) {
    Rig rig;
    rig.window.show(rig.editor, Tab::layouts);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.window.panel()));
    EXPECT_FALSE(rig.tabBar()->isVisible());
    ASSERT_NE(rig.backButton(), nullptr);
    EXPECT_EQ(rig.backButton()->accessibleName(), "Back to Layouts");

    rig.press(Qt::Key_2);
    EXPECT_EQ(rig.left, (std::vector<std::string>{"Edit Layout"}));
    EXPECT_TRUE(rig.window.isShowing(rig.layouts));
    EXPECT_TRUE(rig.tabBar()->isVisible());
    EXPECT_EQ(rig.window.selectedTab(), Tab::layouts);
    EXPECT_EQ(rig.window.panel().windowTitle(), "Layouts");
}

TEST(VelkKeysWindow, TheBackButtonAndCtrlBracketReturnToTheTabAndCtrlBracketIsNoKeyWithoutTheBackBar) {
    for (const bool byKey : {true, false}) {
        Rig rig;
        rig.window.show(rig.editor, Tab::layouts);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.window.panel()));
        if (byKey) {
            rig.press(Qt::Key_BracketLeft);
        } else {
            rig.backButton()->click();
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(rig.window.isShowing(rig.layouts)) << (byKey ? "Ctrl+[" : "the back button");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(rig.backButton(), nullptr) << "the back bar is gone once control is back in the loop";
        EXPECT_FALSE(rig.window.panel().hasCommandKey("["));

        rig.left.clear();
        rig.press(Qt::Key_BracketLeft);
        EXPECT_TRUE(rig.left.empty());
        EXPECT_TRUE(rig.window.isShowing(rig.layouts));
    }
}

TEST(VelkKeysWindow, TheBackBarIsExactlyAsTallAsTheTabBar) {
    Rig rig;
    rig.window.show(rig.layouts, Tab::layouts);
    const int bars = rig.window.panel().barsHeight();
    const QSize client = rig.window.panel().size();
    rig.window.show(rig.editor, Tab::layouts);
    ASSERT_NE(rig.backButton(), nullptr);
    EXPECT_EQ(rig.backButton()->parentWidget()->height(), rig.tabBar()->sizeHint().height());
    EXPECT_EQ(rig.window.panel().barsHeight(), bars);
    testing::waitForMoves();
    EXPECT_EQ(rig.window.panel().size(), client) << "pages of one size under bars of one height";
}

TEST(VelkKeysWindow, HidingThePanelRunsTheShownPagesLeaveActionOncePerHide) {
    Rig rig;
    HideNotices notices(rig.window.panel());
    rig.window.open(Tab::settings);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.window.panel()));
    rig.press(Qt::Key_W);
    EXPECT_EQ(notices.count, 1);
    EXPECT_EQ(rig.left, (std::vector<std::string>{"Settings"}));

    rig.window.open(Tab::settings);
    EXPECT_EQ(rig.left.size(), 1U) << "reopening the same page does not leave it again";
    EXPECT_TRUE(rig.window.isShowing(rig.settings));
    rig.window.panel().close();
    EXPECT_EQ(rig.left, (std::vector<std::string>{"Settings", "Settings"}));
}

TEST(VelkKeysWindow, AClickOnATabOpensItsPage) {
    Rig rig;
    rig.window.open(Tab::settings);
    auto* about = rig.tabBar()->findChild<QToolButton*>("About");
    ASSERT_NE(about, nullptr);
    about->click();
    EXPECT_TRUE(rig.window.isShowing(rig.about));
    EXPECT_EQ(rig.window.selectedTab(), Tab::about);

    // A click on the tab already shown keeps it selected.
    about->click();
    EXPECT_EQ(rig.window.selectedTab(), Tab::about);
    EXPECT_EQ(rig.left, (std::vector<std::string>{"Settings"}));
}

}  // namespace
}  // namespace velk
