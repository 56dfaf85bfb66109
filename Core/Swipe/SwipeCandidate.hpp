// A word a swipe may spell, with the score the walk ranked it by.
#pragma once

#include <string>

namespace velk {

struct SwipeCandidate {
    std::string word;
    double score = 0;

    bool operator==(const SwipeCandidate&) const = default;
};

}  // namespace velk
