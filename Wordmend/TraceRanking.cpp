#include "Wordmend/TraceRanking.hpp"

#include "Wordmend/CorrectionWalk.hpp"
#include "Wordmend/EditCost.hpp"
#include "Wordmend/TrieAlphabet.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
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

double TraceRanking::score(const Landing& landing, const EditCost& cost) const {
    return CorrectionWalk::wordLogFrequency(trie_, landing) - cost.weight;
}

std::optional<double> TraceRanking::leadingScore(const LandingCosts& candidates, int maxResults) const {
    const std::size_t wanted = static_cast<std::size_t>(std::max(maxResults, 0));
    if (wanted == 0 || candidates.size() <= wanted) {
        return std::nullopt;
    }
    std::vector<std::pair<double, const Landing*>> scored;
    scored.reserve(candidates.size());
    for (const auto& [landing, cost] : candidates) {
        const double value = score(landing, cost);
        // Words after a missing space score with their finished parts; ranking sorts those out.
        if (landing.committedPartCount > 0 || std::isnan(value)) {
            return std::nullopt;
        }
        scored.emplace_back(value, &landing);
    }
    const auto ahead = [](const auto& lhs, const auto& rhs) { return lhs.first > rhs.first; };
    for (std::size_t room = std::min(scored.size(), wanted * 2);; room = std::min(scored.size(), room * 4)) {
        std::partial_sort(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(room), scored.end(), ahead);
        // Landings may spell the same word; each word counts once.
        std::vector<std::string> seen;
        for (std::size_t index = 0; index < room; ++index) {
            std::string word = scored[index].second->text();
            if (std::ranges::find(seen, word) == seen.end()) {
                seen.push_back(std::move(word));
                if (seen.size() == wanted) {
                    return scored[index].first;
                }
            }
        }
        if (room == scored.size()) {
            return std::nullopt;
        }
    }
}

std::optional<double> TraceRanking::bestLogFrequency(const TrieSpot& spot) const {
    if (spot.mount) {
        return std::nullopt;
    }
    const auto logFrequency = [&](std::uint32_t node) {
        Landing at;
        at.nodeIndex = node;
        return CorrectionWalk::wordLogFrequency(trie_, at);
    };
    double best = -std::numeric_limits<double>::infinity();
    if (trie_.node(spot.nodeIndex).isWord) {
        best = logFrequency(spot.nodeIndex);
    }
    for (const std::uint32_t completion : trie_.bakedCompletions(spot.nodeIndex)) {
        best = std::max(best, logFrequency(completion));
    }
    return best;
}

std::vector<SpellingCorrection> TraceRanking::ranked(
    LandingCosts candidates, const LandingCosts& settledWords, int maxResults,
    const CorrectionSearch::ContextMultiplier& contextMultiplier,
    std::span<const CorrectionSearch::UserWordCompletion> tracedUserWords) const {
    for (const auto& [landing, cost] : settledWords) {
        cost.recordAsBest(candidates, landing);
    }
    if (!contextMultiplier) {
        if (const std::optional<double> leading = leadingScore(candidates, maxResults)) {
            std::erase_if(candidates, [&](const auto& entry) { return score(entry.first, entry.second) < *leading; });
        }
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
    const LandingCosts settledWords = landings(settled, true);
    LandingCosts finishedWords = landings(unsettled, true);
    std::optional<double> leading;
    if (!contextMultiplier) {
        // The finished words are candidates with completions too, so a spot whose words all score below the
        // leading finished score gives no result with completions either.
        LandingCosts merged = finishedWords;
        for (const auto& [landing, cost] : settledWords) {
            cost.recordAsBest(merged, landing);
        }
        leading = leadingScore(merged, maxResults);
    }
    SpotWeights promising;
    for (const auto& [spot, weight] : unsettled) {
        const std::optional<double> best = leading ? bestLogFrequency(spot) : std::nullopt;
        if (!best || *best - weight >= *leading) {
            promising.record(spot, weight);
        }
    }
    const LandingCosts reached = landings(promising, false);
    return {ranked(std::move(finishedWords), settledWords, maxResults, contextMultiplier, tracedUserWords),
            ranked(search_.wordCandidates(reached, CorrectionSearch::WalkReach::correcting), settledWords, maxResults,
                   contextMultiplier, tracedUserWords)};
}

}  // namespace velk
