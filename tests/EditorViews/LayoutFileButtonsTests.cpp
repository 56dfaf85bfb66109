/*
 * Checks how layouts leave and enter the application as files, with recorded dialogs in place of
 * the system's. Going out, the share button writes an exchange file and passes its path to the
 * dialogs; a failure becomes an alert on the button. Coming in, the import button hands the picked
 * file to the model, which keeps the outcome, and layoutFileImport shows a kept failure as an
 * alert on the page. Since the model stands between the two, a test can also start an import there
 * directly.
 */
#include "Core/CustomLayouts/CustomLayoutFile.hpp"
#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "Editor/LayoutEditingSessionFixture.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "EditorViews/LayoutFileImport.hpp"
#include "EditorViews/LayoutImportButton.hpp"
#include "EditorViews/LayoutShareButton.hpp"
#include "EditorViews/MessageBoxAnswers.hpp"
#include "EditorViews/RecordingFileDialogs.hpp"
#include "support/OffscreenApplication.hpp"
#include "support/TemporaryConfigHome.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::CustomLayoutLibraryFolder;
using ::testing::ElementsAre;
using testing::Layout;
using testing::RecordingFileDialogs;
using ::testing::UnorderedElementsAre;
namespace fs = std::filesystem;

// The name is assigned directly, so even a blank one reaches the button.
CustomLayout layoutNamed(const std::string& name) {
    CustomLayout layout(testing::shippedTemplate(Layout::velkQWERTY));
    layout.displayName = name;
    return layout;
}

class LayoutShareButtonTest : public ::testing::Test {
protected:
    void SetUp() override { testing::offscreenApplication(); }

    // The button gets a pointer to the fixture's dialogs, so a failure set or cleared after this
    // call still takes effect. Each test holds its button in a local, which goes before the
    // dialogs do.
    std::unique_ptr<LayoutShareButton> shown(const std::string& name) {
        auto button = std::make_unique<LayoutShareButton>(layoutNamed(name), &dialogs);
        button->show();
        return button;
    }

    RecordingFileDialogs dialogs;
};

TEST_F(LayoutShareButtonTest, SharesTheLayoutAsAnExchangeFileNamedAfterIt) {
    const auto button = shown("Left/Right: 2");
    EXPECT_EQ(button->objectName().toStdString(), "layoutShare");
    EXPECT_EQ(button->text().toStdString(), "Share\u2026");
    QTest::mouseClick(button.get(), Qt::LeftButton);
    ASSERT_EQ(dialogs.shared.size(), 1U);
    // The slash and the colon each become a hyphen, turning "Left/Right: 2" into "Left-Right- 2".
    // Only the file's name changes; the display name inside it keeps its characters.
    EXPECT_EQ(dialogs.shared.front().filename(), "Left-Right- 2.velklayout");
    EXPECT_EQ(CustomLayoutFile::layoutInFile(dialogs.shared.front(), nullptr).displayName, "Left/Right: 2");
    EXPECT_EQ(testing::shownAlert(*button), "");
    EXPECT_FALSE(button->failure().has_value());
}

TEST_F(LayoutShareButtonTest, AFailedShareOffersToSaveTheFileUntilTheUserGivesUp) {
    // Both ways out are made to fail, so the first alert must carry the sharing error and the next
    // one the saving error.
    dialogs.shareFailure = "The sharing service went away.";
    dialogs.saveFailure = "The disk is full.";
    const auto button = shown("Work");
    QTest::mouseClick(button.get(), Qt::LeftButton);
    EXPECT_EQ(testing::shownAlert(*button), "Can't Export Layout");
    EXPECT_EQ(testing::shownAlertMessage(*button), "The sharing service went away.");
    // Message boxes order their buttons by platform, so only the set of them is compared.
    EXPECT_THAT(testing::alertButtons(*button), UnorderedElementsAre("Save to File\u2026", "OK"));

    // A failed save offers the same again.
    ASSERT_TRUE(testing::answerAlert(*button, "Save to File\u2026"));
    // The save is offered the same path that sharing was, not a second export.
    EXPECT_EQ(dialogs.saved, dialogs.shared);
    EXPECT_EQ(testing::shownAlertMessage(*button), "The disk is full.");
    EXPECT_THAT(testing::alertButtons(*button), UnorderedElementsAre("Save to File\u2026", "OK"));

    dialogs.saveFailure.reset();
    ASSERT_TRUE(testing::answerAlert(*button, "Save to File\u2026"));
    // Failed attempts are recorded too: the first save failed, the second worked, which makes two.
    EXPECT_EQ(dialogs.saved.size(), 2U);
    EXPECT_EQ(testing::shownAlert(*button), "");
    EXPECT_FALSE(button->failure().has_value());
}

TEST_F(LayoutShareButtonTest, ALayoutWithoutANameIsNeitherWrittenNorShared) {
    const auto button = shown(" \n");
    QTest::mouseClick(button.get(), Qt::LeftButton);
    EXPECT_TRUE(dialogs.shared.empty());
    EXPECT_EQ(testing::shownAlert(*button), "Can't Export Layout");
    EXPECT_EQ(testing::shownAlertMessage(*button), "A layout without a name cannot be exported.");
    // With no file written there is nothing to save, so the alert offers only "OK". A name of
    // nothing but a space and a line break counts as none.
    EXPECT_THAT(testing::alertButtons(*button), ElementsAre("OK"));
    ASSERT_TRUE(testing::answerAlert(*button, "OK"));
    EXPECT_FALSE(button->failure().has_value());
}

class LayoutImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::offscreenApplication();
        pageView = std::make_unique<QWidget>();
        pageView->resize(400, 300);
        pageView->show();
        // The page owns the button as its parent, so the plain pointer is never deleted here. The
        // page is declared after the model and the dialogs and is therefore destroyed before them,
        // button included.
        button = new LayoutImportButton(model, &dialogs, pageView.get());
        layoutFileImport(*pageView, model);
    }

    // Binary mode writes the bytes unchanged. The stream is a temporary, so the file is flushed
    // and closed at the end of that statement, before its path is handed to a dialog.
    [[nodiscard]] fs::path fileHolding(const std::string& name, const std::string& bytes) const {
        const auto file = files.path() / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    CustomLayoutLibraryFolder folder;
    testing::TemporaryDirectory files;
    LayoutLibraryModel model{folder.library, LayoutSaving::eachChange};
    RecordingFileDialogs dialogs;
    // Made once the application exists.
    std::unique_ptr<QWidget> pageView;
    LayoutImportButton* button = nullptr;
};

TEST_F(LayoutImportTest, ImportsThePickedFileAndNothingWhenThePickIsCancelled) {
    EXPECT_EQ(button->objectName().toStdString(), "customLayoutImport");
    // No file has been set as picked yet, which is how the dialogs report a cancelled pick. The
    // dialog was opened once, but nothing is imported and no alert appears.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(dialogs.importsChosen, 1);
    EXPECT_TRUE(model.entries().empty());
    EXPECT_EQ(testing::shownAlert(*pageView), "");

    dialogs.picked =
        fileHolding("mine.velklayout", R"({ "formatVersion": 2, "base": "igc", "displayName": "Mine", "keys": {} })");
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(model.entries().size(), 1U);
    EXPECT_EQ(model.entries().front().name, "Mine");
    // The model goes on holding the import, as no chooser is there to open it and clear the note.
    EXPECT_EQ(model.imported(), LayoutChoice::custom("Mine"));
    EXPECT_EQ(testing::shownAlert(*pageView), "");
}

TEST_F(LayoutImportTest, AFailedImportShowsTheModelsSentenceUntilDismissed) {
    dialogs.picked = fileHolding("notes.json", "these are notes");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(testing::shownAlert(*pageView), "Can't Import Layout");
    EXPECT_EQ(testing::shownAlertMessage(*pageView),
              "The file is not JSON, so it cannot be a layout. Nothing was imported.");
    EXPECT_THAT(testing::alertButtons(*pageView), ElementsAre("OK"));
    ASSERT_TRUE(testing::answerAlert(*pageView, "OK"));
    // Dismissing the alert must clear the failure in the model as well. If it stayed, it could
    // come up again the next time the page is shown.
    EXPECT_FALSE(model.importFailure().has_value());
    EXPECT_EQ(testing::shownAlert(*pageView), "");
    EXPECT_TRUE(model.entries().empty());
}

TEST_F(LayoutImportTest, AFailureKeptWhileThePageIsHiddenShowsWhenItComesBack) {
    pageView->hide();
    model.importData("[1, 2]");
    // Gives an alert the chance to appear while the page is hidden, so that its absence on the
    // next line means something.
    QCoreApplication::processEvents();
    EXPECT_EQ(EditorAlert::shown(*pageView), nullptr);
    pageView->show();
    // No events are processed in between, so the alert has to be there by the time show returns.
    // "[1, 2]" parses as JSON, hence a different sentence from the one for plain notes.
    EXPECT_EQ(testing::shownAlert(*pageView), "Can't Import Layout");
    EXPECT_EQ(testing::shownAlertMessage(*pageView), "The file is JSON, but not a layout. Nothing was imported.");
}

}  // namespace
}  // namespace velk
