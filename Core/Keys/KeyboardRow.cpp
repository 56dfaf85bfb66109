/*
 * Filters a row's keys by the active conditions and works out how wide each one is drawn. Nothing
 * is cached: every call tests the keys afresh, so results follow the conditions passed in.
 */
#include "Core/Keys/KeyboardRow.hpp"

#include "Core/Keys/KeyboardConditions.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

namespace velk {

KeyboardRow::KeyboardRow(std::vector<KeyModel> keys, double rowHeightScale, std::optional<std::string> when,
                         std::optional<std::string> unless)
    : keys_(std::move(keys)), rowHeightScale_(rowHeightScale), when_(std::move(when)), unless_(std::move(unless)) {}

bool KeyboardRow::shouldShow(const KeyboardConditions& conditions) const {
    // Tests the row's own conditions only; an admitted row may still have no visible key.
    return KeyboardConditions::admits({when_}, {unless_}, conditions.activeConditions());
}

std::vector<KeyModel> KeyboardRow::visibleKeys(const KeyboardConditions& conditions) const {
    std::vector<KeyModel> visible;
    std::ranges::copy_if(keys_, std::back_inserter(visible),
                         [&](const KeyModel& key) { return key.shouldShow(conditions); });
    return visible;
}

// Zero when no key shows.
double KeyboardRow::widthUnits(const KeyboardConditions& conditions) const {
    double total = 0;
    for (const KeyModel& key : keys_) {
        if (key.shouldShow(conditions)) {
            total += key.width();
        }
    }
    return total;
}

std::vector<KeyboardRow::ResolvedKey> KeyboardRow::resolvedKeyWidths(const KeyboardConditions& conditions,
                                                                     double stretchedTo) const {
    const std::vector<KeyModel> visible = visibleKeys(conditions);
    const double total = std::accumulate(visible.begin(), visible.end(), 0.0,
                                         [](double sum, const KeyModel& key) { return sum + key.width(); });
    const auto flexible = std::ranges::count_if(visible, &KeyModel::isFlexible);
    // Visible widths 1, 1, 1.5 and 2 total 5.5; stretched to 7.5 with the last two flexible, each
    // gains 1 and they become 2.5 and 3. Without a flexible key the division is skipped and the
    // row stays short of the target. The clamp to zero keeps a row that is too wide from
    // shrinking.
    const double extra = flexible == 0 ? 0 : std::max(stretchedTo - total, 0.0) / static_cast<double>(flexible);
    std::vector<ResolvedKey> resolved;
    resolved.reserve(visible.size());
    for (const KeyModel& key : visible) {
        const double width = key.isFlexible() ? key.width() + extra : key.width();
        resolved.push_back({key, width});
    }
    return resolved;
}

std::vector<KeyboardRow::ResolvedKey> KeyboardRow::resolvedKeyWidths(const KeyboardConditions& conditions) const {
    // The target is the row's own total, summed in the same order, so the spare width is zero and
    // flexible keys do not grow.
    return resolvedKeyWidths(conditions, widthUnits(conditions));
}

}  // namespace velk
