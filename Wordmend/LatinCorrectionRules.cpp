/*
 * Builds two lists of Latin correction rules, each once on first use, and returns references that
 * stay valid until the program ends. The directed list builds on the respelling list, so asking
 * for it first also creates the other.
 */
#include "Wordmend/LatinCorrectionRules.hpp"

#include "Wordmend/LatinSpellingCorrectionRules.hpp"

#include <utility>

namespace velk {

const std::vector<SpellingCorrectionRule>& LatinCorrectionRules::britishAmericanRespellings() {
    static const std::vector<SpellingCorrectionRule> rules = [] {
        std::vector<SpellingCorrectionRule> respellings;
        // std::pair decays the literals to const char pointers, so pairs of different lengths
        // share one type and the braced list compiles.
        for (const auto& [source, replacement] :
             {std::pair{"or", "our"}, std::pair{"ise", "ize"}, std::pair{"yse", "yze"}, std::pair{"ogue", "og"}}) {
            respellings.push_back(
                {source, replacement, SpellingRulePosition::any, true, SpellingRuleKind::literal, 1.0});
        }
        return respellings;
    }();
    return rules;
}

const std::vector<SpellingCorrectionRule>& LatinCorrectionRules::directedRules() {
    static const std::vector<SpellingCorrectionRule> rules = [] {
        std::vector<SpellingCorrectionRule> directed = LatinSpellingCorrectionRules::directedRules();
        const std::vector<SpellingCorrectionRule> respellings =
            SpellingCorrectionRule::directed(britishAmericanRespellings());
        // Appended after the general rules, which keep their order at the front.
        directed.insert(directed.end(), respellings.begin(), respellings.end());
        return directed;
    }();
    return rules;
}

}  // namespace velk
