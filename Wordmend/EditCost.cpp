/*
 * Ranks the costs of reaching a landing and keeps the best one per landing in the caller's map.
 */
#include "Wordmend/EditCost.hpp"

namespace velk {

bool EditCost::isBetter(const EditCost& other) const {
    if (weight != other.weight) {
        return weight < other.weight;
    }
    if (editCount != other.editCount) {
        return editCount < other.editCount;
    }
    return typedEndingCount > other.typedEndingCount;
}

void EditCost::recordAsBest(LandingCosts& landings, const Landing& landing) const {
    const auto [recorded, inserted] = landings.try_emplace(landing, *this);
    // try_emplace leaves an existing entry untouched, so a costlier or equal newcomer changes
    // nothing.
    if (!inserted && isBetter(recorded->second)) {
        recorded->second = *this;
    }
}

}  // namespace velk
