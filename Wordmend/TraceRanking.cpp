#include "Wordmend/TraceRanking.hpp"

#include "Wordmend/CorrectionWalk.hpp"
#include "Wordmend/EditCost.hpp"
#include "Wordmend/TrieAlphabet.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

namespace velk {

std::optional<Landing> TraceRanking::landing(const TrieSpot& spot) const {
    if (!spot.mount) {
        Landing landing;
        landing.nodeIndex = spot.nodeIndex;
        landing.spelledWord = trie_.reconstructWord(spot.nodeIndex);
        return landing;
    }
    Landing stem;
    stem.nodeIndex = spot.mount->stem;
    stem.spelledWord = trie_.reconstructWord(spot.mount->stem);
    std::optional<Landing> entered = CorrectionWalk::graftEntry(trie_, spot.mount->graftRoot, stem);
    if (!entered) {
        return std::nullopt;
    }
    entered->spelledWord = trie_.surface(spot.nodeIndex, spot.mount->graftRoot, entered->spelledWord);
    entered->nodeIndex = spot.nodeIndex;
    return entered;
}

void TraceRanking::addLandings(const SpotWeights& spots, bool wordsOnly, LandingCosts& into) const {
    for (const auto& [spot, weight] : spots) {
        if (wordsOnly && !trie_.node(spot.nodeIndex).isWord) {
            continue;
        }
        if (const std::optional<Landing> landed = landing(spot)) {
            EditCost{.editCount = 0, .weight = weight, .correctedASlip = false, .typedEndingCount = 0}.recordAsBest(
                into, *landed);
        }
    }
}

std::vector<SpellingCorrection> TraceRanking::ranked(
    const SpotWeights& unsettled, const SpotWeights& settled, bool completingPrefixes, int maxResults,
    const CorrectionSearch::ContextMultiplier& contextMultiplier,
    std::span<const CorrectionSearch::UserWordCompletion> tracedUserWords) const {
    LandingCosts candidates;
    addLandings(unsettled, !completingPrefixes, candidates);
    if (completingPrefixes) {
        candidates = search_.wordCandidates(candidates, CorrectionSearch::WalkReach::correcting);
    }
    addLandings(settled, true, candidates);
    std::vector<SpellingCorrection> results = search_.rank(
        candidates, tracedUserWords, [](const std::string&) { return 0.0; }, contextMultiplier);
    results.resize(std::min(results.size(), static_cast<std::size_t>(std::max(maxResults, 0))));
    return results;
}

}  // namespace velk
