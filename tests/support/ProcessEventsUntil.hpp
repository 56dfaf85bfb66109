// Running Qt's events while a test waits for something another process or a timer brings about.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace velk::testing {

// Runs Qt's events until the condition holds, for at most two seconds; whether it came to hold.
inline bool processEventsUntil(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return condition();
}

}  // namespace velk::testing
