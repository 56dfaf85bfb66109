/*
 * Shows the reminder only when the record names another version, and records the running one from
 * the callback, not before.
 */
#include "App/UpdateAnnouncement.hpp"

#include <utility>

namespace velk {

UpdateAnnouncement::UpdateAnnouncement(VersionRecord record, std::shared_ptr<UpdateReminder> reminder)
    : record_(std::move(record)), reminder_(std::move(reminder)) {}

void UpdateAnnouncement::announceIfUpdated() {
    if (!record_.isOfAnotherVersion()) {
        return;
    }
    // The callback holds its own copy of the record, so it does not need this object to exist when
    // it runs.
    reminder_->show([record = record_] { record.recordVersion(); });
}

}  // namespace velk
