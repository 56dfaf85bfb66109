// The Shavian correction rules: sound confusions, r-coloured vowels, doubled letters and look-alike letters.
#pragma once

#include "Wordmend/SpellingCorrectionRule.hpp"
#include "Wordmend/SpellingRuleTable.hpp"

#include <vector>

namespace velk {

struct SpellingCorrectionRules : SpellingRuleTable<SpellingCorrectionRules> {
    static constexpr double weightNurseFromStrutR = 2.0;
    // Row 36 reads the same source as 1047A at the baseline, so this weight decides how far the
    // 1047B reading of row 38 stands behind in frequency terms.
    static constexpr double weightNurseFromDressR = 4.5;
    // Shared by rows 18 to 20. They are symmetric, so leaving a 10469 out costs the same as
    // putting one in.
    static constexpr double weightSchwaInsertion = 1.0;
    static constexpr double weightConsonantDoubling = 2.0;
    static constexpr double weightGooseFootConfusion = 2.0;
    static constexpr double weightVelarVoicingAfterS = 1.0;
    static constexpr double weightExPrefixVoicing = 2.0;
    static constexpr double weightTrapBathConfusion = 1.0;
    // Row 91 is one way: a typed 10451 after 10455 can be dropped at this cost, but the rule does
    // not add one.
    static constexpr double weightSpuriousTAfterS = 4.0;
    static constexpr double weightNasalShapeConfusion = 5.0;
    static constexpr double weightLiquidShapeConfusion = 5.0;
    static constexpr double weightOpenVowelShapeConfusion = 4.0;
    static constexpr double weightPlosiveShapeConfusion = 3.5;

private:
    // table() is private, and rules() in the base has to call it. Without this line the base would
    // not compile once rules() is used.
    friend struct SpellingRuleTable<SpellingCorrectionRules>;
    // The table as written (115 rules).
    [[nodiscard]] static std::vector<SpellingCorrectionRule> table();
};

}  // namespace velk
