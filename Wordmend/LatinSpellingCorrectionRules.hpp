// The Latin correction rules: vowel confusions, doubled and silent letters, suffixes and swapped pairs.
#pragma once

#include "Wordmend/SpellingCorrectionRule.hpp"
#include "Wordmend/SpellingRuleTable.hpp"

#include <vector>

namespace velk {

struct LatinSpellingCorrectionRules : SpellingRuleTable<LatinSpellingCorrectionRules> {
    static constexpr double weightHomophonePairConfusion = 2.0;
    static constexpr double weightConsonantDoubling = 2.0;
    static constexpr double weightSilentGht = 4.0;
    static constexpr double weightSilentLetter = 4.0;
    static constexpr double weightInaudibleSuffixLetters = 2.0;
    static constexpr double weightTransposedDigraph = 1.0;

private:
    friend struct SpellingRuleTable<LatinSpellingCorrectionRules>;
    // The table as written (109 rules over lowercase ASCII).
    [[nodiscard]] static std::vector<SpellingCorrectionRule> table();
};

}  // namespace velk
