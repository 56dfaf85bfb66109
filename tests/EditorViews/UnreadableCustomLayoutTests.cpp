/*
 * Checks the view that stands in for a custom layout whose file can't be read: the sentence that
 * explains it, the offers to reset or delete it, and the alerts that follow. Each test writes
 * files into a library folder, makes any selection, and only then builds the model over that
 * folder. Views are made from an entry of that model, and confirmed actions are checked both in
 * the model and in the folder's files. The last test uses the same model to check the menu that
 * starts a new layout from a template.
 */
#include "EditorViews/UnreadableCustomLayout.hpp"

#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "Core/Selection/SelectedShavianLayout.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/MessageBoxAnswers.hpp"
#include "EditorViews/TemplateMenu.hpp"
#include "support/OffscreenApplication.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::CustomLayoutLibraryFolder;
using Entry = CustomLayoutLibrary::Entry;
using Layout = UserSettings::KeyboardLayout;
namespace fs = std::filesystem;

// A library record of that format, base and keys.
std::string record(const std::string& name, int format, const std::string& base, const std::string& extra = {}) {
    // The name and base go in unescaped, so they must not hold quotes or backslashes. `extra` is
    // put in straight after the keys object, so it has to bring its own leading comma, as in `,
    // "mobileGeometry": "fourteen"`.
    return R"({ "formatVersion": )" + std::to_string(format) + R"(, "displayName": ")" + name + R"(", "base": ")" +
           base + R"(", "updatedAt": 0, "keys": {})" + extra + " }";
}

class UnreadableCustomLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { testing::offscreenApplication(); }

    // Looks the entry up afresh on each call, so a test that asks again after a reset sees the new
    // state. An unknown name throws, which ends the test with the name in the message, as there is
    // no entry to return.
    [[nodiscard]] const Entry& entry(const std::string& fileName) const {
        for (const auto& listed : model->entries()) {
            if (listed.fileName == fileName) {
                return listed;
            }
        }
        throw std::runtime_error("no entry " + fileName);
    }

    [[nodiscard]] std::unique_ptr<UnreadableCustomLayout> view(const std::string& fileName) {
        // The view takes the model by reference, so it must not be used after the fixture has
        // replaced or dropped the model.
        auto shown = std::make_unique<UnreadableCustomLayout>(entry(fileName), *model);
        // A widget without a height for its width answers -1, and then 120 is used so that the
        // view still has room for its buttons.
        shown->resize(480, shown->heightForWidth(480) > 0 ? shown->heightForWidth(480) : 120);
        shown->show();
        return shown;
    }

    void makeModel() { model = std::make_unique<LayoutLibraryModel>(folder.library, LayoutSaving::eachChange); }

    // Comes before the model, which is built over this folder's library and so has to be destroyed
    // first.
    CustomLayoutLibraryFolder folder;
    std::unique_ptr<LayoutLibraryModel> model;
};

TEST_F(UnreadableCustomLayoutTest, SaysWhichLayoutCannotBeReadAndWhy) {
    struct Case {
        std::string fileName;
        std::string bytes;
        std::string summary;
    };
    // Format 2 is the one that is read: 3 counts as newer, while 1 and 0 are named as formats not
    // read. A known base appears under its display name (`duvo` as Velk DUVO) and an unknown one
    // as written (`qwertz`). The template is left out when the JSON breaks off, but a file that
    // parses and has a format version of the wrong type still names it. For `bad%.json` the file
    // name alone decides: neither the display name nor the newer format inside is mentioned.
    const std::vector<Case> cases = {
        {"Work.json", record("Work", 3, "duvo"),
         "\u201CWork\u201D, copied from Velk DUVO, can't be read, as it was saved by a newer version of Velk Keys."},
        {"Old.json", record("Old", 1, "igc"),
         "\u201COld\u201D, copied from Imperial Good Companion, can't be read, as it is in format 1, which this "
         "version of Velk Keys does not read."},
        {"Zero.json", record("Zero", 0, "igc"),
         "\u201CZero\u201D, copied from Imperial Good Companion, can't be read, as it is in format 0, which this "
         "version of Velk Keys does not read."},
        {"Broken.json", "{ \"displayName\": \"Broken\", \"base\": \"igc\", ",
         "\u201CBroken\u201D can't be read, as its file is damaged."},
        {"Typed.json", R"({ "formatVersion": "2", "displayName": "Typed", "base": "velk-qwerty", "keys": {} })",
         "\u201CTyped\u201D, copied from Velk QWERTY, can't be read, as its file is damaged."},
        {"Foreign.json", record("Foreign", 2, "qwertz"),
         "\u201CForeign\u201D, copied from qwertz, can't be read, as its template isn't in this version of Velk Keys."},
        {"Phone.json", record("Phone", 2, "igc", R"(, "mobileGeometry": "fourteen")"),
         "\u201CPhone\u201D, copied from Imperial Good Companion, can't be read, as it uses the mobile layout "
         "\u201Cfourteen\u201D, which isn't in this version of Velk Keys."},
        {"Blank.json", record("Blank", 2, "igc", R"(, "mobileGeometry": "")"),
         "\u201CBlank\u201D, copied from Imperial Good Companion, can't be read, as it doesn't say which mobile "
         "layout it uses."},
        {"Keys.json",
         R"({ "formatVersion": 2, "displayName": "Keys", "base": "igc", "updatedAt": 0, "keys": { "q": "ab" } })",
         "\u201CKeys\u201D, copied from Imperial Good Companion, can't be read, as its keys can't be laid out over its "
         "template."},
        {"bad%.json", record("Ignored", 3, "igc"),
         "\u201Cbad%.json\u201D can't be read, as its file's name isn't one Velk Keys gives a layout."},
    };
    // Every file is in place before the one model is built, so the cases also show that a damaged
    // record does not keep its neighbours from being listed.
    for (const Case& c : cases) {
        folder.put(c.fileName, c.bytes);
    }
    makeModel();
    for (const Case& c : cases) {
        // The file name is added to the message because all the cases share this one line.
        EXPECT_EQ(UnreadableCustomLayout::summary(entry(c.fileName), *model), c.summary) << c.fileName;
    }
    // Asks the library itself, since the model has no entry for a file that was never written and
    // `entry` would throw.
    EXPECT_EQ(UnreadableCustomLayout::summary(folder.library.entry("Gone"), *model),
              "\u201CGone\u201D can't be read, as its file is missing.");
}

TEST_F(UnreadableCustomLayoutTest, NamesWhatTheKeyboardTypesInsteadWhenItIsSelected) {
    folder.put("Work.json", record("Work", 3, "duvo"));
    // Selecting comes before the model is built, and the extra sentence about what is typed
    // instead depends on it: the same record without a selection gets only the first sentence.
    folder.library.select(LayoutChoice::custom("Work"));
    makeModel();
    // What the selection really types for it, as the input method loads it.
    const auto typed = SelectedShavianLayout::load(folder.library.selection(), nullptr, folder.library,
                                                   std::make_shared<SilentLogger>());
    // Makes sure the load really fell back. Otherwise the name below could be that of the custom
    // layout itself.
    ASSERT_TRUE(typed.customLayoutFailure());
    // The name of the substitute is taken from the load above and not spelled out, so the sentence
    // is held to what typing really uses.
    EXPECT_EQ(UnreadableCustomLayout::summary(entry("Work.json"), *model),
              "\u201CWork\u201D, copied from Velk DUVO, can't be read, as it was saved by a newer version of Velk "
              "Keys. The keyboard types " +
                  typed.displayName() + " instead.");
}

TEST_F(UnreadableCustomLayoutTest, OffersResetOnlyWhenItWasCopiedFromABuiltInLayout) {
    folder.put("Work.json", record("Work", 3, "duvo"));
    folder.put("Foreign.json", record("Foreign", 2, "qwertz"));
    // A lone brace holds no base, so there is no template to copy afresh. The `qwertz` record has
    // a base, but not one that is built in.
    folder.put("Broken.json", "{");
    makeModel();
    struct Case {
        std::string fileName;
        std::optional<std::string> reset;
    };
    for (const Case& c : std::vector<Case>{
             {"Work.json", "Reset to Velk DUVO"}, {"Foreign.json", std::nullopt}, {"Broken.json", std::nullopt}}) {
        const auto shown = view(c.fileName);
        const auto* reset = shown->findChild<QPushButton*>("customLayoutReset");
        EXPECT_EQ(reset != nullptr, c.reset.has_value()) << c.fileName;
        // Checks both, because the expectation above does not stop the test, and a mismatch would
        // otherwise dereference a null pointer or an empty optional.
        if (reset != nullptr && c.reset) {
            EXPECT_EQ(reset->text().toStdString(), *c.reset);
            EXPECT_EQ(reset->toolTip().toStdString(), "Replace this layout with a fresh copy of Velk DUVO");
        }
        const auto* remove = shown->findChild<QPushButton*>("customLayoutDelete");
        // Deleting is offered in all three cases, whether or not the template is known. The
        // assertion stops the test before the pointer is used.
        ASSERT_NE(remove, nullptr) << c.fileName;
        EXPECT_EQ(remove->text().toStdString(), "Delete");
    }
}

TEST_F(UnreadableCustomLayoutTest, ResetsAndDeletesOnlyOnceConfirmed) {
    folder.put("Work.json", record("Work", 3, "duvo"));
    folder.put("Old.json", record("Old", 1, "igc"));
    makeModel();
    const auto work = view("Work.json");
    // Kept as text so that cancelling can be shown to leave the file as it was, byte for byte.
    const std::string before = *folder.contents("Work.json");

    QTest::mouseClick(work->findChild<QPushButton*>("customLayoutReset"), Qt::LeftButton);
    // The click returns with the question still open, so the test can read the alert and then
    // answer it.
    EXPECT_TRUE(work->isAskingToReset());
    EXPECT_EQ(testing::shownAlert(*work), "Replace \u201CWork\u201D with a fresh copy of Velk DUVO?");
    // Compared in any order, as the order of dialog buttons depends on the platform's style.
    EXPECT_THAT(testing::alertButtons(*work), ::testing::UnorderedElementsAre("Reset", "Cancel"));
    ASSERT_TRUE(testing::answerAlert(*work, "Cancel"));
    EXPECT_EQ(folder.contents("Work.json"), before);
    EXPECT_TRUE(entry("Work.json").isUnreadable());

    QTest::mouseClick(work->findChild<QPushButton*>("customLayoutReset"), Qt::LeftButton);
    ASSERT_TRUE(testing::answerAlert(*work, "Reset"));
    // The entry is looked up again here: the reset replaced the record, and the model has to list
    // the readable copy without being rebuilt.
    EXPECT_FALSE(entry("Work.json").isUnreadable());
    // The fresh copy keeps the template the unreadable record named, `duvo`.
    EXPECT_EQ(entry("Work.json").layout()->base(), Layout::velkDUVO);

    const auto old = view("Old.json");
    QTest::mouseClick(old->findChild<QPushButton*>("customLayoutDelete"), Qt::LeftButton);
    EXPECT_EQ(testing::shownAlert(*old), "Delete \u201COld\u201D?");
    ASSERT_TRUE(testing::answerAlert(*old, "Cancel"));
    // Cancelling leaves the file in the folder. Only the second round, answered with Delete,
    // removes it.
    EXPECT_TRUE(folder.contents("Old.json").has_value());
    QTest::mouseClick(old->findChild<QPushButton*>("customLayoutDelete"), Qt::LeftButton);
    ASSERT_TRUE(testing::answerAlert(*old, "Delete"));
    EXPECT_FALSE(folder.contents("Old.json").has_value());
    EXPECT_EQ(testing::shownAlert(*old), "");
}

TEST_F(UnreadableCustomLayoutTest, ARefusedDeletionSaysWhyAndLeavesTheLayoutListed) {
    folder.put("Work.json", record("Work", 3, "duvo"));
    makeModel();
    // The view has to exist before the file is swapped for a folder, as it is made from the entry
    // for the unreadable file.
    const auto work = view("Work.json");
    // A file that cannot be removed: a folder with something in it where the file was.
    fs::remove(folder.library.url("Work"));
    // Removing a single path fails for a folder that is not empty, whatever rights the user has,
    // so the refusal does not depend on file permissions.
    fs::create_directories(folder.library.url("Work") / "inside");

    QTest::mouseClick(work->findChild<QPushButton*>("customLayoutDelete"), Qt::LeftButton);
    ASSERT_TRUE(testing::answerAlert(*work, "Delete"));
    // The refusal comes as a second alert after the confirmation has been answered.
    EXPECT_EQ(testing::shownAlert(*work), "Can't Change Layout");
    // Only the start is compared. The reason after the colon is left open, and the whole message
    // is printed if the check fails.
    EXPECT_TRUE(testing::shownAlertMessage(*work).starts_with("\u201CWork\u201D could not be deleted: "))
        << testing::shownAlertMessage(*work);
    EXPECT_TRUE(fs::exists(folder.library.url("Work")));
    ASSERT_TRUE(testing::answerAlert(*work, "OK"));
    EXPECT_EQ(testing::shownAlert(*work), "");
}

TEST_F(UnreadableCustomLayoutTest, RendersTheSentenceAndItsButtonsInBothSchemes) {
    folder.put("Work.json", record("Work", 3, "duvo"));
    folder.library.select(LayoutChoice::custom("Work"));
    makeModel();
    // Built here and not through `view`, because the margins have to be set before the height is
    // measured.
    UnreadableCustomLayout shown(entry("Work.json"), *model);
    shown.setContentsMargins(20, 20, 20, 20);
    // The height for a width of 480 includes the margins, so the sentence gets what is left inside
    // them.
    testing::showAt(shown, {480, shown.heightForWidth(480)});
    testing::renderInBothSchemes(shown, "unreadable-custom-layout");
    // The sentence wraps rather than being cut.
    const auto* sentence = shown.findChild<QLabel*>("customLayoutUnreadableSummary");
    ASSERT_NE(sentence, nullptr);
    // Text that was cut would show as a label lower than its wrapped text needs at the width it
    // was given.
    EXPECT_GE(sentence->height(), sentence->heightForWidth(sentence->width()));
}

TEST_F(UnreadableCustomLayoutTest, TemplateMenuOffersTheFiveBuiltInLayoutsToStartAFreshOne) {
    makeModel();
    std::vector<Layout> chosen;
    // The callback records the choice and also creates the layout, so the test can follow one
    // choice from the menu to the library. The result of create is dropped on purpose, as the
    // model's entries are checked below.
    TemplateMenu menu("New Layout", "plus", [&](Layout layout) {
        chosen.push_back(layout);
        static_cast<void>(model->create(layout, nullptr));
    });
    std::vector<std::string> titles;
    for (const QAction* item : menu.items().actions()) {
        titles.push_back(item->text().toStdString());
    }
    // Compares the order as well as the names, which the index used below relies on.
    EXPECT_EQ(titles, (std::vector<std::string>{"Imperial Good Companion", "Velk Imperial", "Velk QWERTY", "Velk DUVO",
                                                "Velk 2-Layer"}));
    // Counting from zero, 3 is the fourth item, Velk DUVO.
    menu.items().actions().at(3)->trigger();
    // Lets anything the trigger has queued run before the results are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(chosen, std::vector<Layout>{Layout::velkDUVO});
    ASSERT_EQ(model->entries().size(), 1U);
    // The folder started empty, so this is the one entry, named after its template with a suffix.
    EXPECT_EQ(model->entries().front().name, "Velk DUVO (custom)");
    EXPECT_FALSE(model->entries().front().isUnreadable());
}

}  // namespace
}  // namespace velk
