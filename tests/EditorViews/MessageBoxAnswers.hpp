// Answering the layout views' alerts and confirmations in a test: they open without a modal loop, so a
// test finds the box over the view, reads it and clicks one of its buttons as the user would.
#pragma once

#include "EditorViews/EditorAlert.hpp"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

namespace velk::testing {

// The title of the box open over the view; empty when none is open.
inline std::string shownAlert(const QWidget& over) {
    QCoreApplication::processEvents();
    const QMessageBox* box = EditorAlert::shown(over);
    return box != nullptr ? box->text().toStdString() : std::string();
}

// The message under the title of the box open over the view.
inline std::string shownAlertMessage(const QWidget& over) {
    const QMessageBox* box = EditorAlert::shown(over);
    return box != nullptr ? box->informativeText().toStdString() : std::string();
}

// Clicks the button of that title on the box open over the view, then lets its action run; false when
// there is no such box or button.
inline bool answerAlert(const QWidget& over, const std::string& button) {
    QCoreApplication::processEvents();
    QMessageBox* box = EditorAlert::shown(over);
    if (box == nullptr) {
        return false;
    }
    for (QAbstractButton* candidate : box->buttons()) {
        if (candidate->text().toStdString() == button) {
            QTest::mouseClick(candidate, Qt::LeftButton);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            return true;
        }
    }
    return false;
}

// The titles of the buttons of the box open over the view, in order.
inline std::vector<std::string> alertButtons(const QWidget& over) {
    std::vector<std::string> titles;
    if (const QMessageBox* box = EditorAlert::shown(over)) {
        for (const QAbstractButton* button : box->buttons()) {
            titles.push_back(button->text().toStdString());
        }
    }
    return titles;
}

}  // namespace velk::testing
