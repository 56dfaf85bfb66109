// The notification that a newly installed version runs, posted once after the program was updated.
#pragma once

#include "App/UpdateReminder.hpp"
#include "Windows/VersionRecord.hpp"

#include <memory>

namespace velk {

class UpdateAnnouncement {
public:
    UpdateAnnouncement(VersionRecord record, std::shared_ptr<UpdateReminder> reminder);

    // After another version ran, shows the installed reminder and records this version once the desktop has
    // taken it, so that a notification that was not shown is tried again at the next start. The first run
    // records nothing here.
    void announceIfUpdated();

private:
    VersionRecord record_;
    std::shared_ptr<UpdateReminder> reminder_;
};

}  // namespace velk
