/*
 * Runs the save, import and share dialogs on a real panel, with files in a temporary folder and a
 * fake app that journals what it is asked. A Rig opens a dialog through SheetFileDialogs, finds it
 * again among the panel's children and answers it as a user would. The outcome is read from the
 * files on disk, the collected failure messages and the journal. Since a share can be under way on
 * the same panel, the tests also check that the end of a dialog ends it.
 */
#include "Platform/Desktop/ScreenPresenter.hpp"
#include "Platform/Foundation/Files.hpp"
#include "Windows/FakeActivatingApp.hpp"
#include "Windows/SheetFileDialogs.hpp"
#include "support/MainQueueDriver.hpp"
#include "support/OffscreenApplication.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    const std::optional<std::string> bytes = files::readFile(file, 1 << 20);
    // An unreadable file gives a text and not an exception, so a failed comparison prints what was
    // wrong.
    return bytes.value_or("(missing)");
}

// A picker that stays open until the share ends.
class OpenPicker final : public SharingServicePicker {
public:
    // Drops closed without calling it, so the picker itself reports no end and the share stays
    // under way until something else ends it.
    void show(const std::vector<Item>& /*items*/, QPoint /*at*/, QWidget& /*over*/,
              std::function<void(std::optional<std::size_t>)> /*closed*/) override {}
};

// The order of the members matters: activation is built from app, share from both, and dialogs
// from panel and share. Destruction runs the other way, so none outlives what it refers to.
struct Rig {
    QApplication& application = testing::offscreenApplication();
    testing::MainQueueDriver loop;
    testing::Journal journal;
    testing::FakeActivatingApp app{journal};
    TemporaryActivation activation{app, NotificationCenter::defaultCenter(), Timer::scheduled};
    LayoutShare share{
        app, activation, NotificationCenter::defaultCenter(), [] { return std::make_unique<OpenPicker>(); }, {}};
    ScreenPresenter presenter;
    UtilityPanel panel{presenter};
    SheetFileDialogs dialogs{panel, share};
    testing::TemporaryDirectory folder;
    // The dot in "v1.2" shows whether just the last extension is removed from the proposed name.
    // The folder of its own keeps the export apart from the copies that tests save.
    fs::path exported = folder.path() / "exports" / "Velk Imperial (custom) v1.2.velklayout";
    std::vector<std::string> failures;

    Rig() {
        // The exports folder is made by no other step here, so the write has to create it along
        // with the file.
        files::writeAtomically(exported, R"({"name": "Velk Imperial (custom) v1.2"})");
        panel.resize(400, 300);
        panel.show();
    }

    // The dialog open on the panel.
    QFileDialog& dialog() {
        auto* found = panel.findChild<QFileDialog*>();
        // Throws when no dialog is open, so a test fails with this text and not on a null pointer.
        if (found == nullptr) throw std::runtime_error("no dialog on the panel");
        return *found;
    }
    void save() {
        dialogs.save(exported, [this](const std::exception& error) { failures.push_back(error.what()); });
    }
    // Types the name into the save dialog and presses Save.
    void saveAs(const fs::path& file) {
        QFileDialog& shown = dialog();
        // The folder is set first and the field then gets the bare file name, as it would from a
        // user who had browsed there.
        shown.setDirectory(QString::fromStdString(file.parent_path().string()));
        shown.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file.filename().string()));
        // accept() is protected in QFileDialog, but as a slot it can be invoked by its name.
        QMetaObject::invokeMethod(&shown, "accept");
        QCoreApplication::processEvents();
    }
};

TEST(SheetFileDialogs, SavingProposesTheNameWithoutItsExtensionAndTheCopyEndsInTheExchangeExtension) {
    struct Case {
        std::string typed;
        std::string saved;
    };
    // The extension is added unless the name already ends in it. "Mine.velklayout" therefore stays
    // as it is, "Mine.json" keeps its own ending and gets the second one after it, and the ".2" of
    // "v1.2" does not pass for an extension.
    for (const Case& c : std::vector<Case>{{"Velk Imperial (custom) v1.2", "Velk Imperial (custom) v1.2.velklayout"},
                                           {"Mine", "Mine.velklayout"},
                                           {"Mine.velklayout", "Mine.velklayout"},
                                           {"Mine.json", "Mine.json.velklayout"}}) {
        Rig rig;
        rig.save();
        QFileDialog& dialog = rig.dialog();
        EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("fileNameEdit")->text(), "Velk Imperial (custom) v1.2");
        rig.saveAs(rig.folder.path() / c.typed);
        EXPECT_EQ(contents(rig.folder.path() / c.saved), contents(rig.exported)) << c.typed;
        EXPECT_TRUE(rig.failures.empty()) << c.typed;
    }
}

TEST(SheetFileDialogs, SavingOverAFileReplacesItOnceTheUserAgrees) {
    Rig rig;
    const fs::path existing = rig.folder.path() / "Old.velklayout";
    files::writeAtomically(existing, "old");
    rig.save();
    // The dialog asks in a message box of its own before it replaces the file.
    QTimer::singleShot(0, [] {
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (question != nullptr) question->button(QMessageBox::Yes)->click();
    });
    // Accepting waits in the message box's own event loop, so the timer that answers it must have
    // been started before this call.
    rig.saveAs(existing);
    EXPECT_EQ(contents(existing), contents(rig.exported));
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(rig.folder.path())) left.push_back(entry.path().filename());
    // An atomic write goes through a temporary file, and one left behind would make this 3.
    EXPECT_EQ(left.size(), 2U) << "the copy and the export folder; no temporary file remains";
}

TEST(SheetFileDialogs, AFailedReadOrWriteReachesFailedWithItsReason) {
    {
        Rig rig;
        // A destination inside what is a file, not a folder.
        files::writeAtomically(rig.folder.path() / "plain", "");
        rig.save();
        // The dialog's answer: a folder it showed may have become unwritable since.
        emit rig.dialog().fileSelected(
            QString::fromStdString((rig.folder.path() / "plain" / "Mine.velklayout").string()));
        ASSERT_EQ(rig.failures.size(), 1U);
        // Compares only the start of the message, as the rest depends on the path and the system.
        EXPECT_NE(rig.failures[0].find("Could not"), std::string::npos) << rig.failures[0];
    }
    {
        Rig rig;
        // Removed before the dialog opens. The dialog still appears, and the failure comes when
        // the name is accepted and the export is read.
        fs::remove(rig.exported);
        rig.save();
        rig.saveAs(rig.folder.path() / "Mine");
        ASSERT_EQ(rig.failures.size(), 1U);
        EXPECT_NE(rig.failures[0].find("Could not read"), std::string::npos) << rig.failures[0];
        // The failed read must not leave an empty or partial copy at the destination.
        EXPECT_FALSE(fs::exists(rig.folder.path() / "Mine.velklayout"));
    }
}

TEST(SheetFileDialogs, CancellingCallsNothing) {
    Rig rig;
    rig.save();
    rig.dialog().reject();
    bool imported = false;
    rig.dialogs.chooseFileToImport([&](const fs::path&) { imported = true; });
    rig.dialog().reject();
    QCoreApplication::processEvents();
    EXPECT_TRUE(rig.failures.empty());
    EXPECT_FALSE(imported);
    // The one entry is the exports folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(rig.folder.path()), fs::directory_iterator()), 1)
        << "nothing written beside the export";
}

TEST(SheetFileDialogs, EveryDialogsEndEndsAShareOnItsPanel) {
    struct Case {
        std::string name;
        std::function<void(Rig&)> open;
        std::function<void(QFileDialog&)> end;
    };
    const std::vector<Case> cases = {
        {"save cancelled", [](Rig& rig) { rig.save(); }, [](QFileDialog& dialog) { dialog.reject(); }},
        {"save done", [](Rig& rig) { rig.save(); },
         [](QFileDialog& dialog) {
             dialog.findChild<QLineEdit*>("fileNameEdit")->setText("Mine");
             QMetaObject::invokeMethod(&dialog, "accept");
         }},
        {"import cancelled", [](Rig& rig) { rig.dialogs.chooseFileToImport([](const fs::path&) {}); },
         [](QFileDialog& dialog) { dialog.reject(); }},
    };
    for (const Case& c : cases) {
        Rig rig;
        // Set before sharing, so that the share is under way as soon as the call returns and the
        // dialog opens on top of it.
        rig.app.activatesAtOnce = true;
        rig.dialogs.share(rig.exported, [&](const std::exception& error) { rig.failures.push_back(error.what()); });
        // A share that had not begun would make the check for its end pass for nothing.
        ASSERT_TRUE(rig.share.isUnderWay()) << c.name;
        c.open(rig);
        QFileDialog& dialog = rig.dialog();
        // The case that saves types just "Mine", so the folder is set here to keep the copy inside
        // the temporary one.
        dialog.setDirectory(QString::fromStdString(rig.folder.path().string()));
        // Starting the share and opening the dialog may have been journalled too. Cleared here,
        // the journal holds what the dialog's end causes, which must be a single return of the
        // focus.
        rig.journal.clear();
        c.end(dialog);
        QCoreApplication::processEvents();
        EXPECT_FALSE(rig.share.isUnderWay()) << c.name;
        EXPECT_EQ(rig.journal, testing::Journal{"returnFocus"}) << c.name;
        EXPECT_TRUE(rig.failures.empty()) << c.name;
    }
}

TEST(SheetFileDialogs, TheImportDialogTakesOneExistingFileOfTheImportedTypes) {
    Rig rig;
    std::vector<fs::path> chosen;
    rig.dialogs.chooseFileToImport([&](const fs::path& file) { chosen.push_back(file); });
    QFileDialog& dialog = rig.dialog();
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile) << "one file, never a folder";
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog.nameFilters(), QStringList{"Layout files (*.json *.velklayout)"});
    dialog.setDirectory(QString::fromStdString(rig.exported.parent_path().string()));
    dialog.selectFile(QString::fromStdString(rig.exported.string()));
    QMetaObject::invokeMethod(&dialog, "accept");
    // A list and not a flag, so a callback that came twice would fail here.
    EXPECT_EQ(chosen, (std::vector<fs::path>{rig.exported}));
}

}  // namespace
}  // namespace velk
