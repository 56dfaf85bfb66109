/*
 * Collapses a burst of change announcements into one queued refresh, with isScheduled_ marking
 * that one is pending.
 */
#include "EditorViews/QueuedRefresh.hpp"

#include <QMetaObject>
#include <QObject>

#include <utility>

namespace velk {

QueuedRefresh::QueuedRefresh(QObject& view, std::function<void()> refresh)
    : view_(view), refresh_(std::move(refresh)) {}

void QueuedRefresh::watch(const ObservableObject& model) {
    subscriptions_.push_back(model.objectWillChange().subscribe([this] { schedule(); }));
}

void QueuedRefresh::schedule() {
    if (isScheduled_) {
        return;
    }
    isScheduled_ = true;
    QMetaObject::invokeMethod(
        &view_,
        [this] {
            // Cleared before the refresh runs, so a change announced during it queues another one.
            isScheduled_ = false;
            refresh_();
        },
        Qt::QueuedConnection);
}

}  // namespace velk
