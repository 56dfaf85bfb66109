/*
 * Tests the settings page inside the real utility window, with a real viewer behind it whose panel
 * merely counts how often it is brought forward. SettingsRig wires these together: clicks and keys
 * go to the page's controls, and the tests read the outcome from the stored settings, the viewer
 * and the suggestions. Changes also run the other way, from a model, the suggestions or the viewer
 * into the form, which catches up once events are processed. Several tests depend on that delay,
 * so where settle() is called matters.
 */
#include "Windows/SettingsWindow.hpp"

#include "EditorViews/EditorViewsFixture.hpp"
#include "Platform/Desktop/ScreenPresenter.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Windows/OnScreenKeyboardViewer.hpp"
#include "Windows/PageContent.hpp"
#include "Windows/PlaceholderPage.hpp"
#include "Windows/SettingsView.hpp"
#include "Windows/UtilityPanelFixture.hpp"
#include "Windows/VelkKeysWindow.hpp"
#include "Windows/ViewerFixture.hpp"
#include "support/GeneratedData.hpp"
#include "support/OffscreenApplication.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velk {
namespace {

using Tab = VelkKeysWindow::Tab;
using testing::ViewerFixture;

// The first text belongs to the picker and the others to check boxes. The same strings serve as
// expected labels, as object names for finding the controls and as expected accessible names, in
// the order of the rows.
const std::vector<std::string> rowTexts = {
    "Dictionary Variant",        "Auto-form fractions", "Add period with double-space",
    "Caps Lock switches to ABC", "Auto-Correction",     "Backspace undoes correction [experimental]",
    "Show keyboard viewer"};

// The viewer's panel as far as the viewer asks it.
class NotedPanel final : public OnScreenKeyboardViewer::Panel {
public:
    explicit NotedPanel(int& broughtToFront) : broughtToFront_(broughtToFront) {}
    [[nodiscard]] bool isVisible() const override { return isVisible_; }
    void orderFront() override {
        // Counts each call, also when the panel is already visible, so a needless orderFront would
        // show in the number.
        ++broughtToFront_;
        isVisible_ = true;
    }
    void orderOut() override { isVisible_ = false; }
    void refit() override {}

private:
    int& broughtToFront_;
    // Kept in the panel itself, so a newly made one starts hidden.
    bool isVisible_ = false;
};

// The settings page in the utility window, over a viewer that starts shown or hidden and its word
// suggestions typing into an in-process client.
struct SettingsRig {
    explicit SettingsRig(bool viewerShown) {
        // Has to be stored before the viewer is built, so that the viewer starts from it.
        fixture.defaults.set("keyboardViewerShown", viewerShown);
        // The input source is ours throughout and no modifier is held, which leaves the setting as
        // the one thing that changes whether the viewer is on screen.
        viewer.emplace(
            fixture.model, fixture.suggestions, fixture.defaults,
            [this](OnScreenKeyboardViewer&) { return std::make_unique<NotedPanel>(broughtToFront); },
            [] { return true; }, Timer::scheduled, [] { return ModifierFlags{0}; });
        // Built after the viewer, since it is handed a reference to the viewer inside the
        // optional.
        settings.emplace(*viewer, window);
        // The lambdas run when a tab is opened and reach the rig through this, so the rig must not
        // be moved.
        window.setTabs({{Tab::settings, [this] { settings->open(); }},
                        {Tab::layouts, [this] { window.show(layouts, Tab::layouts); }},
                        {Tab::about, [this] { window.show(about, Tab::about); }}});
    }

    [[nodiscard]] QWidget& view() const { return settings->page().content->page(); }
    // Finds the check box by object name, which equals the row's text. A missing one throws with
    // that text, so the test fails with a message and not on a null pointer.
    [[nodiscard]] QCheckBox& toggle(const std::string& text) const {
        auto* box = view().findChild<QCheckBox*>(QString::fromStdString(text));
        if (box == nullptr) throw std::runtime_error("no toggle " + text);
        return *box;
    }
    [[nodiscard]] QComboBox& picker() const {
        auto* picker = view().findChild<QComboBox*>("Dictionary Variant");
        if (picker == nullptr) throw std::runtime_error("no picker");
        return *picker;
    }
    // As the user does from the keyboard: the arrow keys move the picker's choice.
    void choose(UserSettings::Dictionary dictionary) const {
        // The list has British above American, so Up reaches British and Down reaches American.
        // Asking for the entry already chosen moves nothing and so changes nothing.
        const bool isBritish = dictionary == UserSettings::Dictionary::shavianBritish;
        QTest::keyClick(&picker(), isBritish ? Qt::Key_Up : Qt::Key_Down);
    }
    // Makes the fixture's client the suggestions' client, with the re-reads after its key done.
    void typeInto(const std::string& text) {
        // The text is in place before the key begins, so what the suggestions read during and
        // after the key is the new text.
        fixture.client.setText(text);
        fixture.suggestions.beginKey(fixture.client, 0).send(false);
        fixture.suggestions.endKey();
        // Runs the delayed re-reads now; left waiting, they would later be mistaken for reads
        // caused by a change of dictionary.
        fixture.queue.advance(1);
    }
    // Handling one event may post another, so a single turn might leave the form half updated;
    // three turns let such follow-ups through.
    static void settle() {
        for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    }

    // Stands first because the application has to exist before the window and the pages, which are
    // widgets, are constructed.
    QApplication& application = testing::offscreenApplication();
    ViewerFixture fixture;
    int broughtToFront = 0;
    std::optional<OnScreenKeyboardViewer> viewer;
    ScreenPresenter presenter;
    VelkKeysWindow window{presenter};
    WindowPage layouts = placeholderPage("Layouts");
    WindowPage about = placeholderPage("About");
    // Declared after the viewer and the window it refers to, and therefore destroyed before them.
    std::optional<SettingsWindow> settings;
};

class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        VELK_REQUIRE_GENERATED_DATA(Bundle::main().url("igc-mapping", "json"), "the built-in layouts");
        // These settings are reached through static calls and outlast a rig, so each test starts
        // from the same values. Auto-Correction is absent because it is stored in the fixture's
        // own defaults, which are new with each rig.
        UserSettings::setSelectedDictionary(UserSettings::Dictionary::shavianBritish);
        UserSettings::setAutoFormFractions(false);
        UserSettings::setDoubleSpaceForPeriod(false);
        UserSettings::setCapsLockSwitchesToABC(false);
        UserSettings::setBackspaceUndoesCorrection(false);
    }
};

TEST_F(SettingsWindowTest, OpensUnderTheSettingsTabWithTheRowsInOrderAndTabWalksThemTopToBottom) {
    SettingsRig rig(false);
    // Another page is opened first, so that opening the settings has to change the selected tab.
    rig.window.open(Tab::about);
    rig.settings->open();
    // Keyboard focus exists only in an active window, and the walk with Tab below depends on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.window.panel()));
    EXPECT_TRUE(rig.window.isShowing(rig.settings->page()));
    EXPECT_EQ(rig.window.selectedTab(), Tab::settings);
    EXPECT_EQ(rig.window.panel().windowTitle(), "Velk Keys Settings");
    EXPECT_FALSE(rig.settings->page().minimumSize);
    EXPECT_FALSE(rig.settings->page().heading) << "the tab bar stays";

    std::vector<std::string> labels;
    for (const QLabel* label : rig.view().findChildren<QLabel*>()) labels.push_back(label->text().toStdString());
    // Compares the whole list, so an extra label fails as well as a missing or misplaced one.
    EXPECT_EQ(labels, rowTexts);
    QStringList options;
    for (int index = 0; index < rig.picker().count(); ++index) options << rig.picker().itemText(index);
    EXPECT_EQ(options, QStringList({"Shavian (British)", "Shavian (American)"}));
    const QString help =
        "When you press Space, puts the word marked at the top of the keyboard viewer in place of yours, even while "
        "the "
        "viewer is hidden. Return and Tab do too, once the app is known to allow it. To keep your own word this once, "
        "delete the correction and type it again.";
    QCheckBox& autoCorrection = rig.toggle("Auto-Correction");
    EXPECT_EQ(autoCorrection.parentWidget()->toolTip(), help) << "over the whole row";
    EXPECT_EQ(autoCorrection.accessibleDescription(), help);
    EXPECT_TRUE(rig.toggle("Show keyboard viewer").parentWidget()->toolTip().isEmpty());

    // From wherever the focus starts, Tab reaches the picker, then each row's control in turn, each named for
    // assistive tools with its row's text, and wraps around inside the page.
    std::vector<std::string> walked;
    // Twice round, 14 steps for 7 rows, so that one full walk from the picker is recorded wherever
    // the focus began.
    for (std::size_t step = 0; step < 2 * rowTexts.size(); ++step) {
        // With no widget focused yet, the key goes to the panel, which then gives the focus to a
        // first one.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &rig.window.panel(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        walked.push_back(QApplication::focusWidget()->accessibleName().toStdString());
    }
    const auto rows = static_cast<std::ptrdiff_t>(rowTexts.size());
    // The search covers only the first 7 steps. Found at the latest at index 6, the picker is
    // followed by entries up to index 12, which keeps the range compared below inside the 14
    // recorded.
    const auto first = std::find(walked.begin(), walked.begin() + rows, rowTexts.front());
    ASSERT_NE(first, walked.begin() + rows);
    EXPECT_EQ(std::vector<std::string>(first, first + rows), rowTexts);
}

TEST_F(SettingsWindowTest, TabThenSpaceOnAutoCorrectionStoresTheSetting) {
    SettingsRig rig(false);
    rig.settings->open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.window.panel()));
    QCheckBox& autoCorrection = rig.toggle("Auto-Correction");
    // Bounded by the number of rows, so a control that Tab does not reach ends the loop and fails
    // the assertion after it.
    for (std::size_t step = 0; step < rowTexts.size() && QApplication::focusWidget() != &autoCorrection; ++step) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &rig.window.panel(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), &autoCorrection);
    QTest::keyClick(&autoCorrection, Qt::Key_Space);
    EXPECT_TRUE(rig.fixture.defaults.boolForKey("autoCorrection"));
}

TEST_F(SettingsWindowTest, EachToggleWritesItsOwnSettingBothWays) {
    SettingsRig rig(false);
    struct Case {
        std::string row;
        std::function<bool()> stored;
    };
    // The viewer's row is left out because its switch acts on the viewer. Auto-Correction is read
    // from the rig's defaults, the others through UserSettings.
    const std::vector<Case> cases = {
        {"Auto-form fractions", [] { return UserSettings::autoFormFractions(); }},
        {"Add period with double-space", [] { return UserSettings::doubleSpaceForPeriod(); }},
        {"Caps Lock switches to ABC", [] { return UserSettings::capsLockSwitchesToABC(); }},
        {"Auto-Correction", [&] { return rig.fixture.defaults.boolForKey("autoCorrection"); }},
        {"Backspace undoes correction [experimental]", [] { return UserSettings::backspaceUndoesCorrection(); }},
    };
    for (const Case& test : cases) {
        QCheckBox& box = rig.toggle(test.row);
        ASSERT_FALSE(box.isChecked()) << test.row;
        // The box was just found off, so the first click must turn it on and the second off again.
        for (const bool on : {true, false}) {
            box.click();
            // Lets the form take up the stored value before the check, so a box that falls back to
            // its old state would be noticed.
            SettingsRig::settle();
            EXPECT_EQ(test.stored(), on) << test.row;
            EXPECT_EQ(box.isChecked(), on) << test.row;
            // Each case ends with its setting off again, so all the others must read false during
            // both clicks.
            for (const Case& other : cases) {
                if (other.row != test.row) {
                    EXPECT_FALSE(other.stored()) << other.row << " changed with " << test.row;
                }
            }
        }
    }
    EXPECT_EQ(rig.broughtToFront, 0) << "the viewer was left alone";
}

TEST_F(SettingsWindowTest, ChoosingADictionaryStoresItClearsTheLookupAndReReadsOnlyAShownClient) {
    // viewerShown decides whether the suggestions are shown, clientLeft whether the client is
    // forgotten before the choice, and rereads is what is expected of the two together.
    struct Case {
        const char* name;
        bool viewerShown;
        bool clientLeft;
        bool rereads;
    };
    const std::vector<Case> cases = {
        {"a client with the suggestions shown", true, false, true},
        {"no client", true, true, false},
        {"the suggestions hidden", false, false, false},
    };
    for (const Case& test : cases) {
        SettingsRig rig(test.viewerShown);
        rig.typeInto("𐑞 𐑒𐑨𐑑");
        if (test.clientLeft) {
            rig.fixture.suggestions.forgetClient();
        }
        // Gives the state a lookup to lose; without one the check that it is gone would prove
        // nothing.
        rig.fixture.state->setWordLookup(WordLookup::userWord("𐑒𐑨𐑑"));
        const std::optional<std::string> computedBefore =
            rig.fixture.suggestions.offered().computedForContextBeforeInput();
        // Reads made by typing are counted here, so that only a rise after the choice counts as a
        // re-read.
        const std::size_t readsBefore = rig.fixture.client.textQueries().size();

        rig.choose(UserSettings::Dictionary::shavianAmerican);
        EXPECT_EQ(UserSettings::selectedDictionary(), UserSettings::Dictionary::shavianAmerican) << test.name;
        EXPECT_FALSE(rig.fixture.state->wordLookup()) << test.name;
        if (test.rereads) {
            // Checked before the queue advances: the old context is dropped at once, and the words
            // are computed afresh only when the delayed read has run.
            EXPECT_FALSE(rig.fixture.suggestions.offered().computedForContextBeforeInput())
                << "the offered words are marked as computed for no text";
        } else {
            EXPECT_EQ(rig.fixture.suggestions.offered().computedForContextBeforeInput(), computedBefore) << test.name;
        }
        rig.fixture.queue.advance(1);
        // Asks for more reads than before and not for a number, since one re-read may query the
        // client several times.
        EXPECT_EQ(rig.fixture.client.textQueries().size() > readsBefore, test.rereads) << test.name;
        if (test.rereads) {
            EXPECT_EQ(rig.fixture.suggestions.offered().computedForContextBeforeInput(), "𐑞 𐑒𐑨𐑑");
        }
        // Put back for the next rig. Its picker would otherwise start on American, the last entry,
        // and Down would change nothing.
        UserSettings::setSelectedDictionary(UserSettings::Dictionary::shavianBritish);
    }
}

TEST_F(SettingsWindowTest, TheViewerSwitchTogglesTheViewerOnlyWhenItDiffersFromThePreference) {
    SettingsRig rig(false);
    QCheckBox& viewerSwitch = rig.toggle("Show keyboard viewer");
    viewerSwitch.click();
    EXPECT_TRUE(rig.fixture.defaults.boolForKey("keyboardViewerShown"));
    EXPECT_TRUE(rig.viewer->isOnScreen());
    EXPECT_EQ(rig.broughtToFront, 1);

    // The input menu hides the viewer; before the form has caught up, the switch is turned off as well.
    rig.viewer->toggle();
    // No events have been processed since the toggle, so the box still shows the old state. The
    // case to be tested exists only until the form catches up.
    ASSERT_TRUE(viewerSwitch.isChecked()) << "not caught up yet";
    // The box goes from on to off while the setting is already off. Toggling the viewer without
    // comparing the two would show it again.
    viewerSwitch.click();
    EXPECT_FALSE(rig.fixture.defaults.boolForKey("keyboardViewerShown")) << "turning off a hidden viewer does nothing";

    // And on while it is shown again.
    rig.viewer->toggle();
    ASSERT_TRUE(rig.viewer->isShown());
    // Makes sure the box stands at off while the viewer is shown, so the click asks for on, which
    // the setting already has.
    viewerSwitch.setChecked(false);
    viewerSwitch.click();
    EXPECT_TRUE(rig.fixture.defaults.boolForKey("keyboardViewerShown")) << "turning on a shown viewer does nothing";
    // The first click made 1 and the second toggle made 2. The last click must add none.
    EXPECT_EQ(rig.broughtToFront, 2) << "only the input menu brought the viewer to the front again";
    SettingsRig::settle();
    EXPECT_TRUE(viewerSwitch.isChecked());
}

TEST_F(SettingsWindowTest, AChangeMadeElsewhereShowsInTheForm) {
    SettingsRig rig(false);
    // A model separate from the one behind the form, so its changes can reach the form only by way
    // of the shared settings.
    SettingsModel elsewhere;
    struct Case {
        std::string row;
        std::function<void()> change;
    };
    // The changes come from three places: the other model, the suggestions and the viewer. The
    // form has to follow them all.
    const std::vector<Case> cases = {
        {"Auto-form fractions", [&] { elsewhere.setAutoFormFractions(true); }},
        {"Add period with double-space", [&] { elsewhere.setDoubleSpaceForPeriod(true); }},
        {"Caps Lock switches to ABC", [&] { elsewhere.setCapsLockSwitchesToABC(true); }},
        {"Auto-Correction", [&] { rig.fixture.suggestions.setCorrectsWords(true); }},
        {"Backspace undoes correction [experimental]", [&] { elsewhere.setBackspaceUndoesCorrection(true); }},
        {"Show keyboard viewer", [&] { rig.viewer->toggle(); }},
    };
    for (const Case& test : cases) {
        ASSERT_FALSE(rig.toggle(test.row).isChecked()) << test.row;
        test.change();
        SettingsRig::settle();
        EXPECT_TRUE(rig.toggle(test.row).isChecked()) << test.row;
    }
    // Handled apart from the table because the picker is no check box. SetUp chose British, so
    // American is a real change.
    elsewhere.setSelectedDictionary(UserSettings::Dictionary::shavianAmerican);
    SettingsRig::settle();
    EXPECT_EQ(rig.picker().currentText(), "Shavian (American)");
}

TEST_F(SettingsWindowTest, TheFormIsFourHundredWideCentredAtItsOwnHeight) {
    SettingsRig rig(false);
    PageContent& content = *rig.settings->page().content;
    EXPECT_EQ(content.fittingSize().width(), SettingsView::formWidth);
    // In a page wider and taller than the form wants.
    content.resize(600, 900);
    content.show();
    SettingsRig::settle();
    QWidget& view = rig.view();
    // The page is 900 high, so the spare height must be left over and not spread between the rows.
    EXPECT_EQ(view.height(), view.sizeHint().height()) << "the form keeps its ideal height";
    EXPECT_LT(view.height(), 900);
    // Labels and controls sit inside their rows, so their own positions are relative to different
    // parents. Mapping them to the view makes them comparable.
    const auto frame = [&](const QWidget& widget) { return QRect(widget.mapTo(&view, QPoint()), widget.size()); };
    for (const QLabel* label : view.findChildren<QLabel*>()) {
        // A form 400 wide, centred in 600, has 100 free on each side, so it runs from 100 to 500.
        EXPECT_GE(frame(*label).left(), 100) << label->text().toStdString();
    }
    std::vector<const QWidget*> controls = {&rig.picker()};
    for (const std::string& row : std::vector(rowTexts.begin() + 1, rowTexts.end()))
        controls.push_back(&rig.toggle(row));
    for (const QWidget* control : controls) {
        // QRect's right() is left + width - 1, so a control that touches the form's edge at 500
        // reports 499.
        EXPECT_LE(frame(*control).right(), 500) << control->objectName().toStdString();
        // The form begins at 100, so beyond 400 means in the last quarter of its width.
        EXPECT_GT(frame(*control).right(), 400) << control->objectName().toStdString() << " is on the trailing side";
        EXPECT_LT(frame(*control).bottom(), view.height());
    }
}

// The page in the utility window, light and dark, saved as rendered/settings-page-<scheme>.png.
TEST_F(SettingsWindowTest, RendersInTheUtilityWindowInBothSchemes) {
    SettingsRig rig(true);
    // A relative path, so the images land below the directory the tests are run from. An existing
    // folder is no error.
    std::filesystem::create_directories("rendered");
    UtilityPanel& panel = rig.window.panel();
    rig.settings->open();
    for (const bool dark : {false, true}) {
        // The panel stays open between the two rounds, so the second image shows whether open
        // widgets take up a changed palette.
        panel.setPalette(testing::editorPalette(dark));
        const std::string file = std::string("rendered/settings-page-") + (dark ? "dark" : "light") + ".png";
        ASSERT_TRUE(testing::saveShown(panel, file)) << file;
    }
}

}  // namespace
}  // namespace velk
