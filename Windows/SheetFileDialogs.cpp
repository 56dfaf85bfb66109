/*
 * Runs the import and save dialogs on the utility panel and passes sharing on to the layout share,
 * with saving as the way offered beside it. The dialogs open without blocking, so results arrive
 * later through their signals. Every entry point first checks that the panel still exists, and
 * both dialogs go through openWindowModal, which ties their end to the panel's sheet notification.
 */
#include "Windows/SheetFileDialogs.hpp"

#include "Core/CustomLayouts/CustomLayoutFile.hpp"
#include "Editor/LayoutFileTypes.hpp"
#include "Platform/Foundation/Files.hpp"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>

#include <cerrno>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk {

namespace {

// "Layout files (*.json *.velklayout)" for the types given.
QString filterFor(const QString& description, const std::vector<LayoutFileTypes::FileType>& types) {
    QStringList patterns;
    for (const LayoutFileTypes::FileType& type : types) {
        for (const std::string& extension : type.extensions) {
            const QString pattern = "*." + QString::fromStdString(extension);
            // Types may share an extension: json, velklayout, json gives "*.json *.velklayout", in
            // the order of first appearance.
            if (!patterns.contains(pattern)) {
                patterns << pattern;
            }
        }
    }
    return description + " (" + patterns.join(' ') + ")";
}

// Takes the first extension of the exchange type, without a dot, so that type must list at least
// one.
QString exportedSuffix() { return QString::fromStdString(LayoutFileTypes::velkLayout().extensions.front()); }

// A save dialog whose file always ends in the exchange file's extension, added before the dialog asks whether
// to replace a file of that name.
class LayoutSaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty()) {
            const QString& file = chosen.first();
            // A folder's name is left alone so that accepting it can open the folder. The default
            // suffix helps only names without one, so "a.json" becomes "a.json.velklayout" here.
            if (!QFileInfo(file).isDir() && !file.endsWith("." + exportedSuffix())) {
                selectFile(file + "." + exportedSuffix());
            }
        }
        QFileDialog::accept();
    }
};

// Window-modal on its panel, which announces the dialog's end, and deleted once closed. The program's own
// dialog, so that every desktop gets the same rules.
void openWindowModal(QFileDialog& dialog) {
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::WindowModal);
    // The finished signal comes for accepting and cancelling alike, so the panel hears of both.
    QObject::connect(&dialog, &QDialog::finished, &dialog, [panel = QPointer<QWidget>(dialog.parentWidget())] {
        if (panel) {
            LayoutShare::announce(LayoutShare::windowDidEndSheetNotification, *panel);
        }
    });
    // Returns at once, unlike exec(), so the callers' handlers must own what they need.
    dialog.open();
}

// Uses Qt's file name encoding, so the bytes match the names Qt itself gives to the file system.
std::filesystem::path pathOf(const QString& file) { return QFile::encodeName(file).toStdString(); }

}  // namespace

SheetFileDialogs::SheetFileDialogs(UtilityPanel& parent, LayoutShare& layoutShare)
    : parent_(&parent), layoutShare_(layoutShare) {}

void SheetFileDialogs::chooseFileToImport(std::function<void(const std::filesystem::path&)> handler) {
    if (!parent_) {
        return;
    }
    auto* dialog = new QFileDialog(parent_, QObject::tr("Import Layout"), QDir::homePath(),
                                   filterFor(QObject::tr("Layout files"), LayoutFileTypes::imported()));
    dialog->setObjectName("layoutImportDialog");
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // The handler is moved into the connection and lives as long as the dialog; cancelling emits
    // no fileSelected, so it is then not called.
    QObject::connect(dialog, &QFileDialog::fileSelected,
                     [handler = std::move(handler)](const QString& file) { handler(pathOf(file)); });
    openWindowModal(*dialog);
}

void SheetFileDialogs::share(const std::filesystem::path& file, std::function<void(const std::exception&)> failed) {
    if (!parent_) {
        return;
    }
    // The callback holds a copy of this object, so it still works if the original is gone by the
    // time saving is picked. save() checks the panel again for the same reason.
    layoutShare_.share(
        file, *parent_, [dialogs = *this, file, failed]() mutable { dialogs.save(file, failed); }, failed);
}

void SheetFileDialogs::save(const std::filesystem::path& file, std::function<void(const std::exception&)> failed) {
    if (!parent_) {
        return;
    }
    auto* dialog = new LayoutSaveDialog(parent_, QObject::tr("Save Layout"), QDir::homePath(),
                                        filterFor(QObject::tr("Velk Keys layouts"), LayoutFileTypes::exported()));
    dialog->setObjectName("layoutSaveDialog");
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(exportedSuffix());
    // The stem drops the last extension: "Mine.velklayout" is proposed as "Mine".
    dialog->selectFile(QString::fromStdString(file.stem().string()));
    QObject::connect(
        dialog, &QFileDialog::fileSelected, [file, failed = std::move(failed)](const QString& destination) {
            // Exceptions must not pass through Qt's signal delivery, so failures to read or write
            // end here and go to `failed`. The source is read only now, so it must still exist
            // once the user has chosen.
            try {
                const std::optional<std::string> bytes = files::readFile(file, CustomLayoutFile::maximumBytes);
                if (!bytes) {
                    // No bytes means there was nothing to read; throwing sends this case through
                    // the same handler as the other errors.
                    throw files::FileError("read", file, ENOENT);
                }
                files::writeAtomically(pathOf(destination), *bytes);
            } catch (const std::exception& error) {
                failed(error);
            }
        });
    openWindowModal(*dialog);
}

}  // namespace velk
