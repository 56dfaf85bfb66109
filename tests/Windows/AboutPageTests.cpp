/*
 * Drives the About page as a user would, by clicks on its buttons, and reads what its labels then
 * show. An update checker with a prepared list of answers takes the place of the real one, so a
 * refusal can come at once, later, or after the page is gone. The first tests hold the view alone,
 * the last ones put it in the utility window with its tabs. All of them need the offscreen
 * application before the first widget is made.
 */
#include "Core/Services/Publisher.hpp"
#include "Core/Services/VelkSpellBrand.hpp"
#include "EditorViews/DesktopStandIn.hpp"
#include "EditorViews/EditorColor.hpp"
#include "EditorViews/EditorViewsFixture.hpp"
#include "Platform/Desktop/ScreenPresenter.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Windows/AboutView.hpp"
#include "Windows/AboutWindow.hpp"
#include "Windows/LayoutWindowsFixture.hpp"
#include "Windows/PageContent.hpp"
#include "Windows/UtilityPanelFixture.hpp"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using Tab = VelkKeysWindow::Tab;

// Made-up texts, so the expectations do not change with the version being built.
const AboutInfo info{.name = "Velk Keys", .version = "1.2", .build = "45", .copyright = "© 2026 Tarvo"};
constexpr const char* shareUnderWay = "A layout is being shared. Finish sharing it, then check for updates.";
constexpr const char* notStarted =
    "Velk Keys cannot check for updates: updates come from the system's package manager.";

// Answers each check with the next refusal of its list, at once, or starts the check when the list says none;
// `later` keeps the last check's callback for a refusal that comes afterwards.
class ListedChecks final : public UpdateChecker {
public:
    // The callback is kept before the list is looked at, so `later` is set whether the check is
    // refused or starts. An empty list means that the check starts.
    void checkForUpdates(std::function<void(const Error&)> failed) override {
        ++checks;
        later = failed;
        if (refusals.empty()) return;
        // Copied out, because pop_front destroys the element at the front.
        const std::optional<std::string> refusal = refusals.front();
        refusals.pop_front();
        // Runs the callback inside the call, so the view must cope with a refusal before
        // checkForUpdates has returned.
        if (refusal) failed(Error(*refusal));
    }

    // The answers in order, one per check: a sentence refuses, no value lets the check start.
    std::deque<std::optional<std::string>> refusals;
    std::function<void(const Error&)> later;
    int checks = 0;
};

// Gives an empty icon when the bundle has none, so the page can still be shown.
QIcon shippedIcon() {
    const std::optional<std::filesystem::path> file = Bundle::main().url("AppIcon", "svg");
    return file ? QIcon(QString::fromStdString(file->string())) : QIcon();
}

// The members are made in this order and destroyed in reverse: the application must exist before a
// widget does, and the view is given the checks by reference, so they must outlive it.
struct AboutRig {
    QApplication& application = testing::offscreenApplication();
    ListedChecks checks;
    AboutView view{info, shippedIcon(), checks};

    // The view has to be shown, since isVisible answers false for a child of a hidden window.
    AboutRig() { testing::showAt(view, view.sizeHint()); }

    // Finds a button by its visible text. When none matches, the failure is recorded and the first
    // button is returned, because a reference has to refer to something.
    [[nodiscard]] QPushButton& button(const QString& text) const {
        for (QPushButton* button : view.findChildren<QPushButton*>()) {
            if (button->text() == text) return *button;
        }
        ADD_FAILURE() << "no button " << text.toStdString();
        return *view.findChild<QPushButton*>();
    }
    // Finds the label by its object name, so a renamed label would leave a null pointer here.
    [[nodiscard]] QLabel& failure() const { return *view.findChild<QLabel*>("updateFailure"); }
    void press() { QTest::mouseClick(view.findChild<QPushButton*>("checkForUpdates"), Qt::LeftButton); }
    // Takes the visible labels in the order in which the view holds them. A hidden failure label
    // is left out.
    [[nodiscard]] std::vector<std::string> texts() const {
        std::vector<std::string> shown;
        for (const QLabel* label : view.findChildren<QLabel*>()) {
            if (label->isVisible()) shown.push_back(label->text().toStdString());
        }
        return shown;
    }
};

TEST(AboutView, ShowsTheNameTheVersionWithItsBuildTheCreditTheCopyrightAndTheLicences) {
    AboutRig rig;
    // Compares the whole list, which also shows that no failure text appears before the first
    // check.
    EXPECT_EQ(rig.texts(),
              (std::vector<std::string>{
                  "Velk Keys", "Version 1.2 (45)", "Shavian keyboard for Linux",
                  // A word joiner keeps the wordmark on one line.
                  "Suggests and corrects words from the Velk-\u2060Spell dictionary, compiled from the Read Lexicon.",
                  "© 2026 Tarvo", std::string(VelkSpellBrand::dataLicences)}));
    EXPECT_EQ(rig.view.findChild<QLabel*>("dataLicences")->text().toStdString(), VelkSpellBrand::dataLicences);
}

// Takes the label through its states: hidden at first, shown by a refusal, hidden by a check that
// starts, shown again by a late refusal and then given another sentence.
TEST(AboutView, ARefusedCheckShowsItsSentenceInRedUntilTheNextPress) {
    AboutRig rig;
    // Three presses: the first is refused, the second starts, the third is refused with another
    // sentence.
    rig.checks.refusals = {shareUnderWay, std::nullopt, notStarted};
    EXPECT_FALSE(rig.failure().isVisible());

    rig.press();
    EXPECT_EQ(rig.view.updateFailure(), shareUnderWay);
    EXPECT_TRUE(rig.failure().isVisible());
    EXPECT_EQ(rig.failure().text(), shareUnderWay);
    // The red is worked out from the view's own palette, so it follows the light or dark scheme.
    EXPECT_EQ(rig.failure().palette().color(QPalette::WindowText), EditorColor::red(rig.view.palette()));

    // The next check starts: the sentence goes.
    rig.press();
    // Makes sure that the second press reached the checker; otherwise the sentence could have gone
    // for another reason.
    EXPECT_EQ(rig.checks.checks, 2);
    EXPECT_FALSE(rig.view.updateFailure());
    EXPECT_FALSE(rig.failure().isVisible());

    // A refusal that comes later, when the activation failed, shows as well.
    rig.checks.later(Error("The update window cannot be shown just now. Try again in a moment."));
    EXPECT_EQ(rig.failure().text(), "The update window cannot be shown just now. Try again in a moment.");
    rig.press();
    EXPECT_EQ(rig.failure().text(), notStarted) << "the next refusal replaces it";
}

// The callback outlives the view that handed it over, so it has to notice that the view is gone
// and do nothing. There is no expectation after the last call: the test passes if the call returns
// without a crash.
TEST(AboutView, ARefusalAfterThePageIsGoneIsDropped) {
    testing::offscreenApplication();
    ListedChecks checks;
    {
        // The list of refusals is empty, so the check starts and its callback stays in `later`
        // beyond this block.
        AboutView view(info, QIcon(), checks);
        QTest::mouseClick(view.findChild<QPushButton*>("checkForUpdates"), Qt::LeftButton);
    }
    // Calling an empty std::function throws, so the test stops here if no callback was kept.
    ASSERT_TRUE(checks.later);
    checks.later(Error(notStarted));
}

// The width is fixed and the height gives way: a long refusal must make the page taller, never
// wider.
TEST(AboutView, LongTextsWrapWithinTheWidthInsteadOfWideningThePage) {
    testing::offscreenApplication();
    ListedChecks checks;
    std::string refusal;
    // One sentence repeated eight times, too long for two lines at the width of the page.
    for (int words = 0; words < 8; ++words) refusal += "Velk Keys cannot check for updates just now ";
    checks.refusals = {refusal};
    auto made = std::make_unique<AboutView>(info, QIcon(), checks);
    // Taken before the pointer is moved away; the reference stays good because the page then owns
    // the same view.
    AboutView& view = *made;
    PageContent page(std::move(made));
    testing::showAt(page, page.fittingSize());
    const QSize before = page.fittingSize();
    EXPECT_EQ(before.width(), AboutView::width);

    QTest::mouseClick(view.findChild<QPushButton*>("checkForUpdates"), Qt::LeftButton);
    // The refusal changes the size the page needs. It is resized and pending events are handled,
    // so that the labels have their new geometry before it is measured.
    page.resize(page.fittingSize());
    QCoreApplication::processEvents();
    const QSize after = page.fittingSize();
    EXPECT_EQ(after.width(), AboutView::width);
    for (const char* name : {"updateFailure", "dataLicences"}) {
        SCOPED_TRACE(name);
        const QLabel& label = *view.findChild<QLabel*>(name);
        EXPECT_LE(label.geometry().right(), AboutView::width);
        // Taller than two lines of its font, so the text must have wrapped.
        EXPECT_GT(label.height(), 2 * label.fontMetrics().height()) << "on one line";
    }
    // The page must grow by the room the refusal takes, or the text would be squeezed into the old
    // height.
    EXPECT_GT(after.height(), before.height() + 2 * view.findChild<QLabel*>("updateFailure")->fontMetrics().height());
}

TEST(AboutView, TheLinksOpenTheSpellingProductsAndThePublishersWebsites) {
    AboutRig rig;
    // Stands in for the desktop while it lives and records the addresses, so no browser opens.
    testing::DesktopStandIn desktop;
    QTest::mouseClick(&rig.button("About Velk-Spell"), Qt::LeftButton);
    QTest::mouseClick(&rig.button(QString::fromUtf8(Publisher::name.data(), Publisher::name.size())), Qt::LeftButton);
    // The order is that of the clicks, so a mix-up of the two links would fail.
    EXPECT_EQ(desktop.opened, (std::vector<std::string>{VelkSpellBrand::website(), std::string(Publisher::website)}));
}

// Goes through the window's own tab callback instead of opening the page directly, so the way from
// tab to page is tested too.
TEST(AboutWindow, TheAboutTabShowsThePageTitledAfterTheProgramWithItsTabSelected) {
    testing::LayoutWindows rig;
    ListedChecks checks;
    AboutWindow about(info, QIcon(), checks, rig.window);
    // The callbacks capture the rig and the About window by reference and are valid only as long
    // as both live.
    rig.window.setTabs({{Tab::settings, [&] { rig.window.show(rig.settings, Tab::settings); }},
                        {Tab::layouts, [&] { rig.library.open(); }},
                        {Tab::about, [&] { about.open(); }}});
    rig.window.open(Tab::about);
    EXPECT_TRUE(rig.window.isShowing(about.page()));
    EXPECT_EQ(rig.window.panel().windowTitle(), "About Velk Keys");
    EXPECT_EQ(rig.window.selectedTab(), Tab::about);
    // The page asks for neither a heading nor a minimum size.
    EXPECT_FALSE(about.page().heading);
    EXPECT_FALSE(about.page().minimumSize);
}

// The About tab in the utility window, in the light and the dark scheme, with a refusal under the button,
// saved as rendered/about-page-<scheme>.png for a person to look at.
TEST(AboutWindow, Images) {
    // The only check on the images is that they could be saved; how they look is left to the eye.
    testing::LayoutWindows rig;
    ListedChecks checks;
    // The single refusal arrives with the one click below, so the failure text is already in place
    // for both images.
    checks.refusals = {notStarted};
    AboutWindow about(info, shippedIcon(), checks, rig.window);
    about.open();
    QTest::mouseClick(about.page().content->page().findChild<QPushButton*>("checkForUpdates"), Qt::LeftButton);
    // The path is relative to the working directory; a directory that already exists is no error.
    std::filesystem::create_directories("rendered");
    UtilityPanel& panel = rig.window.panel();
    for (const bool dark : {false, true}) {
        // The same panel is recoloured for the second image, so the page must follow a change of
        // palette while it is shown.
        panel.setPalette(testing::editorPalette(dark));
        const std::string file = std::string("rendered/about-page-") + (dark ? "dark.png" : "light.png");
        ASSERT_TRUE(testing::saveShown(panel, file)) << file;
    }
}

}  // namespace
}  // namespace velk
