// One rewrite of typed characters into the characters the dictionary spells, and the rule vocabulary.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace velk {

// Where in the typed word a rule may apply.
enum class SpellingRulePosition {
    any,
    initial,  // the source starts at the first typed character
    final,    // the source ends at the last typed character
};

enum class SpellingRuleKind {
    literal,  // source and replacement are literal character sequences
};

struct SpellingCorrectionRule {
    // Weight of an ordinary confusion; the search also charges it for a key-neighbour slip and a missing space.
    static constexpr double baselineWeight = 3.0;

    std::string source;       // typed characters the rule replaces
    std::string replacement;  // characters spelled in the trie instead; may be empty
    SpellingRulePosition position = SpellingRulePosition::any;
    bool symmetric = false;  // the reverse rewrite holds too
    SpellingRuleKind kind = SpellingRuleKind::literal;
    double weight = baselineWeight;  // edit weight added when the rule is used

    // The rules in order, each symmetric one followed by its reverse (source and replacement exchanged).
    [[nodiscard]] static std::vector<SpellingCorrectionRule> directed(std::span<const SpellingCorrectionRule> rules);

    bool operator==(const SpellingCorrectionRule&) const = default;
};

}  // namespace velk
