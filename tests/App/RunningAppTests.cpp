/*
 * Checks how RunningApp follows the focus of other applications, reports activations and removes
 * the windows of a panel. The fixture's tests drive a fake window manager that moves the focus and
 * holds the requests to hand it back, which reach RunningApp through a WindowFocus. The plain
 * tests pass a null WindowFocus and look at notifications or at Qt's own widgets. The offscreen
 * application comes first in each, since widgets and qGuiApp depend on it.
 */
#include "App/RunningApp.hpp"
#include "support/FakeWindowManager.hpp"
#include "support/OffscreenApplication.hpp"
#include "support/ProcessEventsUntil.hpp"
#include "support/VirtualDisplay.hpp"

#include <gtest/gtest.h>
#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::FakeWindowManager;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

using testing::processEventsUntil;

// The application's notifications, as they are posted.
struct Posted {
    // The callbacks hold this, so a Posted must stay where it was made. Both notifications go into
    // one list, which keeps their order.
    explicit Posted(const NotificationCenter& center) {
        for (std::string_view name :
             {ActivatingApp::didBecomeActiveNotification, ActivatingApp::didResignActiveNotification}) {
            tokens.push_back(
                center.addObserver(std::string(name), [this](const Notification& n) { names.push_back(n.name); }));
        }
    }
    std::vector<std::string> names;
    // Declared after names, so the tokens are destroyed before the list the callbacks write to.
    std::vector<ObserverToken> tokens;
};

// Qt runs offscreen; the focus of the other applications is read from a display of the test's own.
class RunningAppOnX11 : public ::testing::Test {
protected:
    void SetUp() override { testing::offscreenApplication(); }
    testing::VirtualDisplay display;
    // Needs the display's name, so display has to be declared above it.
    FakeWindowManager manager{display.name()};
    NotificationCenter notifications;

    std::unique_ptr<RunningApp> makeApp() {
        return std::make_unique<RunningApp>(notifications, WindowFocus::connect(display.name().c_str()));
    }
};

TEST_F(RunningAppOnX11, RemembersTheLastFocusedWindowOfAnotherApplication) {
    const std::uint32_t editor = manager.makeWindow();
    const std::uint32_t browser = manager.makeWindow();
    manager.focus(editor);
    const auto app = makeApp();
    // No events have been processed yet, so the window must have been read during construction.
    EXPECT_EQ(app->focusedApp, editor) << "at start";

    manager.focus(browser);
    EXPECT_TRUE(processEventsUntil([&] { return app->focusedApp == browser; })) << "when the focus moves";

    manager.focus(0);
    // No change is expected, so there is no condition to wait for; pending events get at most 50
    // ms.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(app->allowActivation());
    EXPECT_EQ(app->focusedApp, browser) << "no focused window leaves the last one";
}

TEST_F(RunningAppOnX11, HandsTheFocusBackOnlyToAWindowThatStillExists) {
    const std::uint32_t editor = manager.makeWindow();
    manager.focus(editor);
    const auto app = makeApp();
    app->returnFocus();
    const std::optional<FakeWindowManager::FocusRequest> request = manager.nextFocusRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->window, editor);

    manager.destroyWindow(editor);
    // The app still remembers the destroyed window, and must neither request it nor print an
    // error.
    CaptureStderr();
    app->returnFocus();
    EXPECT_EQ(manager.nextFocusRequest(), std::nullopt) << "the application typed into has quit";
    EXPECT_EQ(GetCapturedStderr(), "");
}

TEST(RunningApp, WithoutAWindowSystemThatTellsNothingIsKnownAndNothingIsAsked) {
    testing::offscreenApplication();
    NotificationCenter notifications;
    RunningApp app(notifications, nullptr);
    EXPECT_EQ(app.focusedApp, std::nullopt);
    EXPECT_TRUE(app.allowActivation());
    // These two calls have no result to compare; they pass by returning.
    app.returnFocus();
    app.forbidActivation();
}

TEST(RunningApp, ReportsAnActivationItWasAskedForAndEveryResignation) {
    testing::offscreenApplication();
    NotificationCenter notifications;
    Posted posted(notifications);
    RunningApp app(notifications, nullptr);
    const std::string became(ActivatingApp::didBecomeActiveNotification);
    const std::string resigned(ActivatingApp::didResignActiveNotification);
    // The offscreen platform never makes the application inactive, so the changes come as Qt sends them.
    const auto change = [](Qt::ApplicationState state) { emit qGuiApp->applicationStateChanged(state); };
    // Puts the app in a known inactive state; whatever this posts is dropped.
    change(Qt::ApplicationInactive);
    posted.names.clear();

    struct Step {
        std::string name;
        std::function<void()> act;
        std::vector<std::string> posted;
    };
    // The steps share one app, so their order matters. Active posts became only after activate(),
    // as in the third step; the first step's Active posts nothing, yet the Inactive after it still
    // posts resigned.
    const std::vector<Step> steps = {
        {"the user focuses a window of ours (the settings): no activation to hand back",
         [&] { change(Qt::ApplicationActive); },
         {}},
        {"the focus goes elsewhere", [&] { change(Qt::ApplicationInactive); }, {resigned}},
        {"asked for, then active",
         [&] {
             app.activate();
             change(Qt::ApplicationActive);
         },
         {became}},
        {"no change, no news", [&] { change(Qt::ApplicationActive); }, {}},
        {"handed back", [&] { change(Qt::ApplicationInactive); }, {resigned}},
        {"forbidden again, then the user comes back",
         [&] {
             app.forbidActivation();
             change(Qt::ApplicationActive);
         },
         {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        posted.names.clear();
        step.act();
        // Compares the whole list, so an extra or repeated notification fails too.
        EXPECT_EQ(posted.names, step.posted);
    }
}

TEST(RunningApp, ActivatesItsForemostWindowThatTakesTheFocus) {
    testing::offscreenApplication();
    NotificationCenter notifications;
    RunningApp app(notifications, nullptr);
    QWidget viewer;
    // Set before show(), because changing the flags of a shown widget hides it. The viewer is
    // shown after settings, yet must be passed over.
    viewer.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    QWidget settings;
    settings.show();
    viewer.show();
    QWidget elsewhere;
    elsewhere.show();
    // Takes the activation from settings first, so that the app has to win it back.
    elsewhere.activateWindow();
    ASSERT_TRUE(processEventsUntil([&] { return elsewhere.isActiveWindow(); }));
    elsewhere.hide();

    app.activate();
    EXPECT_TRUE(processEventsUntil([&] { return settings.isActiveWindow(); }));
    EXPECT_TRUE(app.isActive());
}

TEST(RunningApp, RemovesTheSheetAndTheWindowsAttachedToAPanel) {
    testing::offscreenApplication();
    NotificationCenter notifications;
    RunningApp app(notifications, nullptr);
    QWidget panel;
    panel.show();
    auto* sheet = new QDialog(&panel);
    sheet->setWindowModality(Qt::WindowModal);
    bool sheetEnded = false;
    // QDialog emits rejected from reject(), not from a plain hide(), so this tells an ended sheet
    // from a hidden one.
    QObject::connect(sheet, &QDialog::rejected, [&] { sheetEnded = true; });
    sheet->show();
    // Qt::Tool makes this a window of its own in spite of its parent.
    auto* child = new QWidget(&panel, Qt::Tool);
    child->show();
    auto* inside = new QWidget(&panel);  // part of the panel, not a window on it
    inside->show();

    app.removeWindows(panel);
    EXPECT_TRUE(sheetEnded);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_FALSE(child->isVisible());
    // A child is visible only while its parents are, so this also shows that the panel stayed
    // open.
    EXPECT_TRUE(inside->isVisible());
}

}  // namespace
}  // namespace velk
