/*
 * Checks how sharing an exported layout borrows the focus, offers a picker, hands over to a
 * service or to saving, and gives the focus back. The fake application, picker and service all
 * write to one Journal, so a test can compare the order of steps across them. Rig::start begins a
 * share; closePicker then answers with an index or with nothing, and the service callbacks report
 * its outcome. Ending a share has two stages: the focus is returned first, and the leaving is
 * complete once the application resigns or a timeout passes.
 */
#include "Platform/Desktop/ScreenPresenter.hpp"
#include "Windows/FakeActivatingApp.hpp"
#include "Windows/LayoutShare.hpp"
#include "Windows/UtilityPanelFixture.hpp"
#include "support/MainQueueDriver.hpp"
#include "support/OffscreenApplication.hpp"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::Journal;

// A picker that notes what it offers and closes when the test says.
class FakePicker final : public SharingServicePicker {
public:
    // The callback slot belongs to the Rig, so a test can still close the picker through it after
    // the share has taken ownership of the picker.
    explicit FakePicker(Journal& journal, std::function<void(std::optional<std::size_t>)>& close)
        : journal_(journal), close_(close) {}

    // Returns without calling closed, which leaves the share waiting with its picker open until
    // the test calls the stored callback.
    void show(const std::vector<Item>& items, QPoint /*at*/, QWidget& /*over*/,
              std::function<void(std::optional<std::size_t>)> closed) override {
        std::string offered = "picker:";
        for (const Item& item : items) offered += " " + item.title;
        journal_.push_back(offered);
        close_ = std::move(closed);
    }

private:
    Journal& journal_;
    std::function<void(std::optional<std::size_t>)>& close_;
};

// Members are built in the order they are declared. The share is constructed from the application,
// activation and notifications, so those come before it, and its callbacks capture this, so a Rig
// must not be moved.
struct Rig {
    QApplication& application = testing::offscreenApplication();
    // Timeouts of the activation pass when a test advances this loop, so no test has to wait for
    // them.
    testing::MainQueueDriver loop;
    Journal journal;
    testing::FakeActivatingApp app{journal};
    const NotificationCenter& notifications = NotificationCenter::defaultCenter();
    TemporaryActivation activation{app, notifications, Timer::scheduled};
    std::function<void(std::optional<std::size_t>)> closePicker;
    // The e-mail service as a test sees it: it notes the file and waits for the test's answer.
    std::function<void()> serviceShared;
    std::function<void(const std::exception&)> serviceFailed;
    // The share asks for these two flags through callbacks each time, so a test can change them in
    // the middle of a share.
    bool sheetOpen = false;
    bool serviceWindowsOpen = false;
    LayoutShare share{app,
                      activation,
                      notifications,
                      [this] { return std::make_unique<FakePicker>(journal, closePicker); },
                      {SharingService{"Email", "envelope",
                                      [this](const std::filesystem::path& file, std::function<void()> shared,
                                             std::function<void(const std::exception&)> failed) {
                                          journal.push_back("email " + file.filename().string());
                                          serviceShared = std::move(shared);
                                          serviceFailed = std::move(failed);
                                      }}},
                      [this](const QWidget&) { return sheetOpen; },
                      [this](const QWidget&) { return serviceWindowsOpen; }};
    ScreenPresenter presenter;
    UtilityPanel panel{presenter};

    Rig() {
        // Activation is granted within the request, so start() gets as far as the picker before it
        // returns. Tests that need a pending activation turn this off first.
        app.activatesAtOnce = true;
        panel.resize(300, 200);
        panel.show();
        panel.move(1200, 100);
    }

    void start() {
        // Both outcomes go into the journal, so a test sees when they ran relative to the focus
        // changes.
        share.share(
            "/run/exports/My Layout.velklayout", panel, [this] { journal.push_back("save"); },
            [this](const std::exception& error) { journal.push_back(std::string("failed: ") + error.what()); });
    }
    // The application typed into took the focus back.
    void resign() {
        // The flag changes before the notification is posted, so that observers who ask the
        // application during the post find it inactive.
        app.active = false;
        notifications.post(std::string(ActivatingApp::didResignActiveNotification));
    }
    // Hands over the entries and leaves the journal empty, so the next check covers just what
    // happened since this one.
    Journal take() { return std::exchange(journal, {}); }
};

TEST(LayoutShare, SaveToFileEndsTheShareAndSavesOnceTheFocusIsBackWithThePanelWhereItWas) {
    Rig rig;
    rig.start();
    EXPECT_EQ(rig.take(), (Journal{"allowActivation", "activate", "picker: Save to File… Email"}));
    const QPoint origin = rig.panel.pos();

    // The picker lists saving first and the services after it, so 0 means Save to File and 1 means
    // Email.
    rig.closePicker(0);
    EXPECT_EQ(rig.take(), (Journal{"returnFocus"}));
    EXPECT_FALSE(rig.share.isUnderWay());
    // The panel is moved while the focus is still on its way back. The final check expects the
    // place it had when the picker opened, not this one.
    rig.panel.move(1300, 150);
    rig.resign();
    // The save waits for the resignation and comes after activation is forbidden again. Until then
    // the share is over but nothing has been saved.
    EXPECT_EQ(rig.take(), (Journal{"forbidActivation", "save"}));
    EXPECT_TRUE(rig.panel.isVisible());
    EXPECT_EQ(rig.panel.pos(), origin);
}

TEST(LayoutShare, ClosingThePickerWithoutChoosingEndsTheShareAtOnce) {
    Rig rig;
    rig.start();
    rig.take();
    rig.closePicker(std::nullopt);
    EXPECT_FALSE(rig.share.isUnderWay());
    EXPECT_EQ(rig.take(), (Journal{"returnFocus"}));
    // No resign() call here, so the timeout alone has to finish the leaving.
    rig.loop.advance(TemporaryActivation::leavingTimeout);
    EXPECT_EQ(rig.take(), (Journal{"forbidActivation"})) << "no resignation came: the leaving ends by itself";
}

TEST(LayoutShare, GoingToAnotherAppEndsTheShareOnlyWhileNothingButThePickerIsOpen) {
    for (const bool sheetOpen : {false, true}) {
        Rig rig;
        rig.start();
        // With a sheet open, losing the focus may just mean that the sheet took it, so the share
        // has to go on.
        rig.sheetOpen = sheetOpen;
        rig.take();
        rig.resign();
        EXPECT_EQ(rig.share.isUnderWay(), sheetOpen) << (sheetOpen ? "a service's sheet is open" : "the picker alone");
    }
}

TEST(LayoutShare, HidingThePanelEndsTheShareWithoutReopeningIt) {
    Rig rig;
    rig.start();
    rig.take();
    ASSERT_TRUE(testing::openActive(rig.panel));
    rig.panel.close();
    EXPECT_FALSE(rig.share.isUnderWay());
    rig.resign();
    EXPECT_EQ(rig.take(), (Journal{"returnFocus", "removeWindows", "forbidActivation"}));
    // Gives a reopening queued on the event loop the chance to run. Without this turn the check
    // could pass too early.
    QCoreApplication::processEvents();
    EXPECT_FALSE(rig.panel.isVisible());
}

TEST(LayoutShare, AServiceEndsTheShareWhenItReportsAndItsFailureReachesTheCallerUnlessTheUserCancelled) {
    // Each case has the service answer in one way and lists what the journal holds afterwards. A
    // cancellation arrives through the failure callback too, but ends the share without a message
    // to the caller.
    struct Case {
        std::string name;
        std::function<void(Rig&)> report;
        Journal after;
    };
    const std::vector<Case> cases = {
        {"shared", [](Rig& rig) { rig.serviceShared(); }, {"returnFocus"}},
        {"failed",
         [](Rig& rig) { rig.serviceFailed(Error("The e-mail program could not be started.")); },
         {"returnFocus", "failed: The e-mail program could not be started."}},
        {"cancelled by the user", [](Rig& rig) { rig.serviceFailed(SharingService::Cancelled()); }, {"returnFocus"}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.start();
        rig.closePicker(1);
        EXPECT_EQ(rig.take(),
                  (Journal{"allowActivation", "activate", "picker: Save to File… Email", "email My Layout.velklayout"}))
            << c.name;
        EXPECT_TRUE(rig.share.isUnderWay()) << "the service has not answered yet";
        c.report(rig);
        EXPECT_EQ(rig.take(), c.after) << c.name;
        EXPECT_FALSE(rig.share.isUnderWay()) << c.name;
    }
}

TEST(LayoutShare, AWindowOfTheServiceTakingTheKeyboardMakesTheApplicationActiveAgain) {
    // The application is activated again when four things hold: a sheet is open, or windows are
    // open after a service was chosen; the window that took the keyboard is not a utility panel;
    // the application is inactive; and no activation is pending. The first two cases meet them,
    // and the others break one condition apiece.
    struct Case {
        std::string name;
        bool serviceChosen;
        bool sheetOpen;
        bool serviceWindowsOpen;
        bool panelTookIt;
        bool appStillActive;
        bool activationPending;
        bool activates;
    };
    const std::vector<Case> cases = {
        {"a sheet on the panel, the application no longer active", false, true, false, false, false, false, true},
        {"a window of the chosen service", true, false, true, false, false, false, true},
        {"another utility panel took the keyboard", false, true, false, true, false, false, false},
        {"the application is still active", false, true, false, false, true, false, false},
        {"nothing but the picker is open", false, false, false, false, false, false, false},
        {"windows on the panel before a service is chosen", false, false, true, false, false, false, false},
        {"the activation has not come yet", false, true, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        Rig rig;
        // For the pending case the request made by start() stays unanswered, and a second one must
        // not be sent on top of it.
        rig.app.activatesAtOnce = !c.activationPending;
        rig.start();
        if (c.serviceChosen) rig.closePicker(1);
        rig.sheetOpen = c.sheetOpen;
        rig.serviceWindowsOpen = c.serviceWindowsOpen;
        // Set by hand without a notification, so the share does not take it as the user going to
        // another application.
        rig.app.active = c.appStillActive;
        rig.take();
        QWidget serviceWindow;
        UtilityPanel otherPanel{rig.presenter};
        LayoutShare::announce(LayoutShare::windowDidBecomeKeyNotification,
                              c.panelTookIt ? static_cast<QWidget&>(otherPanel) : serviceWindow);
        EXPECT_EQ(rig.take(), c.activates ? Journal{"activate"} : Journal{}) << c.name;
        EXPECT_TRUE(rig.share.isUnderWay()) << c.name;
    }
}

TEST(LayoutShare, ASheetEndingOnTheSharesPanelEndsTheShare) {
    for (const bool onTheSharesPanel : {true, false}) {
        Rig rig;
        rig.start();
        rig.closePicker(1);
        rig.take();
        UtilityPanel otherPanel{rig.presenter};
        // The notification carries the widget the sheet was on. The share compares it with its own
        // panel, so a sheet that ends on another panel changes nothing.
        LayoutShare::announce(LayoutShare::windowDidEndSheetNotification, onTheSharesPanel ? rig.panel : otherPanel);
        EXPECT_EQ(rig.share.isUnderWay(), !onTheSharesPanel) << onTheSharesPanel;
        EXPECT_EQ(rig.take(), onTheSharesPanel ? Journal{"returnFocus"} : Journal{}) << onTheSharesPanel;
    }
}

TEST(LayoutShare, RefusesWhatCannotBeShownWithItsSentence) {
    {
        Rig rig;
        bool updateReady = false;
        // Takes the activation before the share asks for it, as a shown update would. The share
        // has to be refused without ending that activation.
        rig.activation.begin([&](bool) { updateReady = true; });
        ASSERT_TRUE(updateReady);
        rig.take();
        rig.start();
        EXPECT_EQ(rig.take(), (Journal{"failed: Velk Keys is showing an update. Close its window first."}));
        EXPECT_TRUE(std::holds_alternative<TemporaryActivation::Active>(rig.activation.state()))
            << "the update keeps its activation";
    }
    {
        Rig rig;
        // The request is left unanswered until the activation timeout. Activation is forbidden
        // again before the failure is reported, and the share is over.
        rig.app.activatesAtOnce = false;
        rig.start();
        rig.take();
        rig.loop.advance(TemporaryActivation::activationTimeout);
        EXPECT_EQ(rig.take(), (Journal{"forbidActivation",
                                       "failed: The share window cannot be shown just now. Save the "
                                       "layout to a file and share that instead."}));
        EXPECT_FALSE(rig.share.isUnderWay());
    }
    {
        Rig rig;
        rig.start();
        rig.sheetOpen = true;
        rig.take();
        // The second start is refused with a message while the first share stays under way.
        rig.start();
        EXPECT_EQ(rig.take(), (Journal{"failed: Another layout is being shared. Finish sharing it first."}));
        EXPECT_TRUE(rig.share.isUnderWay());
    }
}

TEST(LayoutShare, EndingWithoutAShareRunsTheActionAtOnce) {
    Rig rig;
    bool ran = false;
    // With no share there is no focus to wait for, so the action runs inside the call and the
    // journal stays empty.
    rig.share.end([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(rig.take().empty());
}

}  // namespace
}  // namespace velk
