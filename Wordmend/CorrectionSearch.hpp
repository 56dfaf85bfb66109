// The ranked correction search over a word trie: corrections and completions of a typed word, whether it
// is a word, what it can still grow into, and its exact and composed matches. It keeps no state between
// calls and only reads the trie, so any number of searches may run at once on one built trie.
#pragma once

#include "Wordmend/AutocompleteTrie.hpp"
#include "Wordmend/CharacterNeighbors.hpp"
#include "Wordmend/EditCost.hpp"
#include "Wordmend/LookupResult.hpp"
#include "Wordmend/SpellingCorrection.hpp"
#include "Wordmend/SpellingCorrectionRule.hpp"
#include "Wordmend/UserWord.hpp"
#include "Wordmend/WordAdmission.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velk {

class CorrectionSearch {
public:
    // Which search runs: corrections of a typed word, or the dictionary's listing of what it can be.
    enum class WalkReach { correcting, enumerating };

    struct Listing {
        std::vector<SpellingCorrection> words;      // ranked, the typed word among them
        std::vector<std::string> editFreePrefixes;  // places the word reaches without an edit

        bool operator==(const Listing&) const = default;
    };

    struct RankedCorrections {
        std::vector<SpellingCorrection> corrections;
        bool isValidWord = false;
        std::vector<std::string> beginnings;
        std::vector<std::string> editFreePrefixes;

        bool operator==(const RankedCorrections&) const = default;
    };

    // A positive factor for a candidate word from the caller's context; other values are ignored.
    using ContextMultiplier = std::function<double(const std::string& word)>;
    // The largest factor a context multiplier gives, when the caller knows it: the ranking then keeps its
    // early stop, since no factor can lift a score by more than its logarithm.
    using ContextCeiling = std::optional<double>;
    using Preference = std::function<bool(const std::string& word)>;
    using LengthPenalty = std::function<double(const std::string& word)>;
    using UserWordCompletion = std::pair<UserWord, EditCost>;

    // The trie must outlive the search and not be rebuilt while it runs.
    explicit CorrectionSearch(const AutocompleteTrie& trie);

    // Ranked corrections (at most maxResults, preferred words first), validity, beginnings and matches of
    // the typed word. The rules are directed; the adjacency maps a typed character to the characters of the
    // keys around it; the ligatures map it to the ligatures that typing on from it can form. An empty
    // context multiplier or preference is none.
    [[nodiscard]] LookupResult lookUp(std::string_view word, std::span<const SpellingCorrectionRule> rules,
                                      double lengthPenaltyExponent, const CharacterNeighbors& adjacencyNeighbors,
                                      const CharacterNeighbors& reachableLigatures, int maxResults,
                                      const ContextMultiplier& contextMultiplier, const Preference& preferring,
                                      std::span<const UserWord> userWords,
                                      const ContextCeiling& contextCeiling = std::nullopt) const;

    // Every word the typed word can be read as (no key slips, no context, no user words), ranked; with
    // `needed`, only that many, the first in result order; with an admission, only the admitted words.
    [[nodiscard]] Listing listing(std::string_view word, std::span<const SpellingCorrectionRule> rules,
                                  double lengthPenaltyExponent, const CharacterNeighbors& reachableLigatures,
                                  std::optional<std::size_t> needed = std::nullopt,
                                  const WordAdmission* admission = nullptr) const;

    // Whether the word is spelled by the trie without a slip (letter case and markers aside), or is a user word.
    [[nodiscard]] bool isValidWord(std::string_view word, std::span<const UserWord> userWords) const;

    // The steps of the search, shared with the swipe reading.

    // With `needed`, only that many corrections, the first in result order, are kept. With an admission the
    // candidates are the admitted words alone, and so is the validity of the typed word.
    [[nodiscard]] RankedCorrections rankedCorrections(
        std::string_view word, std::span<const SpellingCorrectionRule> rules, double lengthPenaltyExponent,
        const CharacterNeighbors& adjacencyNeighbors, const CharacterNeighbors& reachableLigatures,
        const ContextMultiplier& contextMultiplier, std::span<const UserWord> userWords, WalkReach reach,
        std::optional<std::size_t> needed = std::nullopt, const ContextCeiling& contextCeiling = std::nullopt,
        const WordAdmission* admission = nullptr) const;
    // The words among the landings and their completions, the admitted ones when an admission is given;
    // completing a slip-corrected place costs more. When only the first `needed` in result order are wanted,
    // scored with the penalty given, and the admission knows its ceilings, a listing leaves out the words below
    // an edit-free place that cannot be among them.
    [[nodiscard]] LandingCosts wordCandidates(const LandingCosts& landings, WalkReach reach,
                                              const WordAdmission* admission = nullptr,
                                              std::optional<std::size_t> needed = std::nullopt,
                                              const LengthPenalty* lengthPenalty = nullptr) const;
    // Scores the candidates and the user-word completions, one result per word, in result order; with
    // `needed`, only that many of the first.
    [[nodiscard]] std::vector<SpellingCorrection> rank(const LandingCosts& candidates,
                                                       std::span<const UserWordCompletion> userWordCompletions,
                                                       const LengthPenalty& lengthPenalty,
                                                       const ContextMultiplier& contextMultiplier,
                                                       std::optional<std::size_t> needed = std::nullopt,
                                                       const ContextCeiling& contextCeiling = std::nullopt) const;
    // The stored spellings the word spells, then user spellings with its key, written in the style given.
    [[nodiscard]] std::vector<ExactMatch> exactMatches(std::string_view foldedWord, std::span<const UserWord> userWords,
                                                       std::optional<char32_t> rendering) const;
    [[nodiscard]] bool reachesWithoutASlip(std::string_view foldedWord) const;
    // True when a candidate spelling exactly this word was reached without a slip.
    [[nodiscard]] static bool someSlipFreeCandidate(const LandingCosts& candidates, std::string_view word);

private:
    const AutocompleteTrie& trie_;
};

}  // namespace velk
