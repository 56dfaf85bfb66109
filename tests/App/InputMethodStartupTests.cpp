/*
 * Constructs InputMethodStartup in the test process and checks its effects: the defaults it
 * registers, its tolerance of a missing custom layout, the notice sent when a window becomes
 * active, and the exception thrown without a daemon. The fixture first clears the settings these
 * tests depend on, since stored values outrank registered ones. Tests that need a daemon start a
 * private one before the startup object, and store their settings before it too.
 */
#include "App/InputMethodStartup.hpp"

#include "Core/CustomLayouts/CustomLayoutPreferences.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Windows/LayoutShare.hpp"
#include "support/OffscreenApplication.hpp"
#include "support/PrivateIBusDaemon.hpp"
#include "support/ProcessEventsUntil.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <QWidget>

#include <any>
#include <cstdlib>
#include <string>
#include <vector>

namespace velk {
namespace {

class InputMethodStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::offscreenApplication();
        // The suite is shared, so a layout or flag stored by one test would otherwise decide how
        // the next one starts.
        for (const char* key :
             {"doubleSpaceForPeriod", "keyboardViewerShown", CustomLayoutPreferences::selectedKeyboardLayoutKey.data(),
              CustomLayoutPreferences::selectedCustomLayoutKey.data()}) {
            defaults().removeObject(key);
        }
    }
    static UserDefaults& defaults() { return UserSettings::sharedSuite(); }
};

TEST_F(InputMethodStartupTest, TheDesktopDefaultsAreRegisteredUnderTheStoredValues) {
    testing::PrivateIBusDaemon daemon({});
    defaults().set("keyboardViewerShown", false);
    InputMethodStartup startup([] {});
    EXPECT_FALSE(defaults().boolForKey("doubleSpaceForPeriod"));
    EXPECT_FALSE(defaults().boolForKey("keyboardViewerShown")) << "the stored value wins";
    // With the stored false gone, the read falls through to the registered true, so start-up did
    // register a value beneath the stored one.
    defaults().removeObject("keyboardViewerShown");
    EXPECT_TRUE(defaults().boolForKey("keyboardViewerShown"));
}

TEST_F(InputMethodStartupTest, ASavedCustomLayoutThatIsGoneDoesNotStopStartUp) {
    testing::PrivateIBusDaemon daemon({});
    defaults().set(CustomLayoutPreferences::selectedKeyboardLayoutKey, std::string("custom"));
    defaults().set(CustomLayoutPreferences::selectedCustomLayoutKey, std::string("Gone"));
    EXPECT_NO_THROW(InputMethodStartup([] {}));
}

TEST_F(InputMethodStartupTest, AWindowThatTakesTheKeyboardIsAnnouncedForTheShare) {
    testing::PrivateIBusDaemon daemon({});
    InputMethodStartup startup([] {});
    std::vector<QWidget*> announced;
    const ObserverToken token = NotificationCenter::defaultCenter().addObserver(
        std::string(LayoutShare::windowDidBecomeKeyNotification), [&](const Notification& notice) {
            // any_cast needs the exact type: a window sent as a pointer to a subclass would throw
            // here instead of being recorded.
            announced.push_back(std::any_cast<QWidget*>(notice.userInfo.at("window")));
        });
    QWidget window;
    window.resize(200, 100);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(testing::processEventsUntil([&] { return window.isActiveWindow(); }));
    EXPECT_TRUE(testing::processEventsUntil([&] { return !announced.empty(); }));
    // Equality also fails on a second announcement of the same window.
    EXPECT_EQ(announced, std::vector<QWidget*>{&window});
}

TEST_F(InputMethodStartupTest, WithoutADaemonStartUpStopsWithTheServersName) {
    const char* earlier = std::getenv("IBUS_ADDRESS");
    // Copied because setenv may invalidate the text getenv returned; afterwards `earlier` only
    // tells whether the variable was set at all.
    const std::string restored = earlier ? earlier : "";
    setenv("IBUS_ADDRESS", "unix:path=/nonexistent/velk-ibus.sock", 1);
    try {
        InputMethodStartup startup([] {});
        ADD_FAILURE() << "start-up went on without a daemon";
    } catch (const InputMethodStartup::Stop& stop) {
        EXPECT_STREQ(stop.what(), "Could not start the input method server io.tarvo.VelkKeys");
    }
    if (earlier) {
        setenv("IBUS_ADDRESS", restored.c_str(), 1);
    } else {
        unsetenv("IBUS_ADDRESS");
    }
}

}  // namespace
}  // namespace velk
