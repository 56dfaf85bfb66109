/*
 * Builds a trie whose edges are whole characters and whose nodes hold the rules ending there, then
 * answers lookups by walking it along a typed word. Nodes live in one vector and refer to each
 * other by index, with the root at index 0. The constructor is what fills the trie; matches() only
 * reads it and hands out pointers to the rules stored in the nodes.
 */
#include "Wordmend/SpellingRuleMatcher.hpp"

#include "Platform/Foundation/Text.hpp"

namespace velk {

// Even without rules the root has to exist, because matches() looks into node 0 before checking
// anything else.
SpellingRuleMatcher::SpellingRuleMatcher() : nodes_(1) {}

SpellingRuleMatcher::SpellingRuleMatcher(std::span<const SpellingCorrectionRule> rules) : nodes_(1) {
    for (const SpellingCorrectionRule& rule : rules) {
        // Sources are cut into grapheme clusters and compared as exact strings, so the typed word
        // has to be cut the same way for a rule to be found.
        const std::vector<std::string> characters = text::graphemes(rule.source);
        if (characters.empty()) {
            continue;
        }
        std::size_t node = 0;
        for (const std::string& character : characters) {
            const auto found = nodes_[node].children.find(character);
            if (found != nodes_[node].children.end()) {
                node = found->second;
                continue;
            }
            // The new node's index is the current size, taken before the vector grows. The link is
            // stored first and the node appended after it; a reference to the parent held across
            // emplace_back could dangle, which is why nodes are looked up by index each time.
            const std::size_t child = nodes_.size();
            nodes_[node].children.emplace(character, child);
            nodes_.emplace_back();
            node = child;
        }
        // Appending keeps table order among rules of one source, and rules with equal sources are
        // all kept.
        nodes_[node].rules.push_back(rule);
    }
}

std::vector<SpellingRuleMatcher::Match> SpellingRuleMatcher::matches(std::span<const std::string> typed,
                                                                     std::size_t start) const {
    std::vector<Match> result;
    std::size_t node = 0;
    // A start at or past the end of the word skips the loop and gives no matches.
    for (std::size_t i = start; i < typed.size(); ++i) {
        const auto found = nodes_[node].children.find(typed[i]);
        if (found == nodes_[node].children.end()) {
            // No longer source can match once a character has no edge, so the walk ends with what
            // it has found so far.
            break;
        }
        node = found->second;
        for (const SpellingCorrectionRule& rule : nodes_[node].rules) {
            // The length counts from start: with start 2, a rule ending at typed index 3 has
            // consumed 3 + 1 - 2 = 2 characters.
            result.push_back({&rule, i + 1 - start});
        }
    }
    return result;
}

}  // namespace velk
