/*
 * A click writes the layout to a temporary file, then passes it to the application's dialogs or,
 * when there are none, to a Qt save dialog. Errors end in fail(), which keeps the current failure
 * and opens an alert for it. The callbacks from failing() and saving() refer to each other: a
 * failed share offers a save, and a failed save offers the same save again. Both hold the button
 * through a QPointer and do nothing once it is destroyed.
 */
#include "EditorViews/LayoutShareButton.hpp"

#include "Editor/LayoutFileDialogs.hpp"
#include "Editor/LayoutFileItem.hpp"
#include "EditorViews/EditorAlert.hpp"
#include "Platform/Foundation/Files.hpp"

#include <QCoreApplication>
#include <QFileDialog>
#include <QStringList>

#include <exception>
#include <utility>

namespace velk {

namespace {

// The filter of a save dialog for the exported file types.
[[nodiscard]] QString exportedFilter() {
    QStringList patterns;
    for (const auto& type : LayoutFileTypes::exported()) {
        for (const auto& extension : type.extensions) {
            // Qt reads the patterns from inside the parentheses, separated by spaces, so the
            // extensions "one" and "two" end up as "(*.one *.two)".
            patterns << "*." + QString::fromStdString(extension);
        }
    }
    return QCoreApplication::translate("LayoutShareButton", "Velk Keys layouts") + " (" + patterns.join(' ') + ")";
}

}  // namespace

LayoutShareButton::LayoutShareButton(CustomLayout layout, LayoutFileDialogs* dialogs, QWidget* parent)
    : SymbolLabelButton(tr("Share…"), "square.and.arrow.up", parent), layout_(std::move(layout)), dialogs_(dialogs) {
    setIdentifier("layoutShare");
    connect(this, &QToolButton::clicked, this, [this] { share(); });
}

void LayoutShareButton::share() {
    std::filesystem::path file;
    try {
        file = LayoutFileItem{layout_}.temporaryFile();
    } catch (const std::exception& error) {
        // No file was written, so there is nothing to save: the empty function leaves the alert
        // with only its OK button.
        fail(error.what(), {});
        return;
    }
    if (dialogs_ == nullptr) {
        saveWithoutDialogs(file);
        return;
    }
    dialogs_->share(file, failing(file));
}

// The dialogs may answer after this button has gone.
std::function<void()> LayoutShareButton::saving(const std::filesystem::path& file) {
    return [self = QPointer(this), file] {
        if (self && self->dialogs_ != nullptr) {
            self->dialogs_->save(file, self->failing(file));
        }
    };
}

std::function<void(const std::exception&)> LayoutShareButton::failing(const std::filesystem::path& file) {
    return [self = QPointer(this), file](const std::exception& error) {
        if (self) {
            self->fail(error.what(), self->saving(file));
        }
    };
}

void LayoutShareButton::fail(std::string message, std::function<void()> save) {
    failure_ = Failure{std::move(message), std::move(save)};
    // Closing the replaced alert must not clear the newer failure. If failure 2 arrives while
    // alert 1 is open, failures_ is already 2 when alert 1 reports its closing with current 1, so
    // failure_ stays.
    const int current = ++failures_;
    if (alert_) {
        alert_->close();
    }
    std::vector<EditorAlert::Button> buttons;
    if (failure_->save) {
        buttons.push_back({tr("Save to File…"), QMessageBox::AcceptRole, failure_->save});
    }
    buttons.push_back({tr("OK"), QMessageBox::RejectRole, {}});
    alert_ = EditorAlert::open(*this, tr("Can't Export Layout"), QString::fromStdString(failure_->message),
                               std::move(buttons), [this, current] {
                                   if (current == failures_) {
                                       failure_.reset();
                                   }
                               });
}

void LayoutShareButton::saveWithoutDialogs(const std::filesystem::path& file) {
    auto* dialog =
        new QFileDialog(this, tr("Save Layout"), QString::fromStdString(file.filename().string()), exportedFilter());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    connect(dialog, &QFileDialog::fileSelected, this, [this, file](const QString& chosen) {
        try {
            // The temporary file is read only once a destination is chosen, with a limit of 16 <<
            // 20 = 16,777,216 bytes.
            const auto bytes = files::readFile(file, 16 << 20);
            files::writeAtomically(chosen.toStdString(), bytes.value_or(std::string()));
        } catch (const std::exception& error) {
            fail(error.what(), {});
        }
    });
    dialog->open();
}

}  // namespace velk
