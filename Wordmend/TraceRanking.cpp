/*
 * Turns weighted trie spots reached by a trace into ranked corrections, each scored as its log
 * frequency minus the weight of getting there. Spots become landings, which carry the spelled
 * word, and those go to the correction search for the final ranking. Since spelling out and
 * completing spots is work, a cutoff score is found first where possible and spots that cannot
 * reach it are dropped. Results that can be reused for the same spots are kept in a SpotBasis,
 * which fill() must prepare before its entries are read.
 */
#include "Wordmend/TraceRanking.hpp"

#include "Wordmend/CorrectionWalk.hpp"
#include "Wordmend/EditCost.hpp"
#include "Wordmend/TrieAlphabet.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <unordered_set>

namespace velk {

// A spot without a mount names its node directly. A mounted one lies in a graft hung on a stem, so
// the stem is spelled first, the graft is entered from it, and the ending is spelled on top. Gives
// nothing when the graft cannot be entered from that stem.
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
    // The spelling at the entry is the input for the full spelling, so it is read here before
    // being replaced. Only then is the landing moved to the spot's own node.
    entered->spelledWord = trie_.surface(spot.nodeIndex, spot.mount->graftRoot, entered->spelledWord);
    entered->nodeIndex = spot.nodeIndex;
    return entered;
}

// With wordsOnly, spots on nodes that end no word are skipped; without it, prefixes are landed
// too, so that completions can start from them. Spots that have no landing drop out in both cases.
LandingCosts TraceRanking::landings(const SpotWeights& spots, bool wordsOnly) const {
    LandingCosts landed;
    for (const auto& [spot, weight] : spots) {
        if (wordsOnly && !trie_.node(spot.nodeIndex).isWord) {
            continue;
        }
        if (const std::optional<Landing> at = landing(spot)) {
            // A trace has no edits to count, so the spot's weight is the only part of the cost
            // that is set.
            EditCost{.editCount = 0, .weight = weight, .correctedASlip = false, .typedEndingCount = 0}.recordAsBest(
                landed, *at);
        }
    }
    return landed;
}

// For example, a log frequency of 6.9 reached at weight 2.0 scores 4.9.
double TraceRanking::score(const Landing& landing, const EditCost& cost) const {
    return CorrectionWalk::wordLogFrequency(trie_, landing) - cost.weight;
}

// Gives nothing as soon as one landing has committed parts, and callers then do without a cutoff.
// The entries point at the keys of the given candidates, so they must be used up before those
// candidates are changed or destroyed.
std::optional<std::vector<TraceRanking::Scored>> TraceRanking::scored(const LandingCosts& candidates) const {
    std::vector<Scored> scored;
    scored.reserve(candidates.size());
    for (const auto& [landing, cost] : candidates) {
        if (landing.committedPartCount > 0) {
            return std::nullopt;
        }
        scored.push_back({score(landing, cost), &landing, nullptr});
    }
    return scored;
}

// Finds the score of the last distinct word that still fits into maxResults. With maxResults 2 and
// scores 5 and 4 for one word and 3 for another, the answer is 3, not 4. Gives nothing when there
// is nothing to cut: no results wanted, no more candidates than wanted, or too few distinct words.
std::optional<double> TraceRanking::leadingScore(std::vector<Scored> candidates, int maxResults) const {
    const std::size_t wanted = static_cast<std::size_t>(std::max(maxResults, 0));
    // A NaN score would break the ordering that partial_sort relies on, so one of them is enough
    // to give up the cutoff.
    if (wanted == 0 || candidates.size() <= wanted ||
        std::ranges::any_of(candidates, [](const Scored& candidate) { return std::isnan(candidate.score); })) {
        return std::nullopt;
    }
    const auto ahead = [](const Scored& lhs, const Scored& rhs) { return lhs.score > rhs.score; };
    // Only the front of the list is sorted, and that front grows while repeated words leave it
    // short. For 2 wanted words out of 100 candidates it is 4, then 16, 64 and finally 100.
    for (std::size_t room = std::min(candidates.size(), wanted * 2);; room = std::min(candidates.size(), room * 4)) {
        std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(room), candidates.end(),
                          ahead);
        // Landings may spell the same word; each word counts once.
        std::unordered_set<std::string> seen;
        seen.reserve(room);
        for (std::size_t index = 0; index < room; ++index) {
            const Scored& candidate = candidates[index];
            // Candidates made from spots carry no landing and are spelled out only here, when they
            // come near the front.
            if (seen.insert(candidate.landing ? candidate.landing->text() : landing(*candidate.spot)->text()).second) {
                if (seen.size() == wanted) {
                    return candidate.score;
                }
            }
        }
        if (room == candidates.size()) {
            return std::nullopt;
        }
    }
}

// Needs no spelling, so the stem is not reconstructed. For a mounted spot the frequency is that of
// the landing returned by entering the graft, without moving it to the spot's node.
std::optional<double> TraceRanking::logFrequency(const TrieSpot& spot) const {
    if (!spot.mount) {
        return CorrectionWalk::nodeLogFrequency(trie_, spot.nodeIndex);
    }
    Landing at;
    at.nodeIndex = spot.mount->stem;
    const std::optional<Landing> entered = CorrectionWalk::graftEntry(trie_, spot.mount->graftRoot, at);
    if (!entered) {
        return std::nullopt;
    }
    return CorrectionWalk::wordLogFrequency(trie_, *entered);
}

// An upper bound for what a spot can yield, as its own word or as a completion. It is minus
// infinity when there is no word to offer, so such a spot fails any finite cutoff.
double TraceRanking::bestLogFrequency(const TrieSpot& spot) const {
    double best = -std::numeric_limits<double>::infinity();
    const std::optional<double> own = logFrequency(spot);
    if (!own) {
        return best;
    }
    // A prefix that is no word has a log frequency too, but it must not count as a result of its
    // own.
    if (trie_.node(spot.nodeIndex).isWord) {
        best = *own;
    }
    if (!spot.mount) {
        // Completions are given outside endings only, where a word's log frequency grows with its frequency:
        // the most frequent completion has the best.
        const std::span<const std::uint32_t> completions = trie_.bakedCompletions(spot.nodeIndex);
        const auto mostFrequent = std::ranges::max_element(
            completions, {}, [&](std::uint32_t completion) { return trie_.node(completion).frequency; });
        if (mostFrequent != completions.end()) {
            // This spot has no mount, so the lookup does not go through the graft entry that can
            // come back empty.
            best = std::max(best, *logFrequency(TrieSpot{*mostFrequent, std::nullopt}));
        }
    }
    return best;
}

// Merges the settled words into the candidates, drops those that cannot make the list, and leaves
// the order to the search.
std::vector<SpellingCorrection> TraceRanking::ranked(
    LandingCosts candidates, const LandingCosts& settledWords, int maxResults,
    const CorrectionSearch::ContextMultiplier& contextMultiplier,
    std::span<const CorrectionSearch::UserWordCompletion> tracedUserWords) const {
    for (const auto& [landing, cost] : settledWords) {
        cost.recordAsBest(candidates, landing);
    }
    // The cutoff compares plain scores. A context multiplier could reorder the candidates
    // afterwards, so with one nothing is dropped beforehand.
    if (!contextMultiplier) {
        std::optional<std::vector<Scored>> scoredCandidates = scored(candidates);
        if (const std::optional<double> leading =
                scoredCandidates ? leadingScore(std::move(*scoredCandidates), maxResults) : std::nullopt) {
            // The comparison is strict, so candidates that tie with the cutoff stay. The scored
            // entries point into these candidates and were used up by leadingScore before this
            // erases any.
            std::erase_if(candidates, [&](const auto& entry) { return score(entry.first, entry.second) < *leading; });
        }
    }
    std::vector<SpellingCorrection> results = search_.rank(
        candidates, tracedUserWords, [](const std::string&) { return 0.0; }, contextMultiplier);
    // A negative maxResults is raised to 0 before the cast, which would otherwise turn it into a
    // huge size. The minimum keeps resize from adding empty results.
    results.resize(std::min(results.size(), static_cast<std::size_t>(std::max(maxResults, 0))));
    return results;
}

std::vector<SpellingCorrection> TraceRanking::ranked(
    const SpotWeights& unsettled, const SpotWeights& settled, bool completingPrefixes, int maxResults,
    const CorrectionSearch::ContextMultiplier& contextMultiplier,
    std::span<const CorrectionSearch::UserWordCompletion> tracedUserWords) const {
    // When completing, spots that are only prefixes must be landed as well, since wordCandidates
    // goes on from them. The settled spots contribute finished words in both modes.
    LandingCosts candidates = landings(unsettled, !completingPrefixes);
    if (completingPrefixes) {
        candidates = search_.wordCandidates(candidates, CorrectionSearch::WalkReach::correcting);
    }
    return ranked(std::move(candidates), landings(settled, true), maxResults, contextMultiplier, tracedUserWords);
}

// Returns the ranking of finished words first and the one with completions second, sharing the
// landings and the cutoff between them. The basis must belong to these same spots: its entries are
// matched to unsettled by position alone, and once filled it is not checked against them.
std::pair<std::vector<SpellingCorrection>, std::vector<SpellingCorrection>> TraceRanking::rankedBoth(
    const SpotWeights& unsettled, const SpotWeights& settled, SpotBasis& basis, int maxResults,
    const CorrectionSearch::ContextMultiplier& contextMultiplier,
    std::span<const CorrectionSearch::UserWordCompletion> tracedUserWords) const {
    fill(basis, unsettled, settled);
    const LandingCosts& settledWords = basis.settledWords;
    std::optional<double> leading;
    if (!contextMultiplier) {
        // The finished words are candidates with completions too, so a spot whose words all score below the
        // leading finished score gives no result with completions either. Only the leading spots are landed.
        if (std::optional<std::vector<Scored>> candidates = scored(settledWords)) {
            std::size_t index = 0;
            for (const auto& [spot, weight] : unsettled) {
                // The index moves on for spots without a word too; otherwise the remaining entries
                // would be paired with the wrong spots.
                if (const std::optional<double>& own = basis.own[index++]) {
                    candidates->push_back({*own - weight, nullptr, &spot});
                }
            }
            leading = leadingScore(std::move(*candidates), maxResults);
        }
    }
    // Without a cutoff the bounds would go unused, so they are worked out only when one exists.
    // They do not include the weights, which are subtracted at each use.
    if (leading && !basis.hasBest) {
        basis.best.reserve(unsettled.size());
        for (const auto& [spot, weight] : unsettled) {
            basis.best.push_back(bestLogFrequency(spot));
        }
        basis.hasBest = true;
    }
    SpotWeights finishing;
    SpotWeights promising;
    std::size_t index = 0;
    for (const auto& [spot, weight] : unsettled) {
        const std::size_t at = index++;
        // With a cutoff of 4.0, a spot of weight 2.0 whose own word has 3.0 and whose best
        // completion has 6.9 passes here with 4.9. Its own word reaches only 1.0, so it is left
        // out of finishing below. Written as a negated comparison, this also skips a NaN.
        if (leading && !(basis.best[at] - weight >= *leading)) {
            continue;
        }
        promising.record(spot, weight);
        const std::optional<double>& own = basis.own[at];
        if (own && (!leading || *own - weight >= *leading)) {
            finishing.record(spot, weight);
        }
    }
    LandingCosts finishedWords = landings(finishing, true);
    // Prefixes are kept here because their completions are wanted, unlike in the line above.
    const LandingCosts reached = landings(promising, false);
    return {ranked(std::move(finishedWords), settledWords, maxResults, contextMultiplier, tracedUserWords),
            ranked(search_.wordCandidates(reached, CorrectionSearch::WalkReach::correcting), settledWords, maxResults,
                   contextMultiplier, tracedUserWords)};
}

// Prepares the settled landings and each unsettled spot's own log frequency, once per basis. The
// bounds in best have their own flag and are left to rankedBoth, which needs them only with a
// cutoff.
void TraceRanking::fill(SpotBasis& basis, const SpotWeights& unsettled, const SpotWeights& settled) const {
    if (basis.isFilled) {
        return;
    }
    basis.settledWords = landings(settled, true);
    basis.own.reserve(unsettled.size());
    for (const auto& [spot, weight] : unsettled) {
        // A spot that ends no word still gets an empty entry, which keeps the positions in line
        // with unsettled.
        basis.own.push_back(trie_.node(spot.nodeIndex).isWord ? logFrequency(spot) : std::optional<double>());
    }
    basis.isFilled = true;
}

// Collects the words of the finished ranking without scoring or sorting them. The set is kept in
// the basis, so later calls return it whatever the other arguments are, and the reference is good
// only as long as the basis keeps that set.
const std::unordered_set<std::string>& TraceRanking::finishedWords(
    const SpotWeights& unsettled, const SpotWeights& settled, SpotBasis& basis,
    std::span<const CorrectionSearch::UserWordCompletion> tracedUserWords) const {
    if (basis.finishedWords) {
        return *basis.finishedWords;
    }
    fill(basis, unsettled, settled);
    // Unlimited, the finished ranking leaves out no candidate: every word spot with a landing, every settled
    // word and every traced user word has its word there.
    std::unordered_set<std::string> words;
    std::size_t index = 0;
    for (const auto& [spot, weight] : unsettled) {
        if (basis.own[index++]) {
            if (const std::optional<Landing> at = landing(spot)) {
                words.insert(at->text());
            }
        }
    }
    for (const auto& [landing, cost] : basis.settledWords) {
        words.insert(landing.text());
    }
    for (const auto& [userWord, cost] : tracedUserWords) {
        words.insert(userWord.spelling);
    }
    // The assignment yields the optional inside the basis, so the returned reference is to the
    // stored set and not to the local one.
    return *(basis.finishedWords = std::move(words));
}

}  // namespace velk
