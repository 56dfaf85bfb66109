// The Latin correction rules: vowel confusions, doubled and silent letters, suffixes and swapped pairs.
#pragma once

#include "Wordmend/SpellingCorrectionRule.hpp"

#include <vector>

namespace velk {

struct LatinSpellingCorrectionRules {
    static constexpr double weightHomophonePairConfusion = 2.0;
    static constexpr double weightConsonantDoubling = 2.0;
    static constexpr double weightSilentGht = 4.0;
    static constexpr double weightSilentLetter = 4.0;
    static constexpr double weightInaudibleSuffixLetters = 2.0;
    static constexpr double weightTransposedDigraph = 1.0;

    // The table as written (109 rules over lowercase ASCII), built on first use.
    [[nodiscard]] static const std::vector<SpellingCorrectionRule>& rules();
    // The table with every symmetric rule followed by its reverse, as the search takes it.
    [[nodiscard]] static const std::vector<SpellingCorrectionRule>& directedRules();
};

}  // namespace velk
