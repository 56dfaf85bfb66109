#include "Core/Definitions/LigatureRule.hpp"

#include "Core/Definitions/CustomizableMapping.hpp"
#include "Platform/Foundation/Error.hpp"

namespace velk {

std::vector<LigatureRule> ligatureRules(const CustomizableMapping& mapping) {
    std::vector<LigatureRule> rules;
    if (!mapping.ligatures) {
        return rules;
    }
    for (const auto& [ligature, sequences] : *mapping.ligatures) {
        for (const auto& sequence : sequences) {
            // A mapping refuses any spelling that is not a pair before it is built.
            if (sequence.size() < 2) {
                fatal("Ligature '" + ligature + "' has a component sequence of fewer than two parts");
            }
            rules.push_back(LigatureRule{sequence[0], sequence[1], ligature});
        }
    }
    return rules;
}

}  // namespace velk
