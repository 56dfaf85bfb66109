#include "Wordmend/SpellingCorrectionRule.hpp"

#include <utility>

namespace velk {

std::vector<SpellingCorrectionRule> SpellingCorrectionRule::directed(std::span<const SpellingCorrectionRule> rules) {
    std::vector<SpellingCorrectionRule> result;
    result.reserve(rules.size() * 2);
    for (const SpellingCorrectionRule& rule : rules) {
        result.push_back(rule);
        if (rule.symmetric) {
            SpellingCorrectionRule reverse = rule;
            std::swap(reverse.source, reverse.replacement);
            result.push_back(std::move(reverse));
        }
    }
    return result;
}

}  // namespace velk
