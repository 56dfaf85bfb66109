// The search-index status kept in user defaults, so that another process can show the progress.
#pragma once

#include "Core/Dictionary/SpotlightIndexStatus.hpp"

#include <string_view>

namespace velk {

class UserDefaults;

// A value over a defaults store that outlives it.
class SpotlightIndexStatusStore {
public:
    // Posted on the default notification centre after every record, with no user info.
    static constexpr std::string_view didChangeNotification = "SpotlightIndexStatusStoreDidChange";

    explicit SpotlightIndexStatusStore(UserDefaults& defaults) : defaults_(&defaults) {}

    // What was last recorded; a state not recorded or not known reads as not started, a stop without a
    // known reason as failed.
    [[nodiscard]] SpotlightIndexStatus status() const;
    void record(const SpotlightIndexStatus& status) const;

private:
    UserDefaults* defaults_;
};

}  // namespace velk
