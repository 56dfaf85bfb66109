/*
 * Spreads a status over four user defaults keys and builds it back from them. The state's name
 * decides which of the other keys are read, so record() and status() must agree on the names and
 * the keys. Neither keeps a copy in memory, so each call to status() reads the defaults again.
 */
#include "Core/Dictionary/SpotlightIndexStatusStore.hpp"

#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

#include <optional>
#include <string>
#include <variant>

namespace velk {

namespace {

constexpr std::string_view stateKey = "spotlightIndexState";
constexpr std::string_view indexedItemsKey = "spotlightIndexedItems";
constexpr std::string_view totalItemsKey = "spotlightIndexTotalItems";
constexpr std::string_view stoppedReasonKey = "spotlightIndexStoppedReason";

// Gives the stored name of each case. The names must match those status() compares with, and
// std::visit does not compile if a case has no overload.
struct StateName {
    std::string_view operator()(const SpotlightIndexStatus::Indexing&) const { return "indexing"; }
    std::string_view operator()(const SpotlightIndexStatus::Ready&) const { return "ready"; }
    std::string_view operator()(const SpotlightIndexStatus::Stopped&) const { return "stopped"; }
    std::string_view operator()(const SpotlightIndexStatus::NotStarted&) const { return "notStarted"; }
    std::string_view operator()(const SpotlightIndexStatus::Unavailable&) const { return "unavailable"; }
};

}  // namespace

SpotlightIndexStatus SpotlightIndexStatusStore::status() const {
    const std::int64_t indexedItems = defaults_->integer(indexedItemsKey);
    const std::string state = defaults_->string(stateKey).value_or("");
    if (state == "indexing") {
        return SpotlightIndexStatus::Indexing{indexedItems, defaults_->integer(totalItemsKey)};
    }
    if (state == "ready") {
        return SpotlightIndexStatus::Ready{indexedItems};
    }
    if (state == "stopped") {
        const std::optional<std::string> reason = defaults_->string(stoppedReasonKey);
        const auto quotaExceeded = SpotlightIndexStatus::StoppedReason::quotaExceeded;
        // A missing reason compares unequal to the name, so it falls to failed just as an unknown
        // one does.
        return SpotlightIndexStatus::Stopped{indexedItems, reason == rawValue(quotaExceeded)
                                                               ? quotaExceeded
                                                               : SpotlightIndexStatus::StoppedReason::failed};
    }
    if (state == "unavailable") {
        return SpotlightIndexStatus::Unavailable{};
    }
    return SpotlightIndexStatus::NotStarted{};
}

void SpotlightIndexStatusStore::record(const SpotlightIndexStatus& status) const {
    defaults_->set(stateKey, std::visit(StateName{}, status.value()));
    // Cases without a count store 0, which replaces the count of an earlier status.
    defaults_->set(indexedItemsKey, status.indexedItems());
    if (const auto* indexing = std::get_if<SpotlightIndexStatus::Indexing>(&status.value())) {
        defaults_->set(totalItemsKey, indexing->total);
    } else {
        // Removed so that no total outlives its indexing run: going from Indexing{50, 200} to
        // Ready{200} leaves the count 200 and no total.
        defaults_->removeObject(totalItemsKey);
    }
    if (const auto* stopped = std::get_if<SpotlightIndexStatus::Stopped>(&status.value())) {
        defaults_->set(stoppedReasonKey, rawValue(stopped->reason));
    } else {
        defaults_->removeObject(stoppedReasonKey);
    }
    // Posted after the writes, so an observer that calls status() in response reads the new
    // values.
    NotificationCenter::defaultCenter().post(std::string(didChangeNotification));
}

}  // namespace velk
