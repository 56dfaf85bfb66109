/*
 * Drives a LayoutChooser offscreen with simulated clicks and library calls, then checks that the
 * list's rows, the detail's title and the layout opened in the navigation agree. The chooser
 * shares the library and navigation of the browser fixture, so a test stores its layouts, builds
 * the chooser with make, acts, and calls settle before it reads the widgets. Library and
 * navigation can change within a call, while the widgets catch up over the next event turns. The
 * last test checks a LayoutScreen, which shows a single layout and empties itself when that layout
 * is removed.
 */
#include "EditorViews/LayoutChooser.hpp"

#include "Editor/LayoutBrowserFixture.hpp"
#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/LayoutDetail.hpp"
#include "EditorViews/LayoutNameButton.hpp"
#include "EditorViews/LayoutNameList.hpp"
#include "EditorViews/LayoutScreen.hpp"
#include "EditorViews/LayoutToolbar.hpp"
#include "EditorViews/MessageBoxAnswers.hpp"
#include "EditorViews/TemplateMenu.hpp"
#include "Platform/Foundation/Json.hpp"
#include "support/ProcessEventsUntil.hpp"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using ID = ShownLayout::ID;
using Kind = LayoutChooserPanes::Kind;
using testing::Layout;

// A readable exchange file of a layout with that name.
std::string exchangeFile(const std::string& name) {
    // The name is pasted into the JSON unescaped, so it must hold no quote, backslash or control
    // character. The slash in "Play/Time" is fine, as JSON does not require escaping it.
    return R"({ "formatVersion": 2, "base": "velk-qwerty", "displayName": ")" + name + R"(", "keys": {} })";
}

// The chooser on a page of the given size, fed into the navigation as the Layouts page does; editing
// creates and opens layouts as the application's layout window does.
class LayoutChooserTest : public ::testing::Test {
protected:
    // Widgets need a running application, so the chooser is built later, by make, and not along
    // with the fixture's members.
    void SetUp() override { testing::offscreenApplication(); }

    // Builds the chooser over whatever the test has stored and selected by then, so that setup
    // comes first. The size is given before show, so the first pass already decides between one
    // pane and two. With isEditing false, the chooser gets no editing callbacks at all.
    LayoutChooser& make(QSize page, bool isEditing = true) {
        chooser_ = std::make_unique<LayoutChooser>(browser_.layouts, browser_.navigation, std::nullopt,
                                                   isEditing ? std::optional(editing_) : std::nullopt,
                                                   [] { return new QLabel; });
        chooser_->setPalette(testing::editorPalette(false));
        resize(page);
        chooser_->show();
        settle();
        return *chooser_;
    }

    // The navigation and the widget learn the size separately. Changing only one would leave the
    // two disagreeing about the page's width.
    void resize(QSize page) {
        browser_.setSize(page.width(), page.height());
        chooser_->resize(page);
    }

    // Handling one turn's events can post further ones, so a single turn might stop halfway
    // through an update. It does not wait for timers or anything else that comes due later.
    static void settle() {
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::processEvents();
        }
    }

    // Gives nullopt both when there is no detail and when there is one that is hidden. Asking for
    // visibility relative to the chooser leaves out whether the chooser's own window is on screen.
    [[nodiscard]] std::optional<std::string> detailTitle() const {
        const auto* detail = chooser_->detail();
        if (detail == nullptr || !detail->isVisibleTo(chooser_.get())) {
            return std::nullopt;
        }
        return detail->findChild<QLabel*>("layoutTitle")->text().toStdString();
    }

    // Keeps the order of the list's rows, so comparing the result checks the sorting as well as
    // the names.
    [[nodiscard]] std::vector<std::string> customNames() const {
        std::vector<std::string> names;
        for (const auto& row : chooser_->list().rows().custom) {
            names.push_back(row.name);
        }
        return names;
    }

    // Needs a chooser whose detail has a toolbar. A missing button is reported by its identifier
    // and null is returned, since a fatal ASSERT cannot be used in a function that returns a
    // value.
    [[nodiscard]] QAbstractButton* toolbarButton(const char* identifier) const {
        auto* button = chooser_->detail()->toolbar()->findChild<QAbstractButton*>(identifier);
        EXPECT_NE(button, nullptr) << identifier;
        return button;
    }

    // Returns the first row marked as on show, or null if none is. The pointer leads into the
    // list's own rows, so read it before anything can rebuild them.
    [[nodiscard]] const ID* onShow() const {
        for (const auto* group : {&chooser_->list().rows().builtIn, &chooser_->list().rows().custom}) {
            for (const auto& row : *group) {
                if (row.isOnShow) {
                    return &row.id;
                }
            }
        }
        return nullptr;
    }

    testing::LayoutBrowserFixture browser_;
    std::vector<std::string> edited_;
    // Creating really stores a layout and opens it. Editing only notes the file name, which proves
    // the host was asked without an editor having to appear.
    const LayoutEditing editing_{
        [this](Layout from) {
            // The caller passes only a template, so the new layout's name has to be read back from
            // what was created before it can be opened.
            const auto editor = browser_.layouts.create(from, nullptr);
            browser_.navigation.open(editor.displayName(), browser_.layouts);
        },
        [this](const CustomLayoutLibrary::Entry& entry) { edited_.push_back(entry.fileName); }};
    // Declared last and so destroyed first, while the library, the navigation and the editing
    // callbacks it was given still exist.
    std::unique_ptr<LayoutChooser> chooser_;
};

// Narrows one page past the point where the split gives way: 850 still has two panes, 849 has only
// the list. The list takes 300 of 1000, 268 of 850, and all 849 once it stands alone.
TEST_F(LayoutChooserTest, AWidePageSplitsAndANarrowOneShowsOnePane) {
    browser_.store("Work");
    browser_.layouts.select(LayoutChoice::template_(Layout::velkDUVO));
    auto& chooser = make({1000, 640});
    EXPECT_EQ(chooser.panes().kind, Kind::split);
    EXPECT_EQ(chooser.list().width(), 300);
    EXPECT_EQ(detailTitle(), "Velk DUVO") << "the layout in use, with nothing opened";
    // Nothing was clicked, so it is the chooser itself that puts the layout shown beside the list
    // into the navigation.
    EXPECT_EQ(browser_.navigation.opened(), ID::ofTemplate(Layout::velkDUVO));
    ASSERT_NE(onShow(), nullptr);
    EXPECT_EQ(*onShow(), ID::ofTemplate(Layout::velkDUVO));

    resize({850, 640});
    settle();
    EXPECT_EQ(chooser.panes().kind, Kind::split);
    EXPECT_EQ(chooser.list().width(), 268);

    resize({849, 640});
    settle();
    EXPECT_EQ(chooser.panes().kind, Kind::listAlone);
    EXPECT_EQ(detailTitle(), std::nullopt);
    // No row is marked once the list stands alone, as no detail is beside it.
    EXPECT_EQ(onShow(), nullptr);
    EXPECT_TRUE(chooser.list().rows().hasChevrons);
    EXPECT_EQ(chooser.list().width(), 849);

    QTest::mouseClick(chooser.list().button(browser_.idOf("Work")), Qt::LeftButton);
    EXPECT_EQ(browser_.navigation.opened(), browser_.idOf("Work"));
}

// Without editing, a page too narrow for two panes swaps list and detail in place. At 600 it is
// well under the 850 that the split needs.
TEST_F(LayoutChooserTest, AReadOnlyNarrowPageShowsTheOpenedLayoutAloneWhileItExists) {
    browser_.store("Work");
    make({600, 640}, false);
    EXPECT_EQ(chooser_->panes().kind, Kind::listAlone);
    QTest::mouseClick(chooser_->list().button(browser_.idOf("Work")), Qt::LeftButton);
    settle();
    EXPECT_EQ(chooser_->panes().kind, Kind::detailAlone);
    EXPECT_EQ(detailTitle(), "Work");
    EXPECT_FALSE(chooser_->list().isVisibleTo(chooser_.get()));

    // The file is deleted without telling the model, which notices only at the refresh. The
    // chooser must then return to the list instead of keeping a detail for a layout that is gone.
    std::filesystem::remove(browser_.folder.library.url("Work"));
    browser_.layouts.refresh();
    settle();
    EXPECT_EQ(chooser_->panes().kind, Kind::listAlone);
    EXPECT_TRUE(chooser_->list().isVisibleTo(chooser_.get()));
}

TEST_F(LayoutChooserTest, LayoutsMadeFromEachTemplateOpenAsTheyAreMade) {
    make({1000, 640});
    auto* create = chooser_->list().findChild<TemplateMenu*>("customLayoutCreate");
    ASSERT_NE(create, nullptr);
    const auto items = create->items().actions();
    // Guards the indexing below. The menu has to list its templates in the order of
    // allKeyboardLayouts, since each action is matched to its name by position.
    ASSERT_EQ(items.size(), 5);
    for (std::size_t index = 0; index < UserSettings::allKeyboardLayouts.size(); ++index) {
        const std::string name = std::string(displayName(UserSettings::allKeyboardLayouts[index])) + " (custom)";
        SCOPED_TRACE(name);
        items[static_cast<qsizetype>(index)]->trigger();
        settle();
        EXPECT_EQ(detailTitle(), name);
        ASSERT_NE(onShow(), nullptr);
        EXPECT_EQ(*onShow(), browser_.idOf(name));
    }
    // The rows are sorted by name, whatever order the layouts were made in.
    EXPECT_EQ(customNames(),
              (std::vector<std::string>{"Imperial Good Companion (custom)", "Velk 2-Layer (custom)",
                                        "Velk DUVO (custom)", "Velk Imperial (custom)", "Velk QWERTY (custom)"}));
}

TEST_F(LayoutChooserTest, DuplicatingRenamingAndDeletingMoveTheDetailWithTheLayout) {
    browser_.store("Work");
    browser_.store("Layout 10");
    make({1000, 640});

    // Duplicated from the toolbar: the copy is stored and opened at once.
    QTest::mouseClick(chooser_->list().button(browser_.idOf("Work")), Qt::LeftButton);
    settle();
    QTest::mouseClick(toolbarButton("customLayoutEdit"), Qt::LeftButton);
    EXPECT_EQ(edited_, std::vector<std::string>{browser_.fileName("Work")}) << "the host opens the editor";
    QTest::mouseClick(toolbarButton("layoutDuplicate"), Qt::LeftButton);
    settle();
    EXPECT_EQ(detailTitle(), "Work copy");
    EXPECT_EQ(customNames(), (std::vector<std::string>{"Layout 10", "Work", "Work copy"}));

    // Renamed, the opened layout moves with its file and the list sorts it into place.
    browser_.layouts.rename(browser_.entryNamed("Work copy"), "Layout 9");
    EXPECT_EQ(browser_.navigation.opened(), browser_.idOf("Layout 9")) << "followed within the rename";
    settle();
    // Digits in names are compared as numbers, so 9 comes before 10. Compared character by
    // character, "Layout 10" would come first, because "1" sorts before "9".
    EXPECT_EQ(customNames(), (std::vector<std::string>{"Layout 9", "Layout 10", "Work"}));
    EXPECT_EQ(detailTitle(), "Layout 9");
    EXPECT_EQ(*onShow(), browser_.idOf("Layout 9"));

    // Renaming another layout leaves the detail alone.
    browser_.layouts.rename(browser_.entryNamed("Work"), "Home");
    settle();
    EXPECT_EQ(detailTitle(), "Layout 9");

    // Deleted from the toolbar: the detail falls back to the layout in use and opens it.
    browser_.layouts.select(LayoutChoice::custom("Home"));
    settle();
    QTest::mouseClick(toolbarButton("customLayoutDelete"), Qt::LeftButton);
    // The click only raises the question; the layout is removed once "Delete" is answered. The
    // alert is looked up on the toolbar.
    ASSERT_TRUE(testing::answerAlert(*chooser_->detail()->toolbar(), "Delete"));
    settle();
    EXPECT_EQ(detailTitle(), "Home");
    EXPECT_EQ(browser_.navigation.opened(), browser_.idOf("Home"));
    EXPECT_EQ(customNames(), (std::vector<std::string>{"Home", "Layout 10"}));
}

TEST_F(LayoutChooserTest, FilesFromOutsideAppearAtTheNextRefreshAndDamagedOnesShowAsUnreadable) {
    make({1000, 640});
    CustomLayout layout(testing::shippedTemplate(Layout::velkDUVO));
    layout.displayName = "From outside";
    // Written straight into the folder and not through the model, so the list has no reason to
    // know of it until the refresh.
    browser_.folder.put(browser_.fileName("From outside"), json::encode(layout.encode(false)));
    browser_.putDamaged("Damaged");
    // What the Layouts tab does each time it opens.
    browser_.layouts.refresh();
    settle();
    EXPECT_EQ(customNames(), (std::vector<std::string>{"Damaged", "From outside"}));
    EXPECT_TRUE(chooser_->list().button(browser_.idOf("Damaged"))->row().isUnreadable);
    EXPECT_FALSE(chooser_->list().button(browser_.idOf("From outside"))->row().isUnreadable);

    QTest::mouseClick(chooser_->list().button(browser_.idOf("Damaged")), Qt::LeftButton);
    settle();
    EXPECT_EQ(detailTitle(), "Damaged");
    const auto* unreadable = chooser_->detail()->findChild<QWidget*>("customLayoutUnreadable");
    ASSERT_NE(unreadable, nullptr);
    EXPECT_TRUE(unreadable->isVisibleTo(chooser_.get()));
    // Null and not merely hidden, so code that reaches for a detail's keyboard has to check for an
    // unreadable layout first.
    EXPECT_EQ(chooser_->detail()->keyboard(), nullptr);
}

TEST_F(LayoutChooserTest, AnImportOpensTheLayoutTheLibraryStoredItUnder) {
    browser_.store("Work");
    make({1000, 640});
    // "Work" is taken, so the library stores the import as "Work 2". What gets opened must be that
    // stored layout, not the one that already bears the name in the file.
    browser_.layouts.importData(exchangeFile("Work"));
    settle();
    // The chooser clears the model's note of the import once it has opened the layout. With no
    // chooser around, the note stays set.
    EXPECT_EQ(browser_.layouts.imported(), std::nullopt);
    EXPECT_EQ(browser_.navigation.opened(), browser_.idOf("Work 2"));
    EXPECT_EQ(detailTitle(), "Work 2");
    // A slash cannot be part of a file name, yet the title must still show the display name
    // exactly as it was in the file.
    browser_.layouts.importData(exchangeFile("Play/Time"));
    settle();
    EXPECT_EQ(detailTitle(), "Play/Time");
}

TEST_F(LayoutChooserTest, TheLayoutInUseShowsEvenWhenTheFolderCannotBeListed) {
    browser_.store("Work");
    browser_.layouts.select(LayoutChoice::custom("Work"));
    std::filesystem::remove_all(browser_.folder.directory());
    // A plain file in the folder's place makes listing fail outright, which is a different case
    // from a folder that is empty.
    std::ofstream(browser_.folder.directory()) << "not a folder";
    // The fresh model and navigation start without the fixture's rows or opened layout, so it is
    // the selection made above that leads the chooser to Work.
    LayoutLibraryModel blocked(browser_.folder.library, LayoutSaving::eachChange);
    LayoutsNavigation navigation;
    navigation.setSize({1000, 640});
    LayoutChooser chooser(blocked, navigation, std::nullopt, std::nullopt, {});
    chooser.resize(1000, 640);
    chooser.show();
    settle();
    ASSERT_NE(chooser.detail(), nullptr);
    EXPECT_EQ(chooser.detail()->findChild<QLabel*>("layoutTitle")->text(), "Work");
    // The layout in use is shown with the unreadable notice and not dropped, so the user still
    // sees which one is selected.
    EXPECT_NE(chooser.detail()->findChild<QWidget*>("customLayoutUnreadable"), nullptr);
}

// Brings readable layouts, one from a newer version and one that is both in use and in the menu
// into the same pictures. The page is drawn at 1000, where it splits, and at 700, where it does
// not.
TEST_F(LayoutChooserTest, TheBrowserWithBuiltInAndCustomLayoutsNarrowAndWide) {
    browser_.store("Work", Layout::igc, "Home row first, for the office.", "Ada");
    browser_.store("Layout 10", Layout::imperial);
    browser_.putFromNewerVersion("Later", "duvo");
    browser_.layouts.refresh();
    browser_.layouts.select(LayoutChoice::custom("Work"));
    browser_.layouts.showInMenu(LayoutChoice::custom("Work"), true);
    auto& chooser = make({1000, 640});
    testing::renderInBothSchemes(chooser, "layout-chooser-wide");
    resize({700, 640});
    settle();
    testing::renderInBothSchemes(chooser, "layout-chooser-narrow");
}

TEST(LayoutScreen, ShowsOneLayoutUntilItGoesAndThenClosesItOnlyWhereItWasOpen) {
    testing::offscreenApplication();
    testing::LayoutBrowserFixture browser;
    browser.store("Work");
    browser.store("Home");
    browser.setSize(600, 640);
    LayoutScreen screen(browser.idOf("Work"), browser.layouts, browser.navigation, std::nullopt, LayoutEditing{});
    screen.resize(600, 640);
    screen.show();
    EXPECT_EQ(screen.windowTitle(), "Work");
    ASSERT_NE(screen.detail(), nullptr);
    EXPECT_FALSE(screen.detail()->findChild<QLabel*>("layoutTitle")->isVisibleTo(&screen))
        << "the screen's title names it";

    // Home is now the opened layout while the screen still shows Work. Removing Work must empty
    // the screen without closing Home.
    browser.navigation.setOpened(browser.idOf("Home"));
    browser.layouts.remove(browser.entryNamed("Work"));
    QCoreApplication::processEvents();
    EXPECT_EQ(screen.windowTitle(), "");
    EXPECT_EQ(screen.detail(), nullptr);
    EXPECT_EQ(browser.navigation.opened(), browser.idOf("Home")) << "another layout's opening is left alone";

    // Here the screen's layout is also the opened one, so its removal clears the navigation. The
    // screen is never shown, so this cannot depend on its being visible.
    LayoutScreen home(browser.idOf("Home"), browser.layouts, browser.navigation, std::nullopt, LayoutEditing{});
    browser.layouts.remove(browser.entryNamed("Home"));
    QCoreApplication::processEvents();
    EXPECT_EQ(browser.navigation.opened(), std::nullopt);
}

}  // namespace
}  // namespace velk
