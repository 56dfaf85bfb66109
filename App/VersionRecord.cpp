/*
 * Compares the stored version with the record's own; a missing or non-string value counts as no
 * other version, as on a first run.
 */
#include "App/VersionRecord.hpp"

#include <optional>

namespace velk {

bool VersionRecord::isOfAnotherVersion() const {
    const std::optional<PropertyListValue> recorded = defaults.get().object(recordedVersionKey);
    if (!recorded || !recorded->isString()) {
        return false;
    }
    return recorded->asString() != version;
}

}  // namespace velk
