// The Latin rules the autocompleter corrects with: the engine's table and the British and American
// respellings, so that either dialect's spelling finds the other's word.
#pragma once

#include "Wordmend/SpellingCorrectionRule.hpp"

#include <vector>

namespace velk {

class LatinCorrectionRules {
public:
    LatinCorrectionRules() = delete;

    // "or"/"our", "ise"/"ize", "yse"/"yze", "ogue"/"og": symmetric, anywhere, weight 1.
    [[nodiscard]] static const std::vector<SpellingCorrectionRule>& britishAmericanRespellings();
    // The engine's Latin rules, then the respellings in both directions; built once.
    [[nodiscard]] static const std::vector<SpellingCorrectionRule>& directedRules();
};

}  // namespace velk
