/*
 * Picks one rule of a layout to serve as an example and builds the help sentence around it.
 */
#include "EditorViews/LigatureExample.hpp"

#include "Core/Definitions/KeyBinding.hpp"

#include <algorithm>

namespace velk {

// Listed in order of preference.
const std::array<std::pair<std::string, std::string>, 2> LigatureExample::clearestPairs{
    std::pair<std::string, std::string>{"\U00010469", "\U0001046E"},
    std::pair<std::string, std::string>{"\U00010477", "\U0001046E"}};

std::optional<LigatureRule> LigatureExample::of(const std::vector<LigatureRule>& rules) {
    std::vector<LigatureRule> candidates;
    // Both halves must type word characters, or the rule is not considered; copying keeps the
    // layout's order.
    std::copy_if(rules.begin(), rules.end(), std::back_inserter(candidates), [](const LigatureRule& rule) {
        return KeyBinding(rule.first).typesWordCharacter() && KeyBinding(rule.second).typesWordCharacter();
    });
    // The pairs form the outer loop, so the first pair wins even if the second one's rule stands
    // earlier in the layout.
    for (const auto& [first, second] : clearestPairs) {
        const auto found = std::find_if(candidates.begin(), candidates.end(), [&](const LigatureRule& rule) {
            return rule.first == first && rule.second == second;
        });
        if (found != candidates.end()) return *found;
    }
    if (candidates.empty()) return std::nullopt;
    // Neither preferred pair is present, so the layout's first suitable rule is used.
    return candidates.front();
}

std::string LigatureExample::explanation(const std::vector<LigatureRule>& rules) {
    std::string text = "Type two letters one after the other and they join into one";
    // Without a suitable rule the sentence simply ends at "join into one".
    if (const auto example = of(rules)) {
        text += ": " + example->first + " then " + example->second + " gives " + example->ligature;
    }
    return text + ". Delete straight afterwards splits them again.";
}

}  // namespace velk
