#include "App/QtMainQueue.hpp"

#include "Platform/Foundation/MainQueue.hpp"

#include <QCoreApplication>
#include <QTimer>

#include <cmath>

namespace velk {

namespace {

// Fires at the earliest deadline; made once on the main thread.
QTimer& deadlineTimer() {
    static QTimer* const timer = [] {
        auto* made = new QTimer(QCoreApplication::instance());
        made->setSingleShot(true);
        made->setTimerType(Qt::PreciseTimer);
        return made;
    }();
    return *timer;
}

void turn() {
    MainQueue::runDue();
    if (const std::optional<double> deadline = MainQueue::nextDeadline()) {
        const double wait = std::max(0.0, *deadline - MainQueue::now());
        deadlineTimer().start(static_cast<int>(std::ceil(wait * 1000)));
    }
}

}  // namespace

void QtMainQueue::install() {
    QObject::connect(&deadlineTimer(), &QTimer::timeout, turn);
    // Called from any thread: a queued call runs the turn on the main thread.
    MainQueue::setWakeUp([] { QMetaObject::invokeMethod(QCoreApplication::instance(), turn, Qt::QueuedConnection); });
    QMetaObject::invokeMethod(QCoreApplication::instance(), turn, Qt::QueuedConnection);
}

}  // namespace velk
