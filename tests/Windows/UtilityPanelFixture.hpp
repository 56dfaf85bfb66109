// What the utility panel's and window's tests share: a page of a size the test sets, the hide notices
// counted, and waiting for the panel's animated moves to end.
#pragma once

#include "Platform/Foundation/NotificationCenter.hpp"
#include "Windows/UtilityPanel.hpp"
#include "support/OffscreenApplication.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QSize>
#include <QTest>
#include <QWidget>

#include <string>

namespace velk::testing {

// A page that wants the size it is given, as a page whose content grows or shrinks.
class SizedPage : public QWidget {
public:
    explicit SizedPage(QSize size) : size_(size) {}

    void resizeTo(QSize size) {
        size_ = size;
        updateGeometry();
    }
    [[nodiscard]] QSize sizeHint() const override { return size_; }

private:
    QSize size_;
};

// Counts the hide notices of one panel.
class HideNotices {
public:
    explicit HideNotices(const UtilityPanel& panel)
        : token_(NotificationCenter::defaultCenter().addObserver(std::string(UtilityPanel::didHideNotification),
                                                                 [this, &panel](const Notification& notification) {
                                                                     if (UtilityPanel::panelOf(notification) == &panel)
                                                                         ++count;
                                                                 })) {}

    int count = 0;

private:
    ObserverToken token_;
};

// Longer than the panel's animated moves.
inline void waitForMoves() { QTest::qWait(400); }

// Lets the panel lay out, end its moves and paint, then saves what it shows to the file.
inline bool saveShown(UtilityPanel& panel, const std::string& file) {
    const auto settle = [] {
        for (int turn = 0; turn < 4; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    settle();
    waitForMoves();
    settle();
    return panel.grab().save(QString::fromStdString(file));
}

// Opens the panel and waits until it is the active window, which its key equivalents need.
inline bool openActive(UtilityPanel& panel) {
    panel.open();
    return QTest::qWaitForWindowActive(&panel);
}

}  // namespace velk::testing
