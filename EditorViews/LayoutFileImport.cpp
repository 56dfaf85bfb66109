/*
 * Keeps a single message box in step with the failure the library model holds. Model announcements
 * and the page's Show event both queue `refresh`, which opens a box, rewrites the open one or
 * closes it according to the failure found at that moment. The handler given to the box clears the
 * failure in the model.
 */
#include "EditorViews/LayoutFileImport.hpp"

#include "Editor/LayoutLibraryModel.hpp"
#include "EditorViews/EditorAlert.hpp"

#include <QEvent>
#include <QWidget>

namespace velk {

// The page is the QObject parent and so deletes this object. The direct `refresh` at the end picks
// up a failure the model already held before the subscription began.
LayoutFileImport::LayoutFileImport(LayoutLibraryModel& layouts, QWidget& page)
    : QObject(&page), layouts_(layouts), page_(page) {
    page_.installEventFilter(this);
    // The model announces before it changes: the alert follows at the next turn, with the new value.
    changes_ = layouts_.objectWillChange().subscribe([this] {
        QMetaObject::invokeMethod(
            this, [this] { refresh(); }, Qt::QueuedConnection);
    });
    refresh();
}

bool LayoutFileImport::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &page_ && event->type() == QEvent::Show) {
        QMetaObject::invokeMethod(
            this, [this] { refresh(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void LayoutFileImport::refresh() {
    const auto& failure = layouts_.importFailure();
    if (!failure) {
        if (alert_) {
            alert_->close();
        }
        return;
    }
    const QString message = tr("%1 Nothing was imported.").arg(QString::fromStdString(failure->message));
    if (alert_) {
        // A later failure replaces the one on show.
        alert_->setInformativeText(message);
        return;
    }
    // Visibility gates opening alone: an open box was already rewritten above, and a failure met
    // while the page is hidden waits for the Show event.
    if (!page_.isVisible()) {
        return;
    }
    alert_ = EditorAlert::open(page_, tr("Can't Import Layout"), message, {{tr("OK"), QMessageBox::AcceptRole, {}}},
                               [this] { layouts_.dismissImportFailure(); });
}

LayoutFileImport& layoutFileImport(QWidget& page, LayoutLibraryModel& layouts) {
    return *new LayoutFileImport(layouts, page);
}

}  // namespace velk
