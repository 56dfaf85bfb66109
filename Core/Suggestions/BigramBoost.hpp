// The two constants that shape the next-word boost of a suggestion: a successor's probability p lifts its
// rank by a factor of low + span × p, so an unlisted word keeps 1 / (1 + e) of the weight of a certain one.
#pragma once

namespace velk {

class BigramBoost {
public:
    BigramBoost() = delete;

    static constexpr double low = 0.2689414213699951;
    static constexpr double span = 0.7310585786300049;
};

}  // namespace velk
