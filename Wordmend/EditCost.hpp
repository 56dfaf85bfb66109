// What reaching a landing cost the correction walk, and the dictionary that keeps the cheapest cost per
// landing.
#pragma once

#include "Wordmend/Landing.hpp"

#include <unordered_map>

namespace velk {

struct EditCost;

using LandingCosts = std::unordered_map<Landing, EditCost>;

struct EditCost {
    int editCount = 0;            // edits used, compared with the edit budget; entering a graft root counts one more
    double weight = 0.0;          // summed edit weights; not finite means impossible
    bool correctedASlip = false;  // a rule, key slip, transposition, deletion, insertion or split was applied
    int typedEndingCount = 0;     // graft roots entered on a typed character

    // Strictly better: lower weight, then fewer edits, then more typed endings. The slip flag does not count.
    [[nodiscard]] bool isBetter(const EditCost& other) const;

    // Keeps this cost for the landing unless the recorded one is as good; on a full tie the first stays.
    void recordAsBest(LandingCosts& landings, const Landing& landing) const;

    bool operator==(const EditCost&) const = default;
};

}  // namespace velk
