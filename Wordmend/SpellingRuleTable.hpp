// A script's table of correction rules, built once on first use together with its directed form.
#pragma once

#include "Wordmend/SpellingCorrectionRule.hpp"

#include <vector>

namespace velk {

// `Rules` writes its table out in a static `table()`, its rows spelled with the words below.
template <class Rules>
struct SpellingRuleTable {
    static constexpr bool symmetric = true;
    static constexpr bool oneWay = false;
    static constexpr SpellingRuleKind literal = SpellingRuleKind::literal;
    static constexpr double baseline = SpellingCorrectionRule::baselineWeight;

    // The table as written, built on first use.
    [[nodiscard]] static const std::vector<SpellingCorrectionRule>& rules() {
        static const std::vector<SpellingCorrectionRule> written = Rules::table();
        return written;
    }

    // The table with every symmetric rule followed by its reverse, as the search takes it.
    [[nodiscard]] static const std::vector<SpellingCorrectionRule>& directedRules() {
        static const std::vector<SpellingCorrectionRule> directed = SpellingCorrectionRule::directed(rules());
        return directed;
    }
};

}  // namespace velk
