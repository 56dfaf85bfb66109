// A view's refresh, run on the next turn of the event loop after a model it draws announces a change, so it
// reads the new state, and run once however many changes come in one turn.
#pragma once

#include "Platform/Foundation/Observable.hpp"

#include <functional>
#include <vector>

class QObject;

namespace velk {

// A member of the view it refreshes: a refresh still queued when the view goes is dropped with it.
class QueuedRefresh {
public:
    QueuedRefresh(QObject& view, std::function<void()> refresh);
    QueuedRefresh(const QueuedRefresh&) = delete;
    QueuedRefresh& operator=(const QueuedRefresh&) = delete;

    // Every change the model announces from now on schedules the refresh.
    void watch(const ObservableObject& model);
    void schedule();

private:
    QObject& view_;
    std::function<void()> refresh_;
    bool isScheduled_ = false;
    std::vector<Subscription> subscriptions_;
};

}  // namespace velk
