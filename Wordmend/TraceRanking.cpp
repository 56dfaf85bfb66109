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

LandingCosts TraceRanking::landings(const SpotWeights& spots, bool wordsOnly) const {
    LandingCosts landed;
    for (const auto& [spot, weight] : spots) {
        if (wordsOnly && !trie_.node(spot.nodeIndex).isWord) {
            continue;
        }
        if (const std::optional<Landing> at = landing(spot)) {
            EditCost{.editCount = 0, .weight = weight, .correctedASlip = false, .typedEndingCount = 0}.recordAsBest(
                landed, *at);
        }
    }
    return landed;
}

LandingCosts TraceRanking::words(const LandingCosts& landings) const {
    LandingCosts words;
    for (const auto& [landing, cost] : landings) {
        if (trie_.node(landing.nodeIndex).isWord) {
            words.emplace(landing, cost);
        }
    }
    return words;
}

std::vector<SpellingCorrection> TraceRanking::ranked(
    LandingCosts candidates, const LandingCosts& settledWords, int maxResults,
    const CorrectionSearch::ContextMultiplier& contextMultiplier,
    std::span<const CorrectionSearch::UserWordCompletion> tracedUserWords) const {
    for (const auto& [landing, cost] : settledWords) {
        cost.recordAsBest(candidates, landing);
    }
    std::vector<SpellingCorrection> results = search_.rank(
        candidates, tracedUserWords, [](const std::string&) { return 0.0; }, contextMultiplier);
    results.resize(std::min(results.size(), static_cast<std::size_t>(std::max(maxResults, 0))));
    return results;
}

std::vector<SpellingCorrection> TraceRanking::ranked(
    const SpotWeights& unsettled, const SpotWeights& settled, bool completingPrefixes, int maxResults,
    const CorrectionSearch::ContextMultiplier& contextMultiplier,
    std::span<const CorrectionSearch::UserWordCompletion> tracedUserWords) const {
    LandingCosts candidates = landings(unsettled, !completingPrefixes);
    if (completingPrefixes) {
        candidates = search_.wordCandidates(candidates, CorrectionSearch::WalkReach::correcting);
    }
    return ranked(std::move(candidates), landings(settled, true), maxResults, contextMultiplier, tracedUserWords);
}

std::pair<std::vector<SpellingCorrection>, std::vector<SpellingCorrection>> TraceRanking::rankedBoth(
    const SpotWeights& unsettled, const SpotWeights& settled, int maxResults,
    const CorrectionSearch::ContextMultiplier& contextMultiplier,
    std::span<const CorrectionSearch::UserWordCompletion> tracedUserWords) const {
    const LandingCosts reached = landings(unsettled, false);
    const LandingCosts settledWords = landings(settled, true);
    return {ranked(words(reached), settledWords, maxResults, contextMultiplier, tracedUserWords),
            ranked(search_.wordCandidates(reached, CorrectionSearch::WalkReach::correcting), settledWords, maxResults,
                   contextMultiplier, tracedUserWords)};
}

}  // namespace velk
