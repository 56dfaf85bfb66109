/*
 * Reads the item count out of whichever case the status holds, and names the stop reasons. Those
 * names are also the stored form that the status store writes and compares, so changing one makes
 * reasons already recorded unrecognised.
 */
#include "Core/Dictionary/SpotlightIndexStatus.hpp"

#include "Platform/Foundation/Error.hpp"

namespace velk {

std::int64_t SpotlightIndexStatus::indexedItems() const {
    if (const auto* indexing = std::get_if<Indexing>(&value_)) {
        return indexing->indexedItems;
    }
    if (const auto* ready = std::get_if<Ready>(&value_)) {
        return ready->indexedItems;
    }
    if (const auto* stopped = std::get_if<Stopped>(&value_)) {
        return stopped->indexedItems;
    }
    return 0;
}

std::string_view rawValue(SpotlightIndexStatus::StoppedReason reason) {
    switch (reason) {
        case SpotlightIndexStatus::StoppedReason::quotaExceeded:
            return "quotaExceeded";
        case SpotlightIndexStatus::StoppedReason::failed:
            return "failed";
    }
    // Reached only by a value that is none of the enumerators.
    fatal("SpotlightIndexStatus::StoppedReason holds no case");
}

}  // namespace velk
