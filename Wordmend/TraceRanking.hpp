// The trie-side half of the swipe walk, the same for every trace: the landings of the spots a walk reached
// and their ranking as results.
#pragma once

#include "Wordmend/AutocompleteTrie.hpp"
#include "Wordmend/BestWeights.hpp"
#include "Wordmend/CorrectionSearch.hpp"
#include "Wordmend/Landing.hpp"
#include "Wordmend/SpellingCorrection.hpp"
#include "Wordmend/TrieSpot.hpp"

#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velk {

// The least weight at which the walk reached each spot.
using SpotWeights = BestWeights<TrieSpot>;

class TraceRanking {
public:
    // What every ranking of the same spots shares, worked out by the first that needs it.
    struct SpotBasis {
        bool isFilled = false;
        LandingCosts settledWords;
        // Per unsettled spot, in the spots' order: its own word's log frequency, none where it spells no word;
        // and the best among its own word and completions, filled once a ranking needs it.
        std::vector<std::optional<double>> own;
        std::vector<double> best;
        bool hasBest = false;
        // The words of the whole finished ranking, once asked for.
        std::optional<std::unordered_set<std::string>> finishedWords;
    };

    // The trie must be built and outlive the ranking.
    explicit TraceRanking(const AutocompleteTrie& trie) : trie_(trie), search_(trie) {}

    // The landing of a spot with the word spelled down to it; none for a spot inside an ending whose mount
    // has no price in the loaded dialect.
    [[nodiscard]] std::optional<Landing> landing(const TrieSpot& spot) const;

    // The words among the unsettled spots (with their completions when completing prefixes) and among the
    // settled ones, with the traced user words, ranked without length penalty, the first maxResults.
    [[nodiscard]] std::vector<SpellingCorrection> ranked(
        const SpotWeights& unsettled, const SpotWeights& settled, bool completingPrefixes, int maxResults,
        const CorrectionSearch::ContextMultiplier& contextMultiplier,
        std::span<const CorrectionSearch::UserWordCompletion> tracedUserWords) const;
    // Both rankings at once, the landings made only once: without completions, then with them. The
    // basis is kept for these same spots, filled here as far as this ranking needs it.
    [[nodiscard]] std::pair<std::vector<SpellingCorrection>, std::vector<SpellingCorrection>> rankedBoth(
        const SpotWeights& unsettled, const SpotWeights& settled, SpotBasis& basis, int maxResults,
        const CorrectionSearch::ContextMultiplier& contextMultiplier,
        std::span<const CorrectionSearch::UserWordCompletion> tracedUserWords) const;

    // Every word the finished ranking of these spots gives when nothing limits it, kept in the basis.
    [[nodiscard]] const std::unordered_set<std::string>& finishedWords(
        const SpotWeights& unsettled, const SpotWeights& settled, SpotBasis& basis,
        std::span<const CorrectionSearch::UserWordCompletion> tracedUserWords) const;

private:
    [[nodiscard]] LandingCosts landings(const SpotWeights& spots, bool wordsOnly) const;
    // Fills what every ranking of the spots needs first.
    void fill(SpotBasis& basis, const SpotWeights& unsettled, const SpotWeights& settled) const;
    // A candidate by its score without context, with the landing or the spot that spells its word.
    struct Scored {
        double score = 0;
        const Landing* landing = nullptr;
        const TrieSpot* spot = nullptr;
    };
    // Without a context to lift a word, a candidate scoring below the maxResults-th best word cannot be among
    // the results: this is that score, none when fewer words are candidates.
    [[nodiscard]] std::optional<double> leadingScore(std::vector<Scored> candidates, int maxResults) const;
    // None when a candidate is not scored by its own word alone (one after a missing space).
    [[nodiscard]] std::optional<std::vector<Scored>> scored(const LandingCosts& candidates) const;
    [[nodiscard]] double score(const Landing& landing, const EditCost& cost) const;
    // The log frequency of the word at the spot, none for a spot that gives no landing.
    [[nodiscard]] std::optional<double> logFrequency(const TrieSpot& spot) const;
    // The best log frequency among the words that the spot's landing and its completions give.
    [[nodiscard]] double bestLogFrequency(const TrieSpot& spot) const;
    [[nodiscard]] std::vector<SpellingCorrection> ranked(
        LandingCosts candidates, const LandingCosts& settledWords, int maxResults,
        const CorrectionSearch::ContextMultiplier& contextMultiplier,
        std::span<const CorrectionSearch::UserWordCompletion> tracedUserWords) const;

    const AutocompleteTrie& trie_;
    CorrectionSearch search_;
};

}  // namespace velk
