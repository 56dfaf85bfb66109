/*
 * Sets a LayoutToolbar over a real library folder and its model, and checks which buttons a layout
 * gets and what each click changes. A test stores files, finds their entries in the model and
 * builds a toolbar for one layout; all toolbars of a test share the model, the navigation and the
 * recorded dialogs. Results are read from the folder, from navigation.opened(), from edited and
 * from the alert on show. Deleting and resetting take two steps, a click and then an answer to the
 * alert, and a refusal brings up a second alert that has to be answered as well.
 */
#include "EditorViews/LayoutToolbar.hpp"

#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "Editor/LayoutEditingSessionFixture.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "Editor/LayoutsNavigation.hpp"
#include "EditorViews/AddLayoutButtons.hpp"
#include "EditorViews/DesktopStandIn.hpp"
#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/LayoutWebPages.hpp"
#include "EditorViews/MessageBoxAnswers.hpp"
#include "EditorViews/RecordingFileDialogs.hpp"
#include "EditorViews/SymbolLabelButton.hpp"
#include "EditorViews/TemplateMenu.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>
#include <QMenu>
#include <QTest>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::CustomLayoutLibraryFolder;
using testing::Layout;
using Entry = CustomLayoutLibrary::Entry;
namespace fs = std::filesystem;

class LayoutToolbarTest : public ::testing::Test {
protected:
    void SetUp() override { testing::offscreenApplication(); }

    // Saves a copy of a built-in layout straight into the library, not through the model. For the
    // short names used here the file is the name with .json added, which is what entry() is asked
    // for.
    void store(const std::string& name, Layout from = Layout::velkQWERTY) const {
        CustomLayout layout(testing::shippedTemplate(from));
        layout.displayName = name;
        static_cast<void>(folder.library.save(layout, std::nullopt, CustomLayout::now()));
    }

    // Throws instead of returning null, so a test with a wrong file name fails with that name in
    // the message. The result refers to an entry of the model, so tests ask again after a change
    // instead of keeping it.
    [[nodiscard]] const Entry& entry(const std::string& fileName) const {
        for (const auto& listed : model.entries()) {
            if (listed.fileName == fileName) {
                return listed;
            }
        }
        throw std::runtime_error("no entry " + fileName);
    }

    std::unique_ptr<LayoutToolbar> toolbar(ShownLayout shown) {
        // The callback's parameter has the same name as the member, hence this->edited for the
        // list. Only the file name is kept, as the entry itself may change later.
        auto bar = std::make_unique<LayoutToolbar>(
            std::move(shown), model, navigation,
            [this](const Entry& edited) { this->edited.push_back(edited.fileName); }, &dialogs);
        bar->show();
        return bar;
    }

    // Keeps the order of the buttons, so comparing the result checks their sequence as well as
    // their presence.
    [[nodiscard]] static std::vector<std::string> identifiers(const LayoutToolbar& bar) {
        std::vector<std::string> names;
        for (const QWidget* button : bar.buttons()) {
            names.push_back(button->objectName().toStdString());
        }
        return names;
    }

    // Null if the toolbar has no such button, which tests rely on only for buttons they expect.
    [[nodiscard]] static QToolButton* button(const LayoutToolbar& bar, const char* identifier) {
        return bar.findChild<QToolButton*>(identifier);
    }

    CustomLayoutLibraryFolder folder;
    // Built from folder.library, so folder has to be declared above it.
    LayoutLibraryModel model{folder.library, LayoutSaving::eachChange};
    LayoutsNavigation navigation;
    testing::RecordingFileDialogs dialogs;
    std::vector<std::string> edited;
};

TEST_F(LayoutToolbarTest, ShowsTheButtonsThatApplyToTheLayoutOnShow) {
    store("Work");
    // Four files that cannot be read, each in its own way: a format version of 3, a base that is
    // no known template, text that is not complete JSON, and such text under a file name that
    // yields no layout name either.
    folder.put("Newer.json", R"({ "formatVersion": 3, "displayName": "Newer", "base": "velk-qwerty" })");
    folder.put("Foreign.json", R"({ "formatVersion": 2, "displayName": "Foreign", "base": "qwertz" })");
    folder.put("Broken.json", "{");
    folder.put("bad%.json", "{");
    // The files were put into the folder directly, so the model has to read it again before
    // entry() can find them.
    model.refresh();
    struct Case {
        std::string name;
        ShownLayout shown;
        std::vector<std::string> buttons;
    };
    // Each case loses what its layout cannot support. Reset needs a known base to copy from, so
    // Newer has it and Foreign does not; the menu button needs a name, so bad%.json is left with
    // Delete alone.
    const std::vector<Case> cases = {
        {"readable",
         ShownLayout::custom(entry("Work.json")),
         {"customLayoutEdit", "layoutDuplicate", "layoutShare", "customLayoutDelete", "layoutInMenu"}},
        {"unreadable, copied from a built-in layout",
         ShownLayout::custom(entry("Newer.json")),
         {"customLayoutReset", "customLayoutDelete", "layoutInMenu"}},
        {"unreadable, from an unknown template",
         ShownLayout::custom(entry("Foreign.json")),
         {"customLayoutDelete", "layoutInMenu"}},
        {"unreadable without identity",
         ShownLayout::custom(entry("Broken.json")),
         {"customLayoutDelete", "layoutInMenu"}},
        {"without a name", ShownLayout::custom(entry("bad%.json")), {"customLayoutDelete"}},
        {"built in", ShownLayout::ofTemplate(Layout::igc), {"layoutDuplicate", "layoutWebPage", "layoutInMenu"}},
        {"built in without a web page",
         ShownLayout::ofTemplate(Layout::velk2Layer),
         {"layoutDuplicate", "layoutInMenu"}},
    };
    for (const Case& c : cases) {
        const auto bar = toolbar(c.shown);
        EXPECT_EQ(identifiers(*bar), c.buttons) << c.name;
        for (const QWidget* shown : bar->buttons()) {
            EXPECT_TRUE(shown->isEnabled()) << c.name;
            EXPECT_FALSE(shown->toolTip().isEmpty()) << c.name;
            // The tooltip is also the description that assistive technology reads, so the two must
            // not drift apart.
            EXPECT_EQ(shown->toolTip(), shown->accessibleDescription()) << c.name;
            EXPECT_EQ(shown->size(), QSize(44, 40)) << c.name;
        }
    }
    const auto newer = toolbar(ShownLayout::custom(entry("Newer.json")));
    // The file gives the base as "velk-qwerty"; the tooltip has to use the name the user knows.
    EXPECT_EQ(button(*newer, "customLayoutReset")->toolTip().toStdString(),
              "Replace this layout with a fresh copy of Velk QWERTY");
}

TEST_F(LayoutToolbarTest, EditsAndOpensTheWebPageOfTheLayout) {
    store("Work");
    const auto work = toolbar(ShownLayout::custom(entry("Work.json")));
    QTest::mouseClick(button(*work, "customLayoutEdit"), Qt::LeftButton);
    EXPECT_EQ(edited, std::vector<std::string>{"Work.json"});

    // Has to exist before the click, so that it and not the real desktop receives the address.
    testing::DesktopStandIn desktop;
    const auto duvo = toolbar(ShownLayout::ofTemplate(Layout::velkDUVO));
    QTest::mouseClick(button(*duvo, "layoutWebPage"), Qt::LeftButton);
    // webPage() gives an optional, and dereferencing it is valid only for a layout that has a
    // page, as Velk DUVO does.
    EXPECT_EQ(desktop.opened, std::vector<std::string>{*webPage(Layout::velkDUVO)});
}

TEST_F(LayoutToolbarTest, DuplicatesOpenTheCopyAtOnce) {
    store("Work");
    const auto work = toolbar(ShownLayout::custom(entry("Work.json")));
    QTest::mouseClick(button(*work, "layoutDuplicate"), Qt::LeftButton);
    // The copy is already open after the click, without any question in between.
    EXPECT_EQ(navigation.opened(), ShownLayout::ID::custom("Work copy.json"));

    // Built from what the navigation has opened, which also shows that the model lists the copy by
    // now without a refresh() from the test.
    const auto copy = toolbar(*model.shown(*navigation.opened()));
    QTest::mouseClick(button(*copy, "layoutDuplicate"), Qt::LeftButton);
    EXPECT_EQ(navigation.opened(), ShownLayout::ID::custom("Work copy copy.json"));

    const auto igc = toolbar(ShownLayout::ofTemplate(Layout::igc));
    QTest::mouseClick(button(*igc, "layoutDuplicate"), Qt::LeftButton);
    // A copy of a built-in layout is marked "(custom)", while a copy of a custom one gets "copy"
    // once more each time.
    EXPECT_EQ(navigation.opened(), ShownLayout::ID::custom("Imperial Good Companion (custom).json"));
    EXPECT_EQ(testing::shownAlert(*igc), "");
}

TEST_F(LayoutToolbarTest, ARefusedDuplicateSaysWhyUntilDismissedAndOpensNothing) {
    // With .json the file name has 250 + 5 = 255 characters and can still be stored. " copy" adds
    // 5 more, and 260 is beyond the 255 that file systems commonly allow.
    const std::string longName(250, 'w');
    store(longName);
    const auto bar = toolbar(ShownLayout::custom(entry(folder.library.url(longName).filename().string())));
    // Opened beforehand on another layout, so that the check at the end would notice if the
    // refused copy had been opened.
    navigation.setOpened(ShownLayout::ID::ofTemplate(Layout::igc));
    const auto files = folder.files();
    // Twice, because a dismissed refusal must not keep the same message from coming up again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QTest::mouseClick(button(*bar, "layoutDuplicate"), Qt::LeftButton);
        EXPECT_EQ(testing::shownAlert(*bar), "Can't Change Layout");
        EXPECT_EQ(testing::shownAlertMessage(*bar),
                  "\u201C" + longName + " copy\u201D is too long for a layout's name.");
        // The refusal lasts as long as its alert: it is set while the message shows and empty once
        // OK is pressed.
        EXPECT_EQ(bar->refusal(), testing::shownAlertMessage(*bar));
        ASSERT_TRUE(testing::answerAlert(*bar, "OK"));
        EXPECT_FALSE(bar->refusal().has_value());
    }
    EXPECT_EQ(folder.files(), files);
    EXPECT_EQ(navigation.opened(), ShownLayout::ID::ofTemplate(Layout::igc));
}

TEST_F(LayoutToolbarTest, DeletesOnlyOnceConfirmedAndKeepsTheLayoutOnShowWhenTheLibraryRefuses) {
    store("Work");
    store("Home");
    navigation.setOpened(ShownLayout::ID::custom("Work.json"));
    const auto work = toolbar(ShownLayout::custom(entry("Work.json")));
    QTest::mouseClick(button(*work, "customLayoutDelete"), Qt::LeftButton);
    EXPECT_TRUE(work->isConfirmingDelete());
    EXPECT_EQ(testing::shownAlert(*work), "Delete \u201CWork\u201D?");
    ASSERT_TRUE(testing::answerAlert(*work, "Cancel"));
    EXPECT_FALSE(work->isConfirmingDelete());
    // Cancel leaves the file, the layout on show and the toolbar as they were, so the same toolbar
    // can ask again below.
    EXPECT_TRUE(folder.contents("Work.json").has_value());
    EXPECT_EQ(navigation.opened(), ShownLayout::ID::custom("Work.json"));

    // A file that cannot be removed: a folder with something in it where the file was.
    fs::remove(folder.library.url("Work"));
    // The inner folder is what blocks the deletion: an empty folder could be removed just like a
    // file.
    fs::create_directories(folder.library.url("Work") / "inside");
    QTest::mouseClick(button(*work, "customLayoutDelete"), Qt::LeftButton);
    ASSERT_TRUE(testing::answerAlert(*work, "Delete"));
    EXPECT_EQ(testing::shownAlert(*work), "Can't Change Layout");
    // Only the start is compared, since the reason after the colon is the part that can differ
    // between systems.
    EXPECT_TRUE(testing::shownAlertMessage(*work).starts_with("\u201CWork\u201D could not be deleted: "));
    // A failed deletion must not close the layout, or the user would lose sight of something that
    // still exists.
    EXPECT_EQ(navigation.opened(), ShownLayout::ID::custom("Work.json"));
    ASSERT_TRUE(testing::answerAlert(*work, "OK"));

    navigation.setOpened(ShownLayout::ID::custom("Home.json"));
    const auto home = toolbar(ShownLayout::custom(entry("Home.json")));
    QTest::mouseClick(button(*home, "customLayoutDelete"), Qt::LeftButton);
    ASSERT_TRUE(testing::answerAlert(*home, "Delete"));
    EXPECT_FALSE(folder.contents("Home.json").has_value());
    // The deleted layout was the one opened, so the navigation is left with nothing open.
    EXPECT_EQ(navigation.opened(), std::nullopt);
    EXPECT_EQ(testing::shownAlert(*home), "");
}

TEST_F(LayoutToolbarTest, ResetsOnlyOnceConfirmedAndSaysWhenTheLibraryRefuses) {
    folder.put("Newer.json", R"({ "formatVersion": 3, "displayName": "Newer", "base": "velk-qwerty" })");
    model.refresh();
    const auto bar = toolbar(ShownLayout::custom(entry("Newer.json")));
    QTest::mouseClick(button(*bar, "customLayoutReset"), Qt::LeftButton);
    EXPECT_TRUE(bar->isConfirmingReset());
    EXPECT_EQ(testing::shownAlert(*bar), "Replace \u201CNewer\u201D with a fresh copy of Velk QWERTY?");
    ASSERT_TRUE(testing::answerAlert(*bar, "Cancel"));
    // Asking alone changes nothing; after Cancel the entry is still the unreadable one.
    EXPECT_TRUE(entry("Newer.json").isUnreadable());

    fs::remove(folder.library.url("Newer"));
    // Blocks the reset in the same way as the deletion, with a folder that has contents where the
    // file should be written.
    fs::create_directories(folder.library.url("Newer") / "inside");
    QTest::mouseClick(button(*bar, "customLayoutReset"), Qt::LeftButton);
    ASSERT_TRUE(testing::answerAlert(*bar, "Reset"));
    EXPECT_EQ(testing::shownAlert(*bar), "Can't Change Layout");
    EXPECT_TRUE(testing::shownAlertMessage(*bar).starts_with("\u201CNewer\u201D could not be reset: "));
    ASSERT_TRUE(testing::answerAlert(*bar, "OK"));

    // fs::remove() would fail on a folder with contents, so the obstacle needs remove_all() before
    // the file can return.
    fs::remove_all(folder.library.url("Newer"));
    folder.put("Newer.json", R"({ "formatVersion": 3, "displayName": "Newer", "base": "velk-qwerty" })");
    // The same toolbar tries again, so a refused reset must not leave it unable to carry out a
    // later one.
    QTest::mouseClick(button(*bar, "customLayoutReset"), Qt::LeftButton);
    ASSERT_TRUE(testing::answerAlert(*bar, "Reset"));
    // The test does not refresh the model here, so the reset itself has to have brought the
    // readable entry into it.
    EXPECT_FALSE(entry("Newer.json").isUnreadable());
    EXPECT_EQ(testing::shownAlert(*bar), "");
}

TEST_F(LayoutToolbarTest, InputMenuPutsTheLayoutInAndTakesItOut) {
    store("Work");
    const auto bar = toolbar(ShownLayout::custom(entry("Work.json")));
    auto* inMenu = button(*bar, "layoutInMenu");
    const auto choice = LayoutChoice::custom("Work");
    EXPECT_FALSE(inMenu->isChecked());
    // The same button works both ways: the first click puts the layout in the menu, the second
    // takes it out. Model and button are compared each time, as either could lag behind the other.
    for (const bool expected : {true, false}) {
        QTest::mouseClick(inMenu, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(model.isShownInMenu(choice), expected);
        EXPECT_EQ(inMenu->isChecked(), expected);
    }
    // A change made elsewhere redraws the button too.
    folder.library.showInMenu(choice, true);
    // The library was changed directly and the button not clicked, so it can only learn of the
    // change while events are processed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(inMenu->isChecked());
}

TEST_F(LayoutToolbarTest, AddLayoutButtonsImportAFileAndStartANewLayout) {
    std::vector<Layout> created;
    AddLayoutButtons buttons(
        model, [&](Layout layout) { created.push_back(layout); }, &dialogs);
    buttons.show();
    auto* import = buttons.findChild<SymbolLabelButton*>("customLayoutImport");
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->toolTip().toStdString(), "Import a layout from a file");
    QTest::mouseClick(import, Qt::LeftButton);
    // The dialogs object counts the request instead of opening a file dialog, which would stop the
    // test to wait for a user.
    EXPECT_EQ(dialogs.importsChosen, 1);

    auto* create = buttons.findChild<TemplateMenu*>("customLayoutCreate");
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->toolTip().toStdString(), "Start a new layout from one of the app's own");
    EXPECT_EQ(create->size(), QSize(44, 40));
    // Counted from zero, so this is the third item: after Imperial Good Companion and Velk
    // Imperial comes Velk QWERTY.
    create->items().actions().at(2)->trigger();
    // The choice is read only after pending events have run, so the menu may report it later than
    // the trigger.
    QCoreApplication::processEvents();
    EXPECT_EQ(created, std::vector<Layout>{Layout::velkQWERTY});
}

TEST_F(LayoutToolbarTest, RendersForEachKindOfLayoutInBothSchemes) {
    store("Work");
    model.refresh();
    const std::vector<std::pair<ShownLayout, std::string>> shown = {
        {ShownLayout::custom(entry("Work.json")), "toolbar-custom"},
        {ShownLayout::ofTemplate(Layout::igc), "toolbar-built-in"},
    };
    for (const auto& [layout, name] : shown) {
        const auto bar = toolbar(layout);
        // The toolbar stands alone with no parent to lay it out, so it takes the size its buttons
        // need before it is drawn.
        bar->adjustSize();
        testing::renderInBothSchemes(*bar, name);
    }
}

}  // namespace
}  // namespace velk
