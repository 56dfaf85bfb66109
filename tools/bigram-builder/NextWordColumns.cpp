/*
 * Converts probabilities between English words into probabilities between trie nodes. One pass
 * over the pairs adds up, for each prior node, its own weight and its joint weight with each
 * successor node. A second pass divides the joint weights by the prior's weight, then sorts and
 * cuts each column. The division has to wait for the first pass to end, because a later pair can
 * still add another English word to the same prior.
 */
#include "NextWordColumns.hpp"

#include "Core/Suggestions/BigramTable.hpp"

#include <algorithm>
#include <unordered_map>

namespace velk {
namespace {

constexpr std::string_view sentenceStart = "<s>";

}  // namespace

BigramTableWriter::Columns NextWordColumns::build(const std::vector<WordPair>& pairs, const AutocompleteTrie& trie,
                                                  const Spellings& spellings, const WordProbability& probability,
                                                  std::size_t limit) {
    std::unordered_map<std::string, std::vector<std::uint32_t>> nodesOf;
    // Looks each word up once and remembers even an empty result. Two spellings that lead to the
    // same node count as one, so the weight is divided by distinct nodes.
    auto nodes = [&](const std::string& word) -> const std::vector<std::uint32_t>& {
        const auto [found, added] = nodesOf.try_emplace(word);
        if (added) {
            for (const std::string& spelling : spellings(word)) {
                const std::optional<std::uint32_t> node = trie.wordNodeIndex(spelling);
                if (node && std::find(found->second.begin(), found->second.end(), *node) == found->second.end()) {
                    found->second.push_back(*node);
                }
            }
        }
        return found->second;
    };
    // The weight of each English word behind a prior: its probability shared among its spellings.
    std::unordered_map<std::uint32_t, double> priorWeights;
    // A first word comes back in many pairs, but its weight may enter `priorWeights` only once, or
    // the division below would give probabilities that are too small.
    std::unordered_map<std::string, bool> counted;
    std::unordered_map<std::uint32_t, std::unordered_map<std::uint32_t, double>> joint;
    for (const WordPair& pair : pairs) {
        const bool start = pair.first == sentenceStart;
        const std::vector<std::uint32_t> priors =
            start ? std::vector<std::uint32_t>{BigramTable::startNodeIndex} : nodes(pair.first);
        const std::vector<std::uint32_t>& successors = nodes(pair.second);
        if (priors.empty() || successors.empty()) {
            continue;
        }
        const double firstWeight = (start ? 1.0 : probability(pair.first)) / static_cast<double>(priors.size());
        if (!counted[pair.first]) {
            counted[pair.first] = true;
            for (const std::uint32_t prior : priors) {
                priorWeights[prior] += firstWeight;
            }
        }
        // Say words of probability 0.03 and 0.01 share one prior node, and the same single-node
        // word follows them with 0.5 and 0.1. The joint weight is 0.015 + 0.001 = 0.016, the
        // prior's weight is 0.04, and the result is 0.4.
        const double share = firstWeight * pair.probability / static_cast<double>(successors.size());
        for (const std::uint32_t prior : priors) {
            for (const std::uint32_t successor : successors) {
                joint[prior][successor] += share;
            }
        }
    }
    BigramTableWriter::Columns columns;
    for (const auto& [prior, successors] : joint) {
        const double weight = priorWeights[prior];
        // Checked before `columns[prior]` creates an entry, so a prior whose words all have
        // probability 0 gets no column and nothing is divided by zero.
        if (!(weight > 0)) {
            continue;
        }
        std::vector<BigramTableWriter::Successor>& column = columns[prior];
        for (const auto& [node, share] : successors) {
            column.push_back({node, std::min(1.0, share / weight)});
        }
        // Equal probabilities fall back to node order, since the hash map's own order is
        // unspecified and would otherwise decide which successors survive the cut.
        std::sort(column.begin(), column.end(), [](const auto& a, const auto& b) {
            return a.probability != b.probability ? a.probability > b.probability : a.nodeIndex < b.nodeIndex;
        });
        if (column.size() > limit) {
            column.resize(limit);
        }
    }
    return columns;
}

}  // namespace velk
