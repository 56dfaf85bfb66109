/*
 * Turns a click into an import by the library model, asking for the file through the application's
 * dialogs when it was given them and through a Qt file dialog otherwise. Both paths return before
 * a file is chosen and hand the path to the model in a callback.
 */
#include "EditorViews/LayoutImportButton.hpp"

#include "Editor/LayoutFileDialogs.hpp"
#include "Editor/LayoutFileTypes.hpp"
#include "Editor/LayoutLibraryModel.hpp"

#include <QCoreApplication>
#include <QFileDialog>
#include <QStringList>

namespace velk {

namespace {

// Qt reads the patterns from the parentheses, separated by spaces: extensions a and b would give
// "Layout files (*.a *.b)".
[[nodiscard]] QString importedFilter() {
    QStringList patterns;
    for (const auto& type : LayoutFileTypes::imported()) {
        for (const auto& extension : type.extensions) {
            patterns << "*." + QString::fromStdString(extension);
        }
    }
    return QCoreApplication::translate("LayoutImportButton", "Layout files") + " (" + patterns.join(' ') + ")";
}

}  // namespace

LayoutImportButton::LayoutImportButton(LayoutLibraryModel& layouts, LayoutFileDialogs* dialogs, QWidget* parent)
    : SymbolLabelButton(tr("Import"), "square.and.arrow.down", parent), layouts_(layouts), dialogs_(dialogs) {
    setIdentifier("customLayoutImport");
    connect(this, &QToolButton::clicked, this, [this] { chooseFile(); });
}

void LayoutImportButton::chooseFile() {
    // The model lives as long as the program; the handler may run after the button has gone.
    LayoutLibraryModel& layouts = layouts_;
    if (dialogs_ != nullptr) {
        dialogs_->chooseFileToImport([&layouts](const std::filesystem::path& file) { layouts.importFile(file); });
        return;
    }
    auto* dialog = new QFileDialog(this, tr("Import Layout"), QString(), importedFilter());
    // `open` returns at once, so the dialog lives on the heap and deletes itself when closed. A
    // cancelled dialog emits no `fileSelected`, and nothing is imported.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this,
            [&layouts](const QString& file) { layouts.importFile(file.toStdString()); });
    dialog->open();
}

}  // namespace velk
