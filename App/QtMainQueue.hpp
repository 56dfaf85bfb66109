// Turns the main queue, and with it every timer, on the Qt event loop of the running application.
#pragma once

namespace velk {

class QtMainQueue {
public:
    QtMainQueue() = delete;

    // Once, on the main thread, after the QApplication is made; the queue runs for as long as it does.
    static void install();
};

}  // namespace velk
