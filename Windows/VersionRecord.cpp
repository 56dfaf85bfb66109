/*
 * Keeps the record in a single user default that is read afresh on each call, so a query sees the
 * latest recordVersion.
 */
#include "Windows/VersionRecord.hpp"

namespace velk {

std::optional<std::string> VersionRecord::recorded() const {
    const std::optional<PropertyListValue> recorded = defaults.get().object(recordedVersionKey);
    // A value that is not a string counts as no record.
    if (!recorded || !recorded->isString()) {
        return std::nullopt;
    }
    return recorded->asString();
}

bool VersionRecord::isOfAnotherVersion() const {
    const std::optional<std::string> last = recorded();
    return last && *last != version;
}

void VersionRecord::recordVersion() const { defaults.get().set(recordedVersionKey, version); }

}  // namespace velk
