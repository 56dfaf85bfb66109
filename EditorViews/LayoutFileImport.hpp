// The import alert of a page: "Can't Import Layout" with the library model's sentence, shown whenever the
// model holds an import failure and the page is on screen, so a failure kept while the page was hidden
// shows when it comes back. Dismissing the alert clears the failure.
#pragma once

#include "Platform/Foundation/Observable.hpp"

#include <QObject>
#include <QPointer>

class QMessageBox;
class QWidget;

namespace velk {

class LayoutLibraryModel;

class LayoutFileImport : public QObject {
    Q_OBJECT

public:
    // Belongs to the page; the model outlives it.
    LayoutFileImport(LayoutLibraryModel& layouts, QWidget& page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    LayoutLibraryModel& layouts_;
    QWidget& page_;
    QPointer<QMessageBox> alert_;
    Subscription changes_;
};

// Puts the import alert of the model on the page.
LayoutFileImport& layoutFileImport(QWidget& page, LayoutLibraryModel& layouts);

}  // namespace velk
