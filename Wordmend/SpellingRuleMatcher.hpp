// A character trie over rule sources: one walk from a typed position finds every rule whose source
// starts there.
#pragma once

#include "Wordmend/SpellingCorrectionRule.hpp"

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace velk {

class SpellingRuleMatcher {
public:
    struct Node {
        std::map<std::string, std::size_t> children;  // by character (grapheme cluster), to a node index
        std::vector<SpellingCorrectionRule> rules;    // rules whose source ends here, in table order
    };

    struct Match {
        const SpellingCorrectionRule* rule;  // points into the matcher, valid while it lives
        std::size_t sourceLength;            // characters of the typed word the rule consumes

        bool operator==(const Match&) const = default;
    };

    // A matcher with no rules.
    SpellingRuleMatcher();
    // Rules with an empty source are left out: they would match everywhere without consuming anything.
    explicit SpellingRuleMatcher(std::span<const SpellingCorrectionRule> rules);

    // The rules whose source is spelled by the typed characters from `start` on, shortest source first and
    // rules of one source in table order. Position limits (initial, final) are the caller's to check.
    [[nodiscard]] std::vector<Match> matches(std::span<const std::string> typed, std::size_t start) const;

    [[nodiscard]] const std::vector<Node>& nodes() const { return nodes_; }

private:
    std::vector<Node> nodes_;
};

}  // namespace velk
