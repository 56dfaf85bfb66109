#include "Wordmend/CorrectionSearch.hpp"

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Wordmend/CorrectionWalk.hpp"
#include "Wordmend/SpellingRuleMatcher.hpp"
#include "Wordmend/SpellingTuning.hpp"
#include "Wordmend/TrieAlphabet.hpp"
#include "Wordmend/TypedCharacters.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <queue>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velk {

namespace {

// Walks the typed word from the root and from below the marker prefixes, all into one dictionary.
LandingCosts walkFromSeeds(const AutocompleteTrie& trie, const TypedCharacters& typed, int editBudget,
                           const SpellingRuleMatcher& matcher, const CharacterNeighbors& adjacencyNeighbors,
                           const CharacterNeighbors& reachableLigatures, const WordAdmission* admission = nullptr) {
    const CorrectionWalk walk(trie, typed, editBudget, matcher, adjacencyNeighbors, reachableLigatures, admission);
    LandingCosts landings;
    walk.walk(0, Landing{}, EditCost{}, landings);
    for (const AutocompleteTrie::Reached& seed : trie.dotPrefixSkipSeeds()) {
        Landing below;
        below.nodeIndex = seed.index;
        below.spelledWord = seed.spelled;
        walk.walk(0, below, EditCost{}, landings);
    }
    return landings;
}

// Callers pass the same rules search after search, and building a matcher splits every source into
// characters, so each thread keeps the matcher of the last rules it searched with. The walk copies what it
// needs from the matches before anything else can search on this thread.
const SpellingRuleMatcher& matcherFor(std::span<const SpellingCorrectionRule> rules) {
    thread_local std::vector<SpellingCorrectionRule> matchedRules;
    thread_local SpellingRuleMatcher matcher;
    if (!std::ranges::equal(rules, matchedRules)) {
        matcher = SpellingRuleMatcher(rules);
        matchedRules.assign(rules.begin(), rules.end());
    }
    return matcher;
}

// Whether the key's first characters are the typed ones (whole grapheme clusters, not bytes).
bool beginsWith(std::string_view key, const std::vector<std::string>& typed, std::size_t& keyCharacterCount) {
    const std::vector<std::string> characters = text::graphemes(key);
    keyCharacterCount = characters.size();
    return characters.size() >= typed.size() && std::equal(typed.begin(), typed.end(), characters.begin());
}

std::string rendered(const std::string& word, std::optional<char32_t> style) {
    return style ? AutocompleteTrie::renderingApostrophes(word, *style) : word;
}

// Keeps one result per word: a later one replaces it only when it is strictly better. A score that is no
// number (from a length-penalty exponent that is none) ranks nothing, so the sort has a strict weak order.
// Gives the word's entry when it took this result, else none.
const SpellingCorrection* keep(std::unordered_map<std::string, SpellingCorrection>& results,
                               SpellingCorrection result) {
    if (std::isnan(result.score)) {
        return nullptr;
    }
    // The result moves in only when its word is new, so it can still replace the old one below.
    const auto [kept, inserted] = results.try_emplace(result.word, std::move(result));
    if (inserted) {
        return &kept->second;
    }
    SpellingCorrection& old = kept->second;
    const bool better =
        result.score > old.score ||
        (result.score == old.score &&
         (result.substitutionCount < old.substitutionCount ||
          (result.substitutionCount == old.substitutionCount && result.typedEndingCount > old.typedEndingCount)));
    if (better) {
        old = std::move(result);
        return &old;
    }
    return nullptr;
}

// The entries of the words with the highest scores so far, at most as many as are needed. An entry's score
// only rises, and a word outside them can join only by passing the lowest, which is kept at hand since every
// candidate asks for it.
class LeadingWords {
public:
    // Room is made for the words needed, or for every candidate when there are fewer.
    LeadingWords(std::size_t needed, std::size_t candidates) : needed_(needed) {
        members_.reserve(std::min(needed, candidates));
    }

    void consider(const SpellingCorrection& entry) {
        if (members_.contains(&entry)) {
            if (&entry == leaders_[lowest_]) {
                findLowest();
            }
            return;
        }
        if (leaders_.size() < needed_) {
            members_.insert(&entry);
            leaders_.push_back(&entry);
            if (leaders_.size() == 1 || entry.score < leaders_[lowest_]->score) {
                lowest_ = leaders_.size() - 1;
            }
            return;
        }
        if (entry.score > leaders_[lowest_]->score) {
            members_.erase(leaders_[lowest_]);
            members_.insert(&entry);
            leaders_[lowest_] = &entry;
            findLowest();
        }
    }

    // A result scoring below this can enter neither the leaders nor the final ranking; none until as many
    // words as needed have been kept.
    [[nodiscard]] std::optional<double> floor() const {
        if (leaders_.size() < needed_) {
            return std::nullopt;
        }
        return leaders_[lowest_]->score;
    }

private:
    // The first of the lowest, as a search through the leaders in order finds it.
    void findLowest() {
        lowest_ = static_cast<std::size_t>(std::ranges::min_element(leaders_, {}, &SpellingCorrection::score) -
                                           leaders_.begin());
    }

    std::size_t needed_;
    std::vector<const SpellingCorrection*> leaders_;
    std::unordered_set<const SpellingCorrection*> members_;
    std::size_t lowest_ = 0;
};

}  // namespace

CorrectionSearch::CorrectionSearch(const AutocompleteTrie& trie) : trie_(trie) {}

CorrectionSearch::RankedCorrections CorrectionSearch::rankedCorrections(
    std::string_view word, std::span<const SpellingCorrectionRule> rules, double lengthPenaltyExponent,
    const CharacterNeighbors& adjacencyNeighbors, const CharacterNeighbors& reachableLigatures,
    const ContextMultiplier& contextMultiplier, std::span<const UserWord> userWords, WalkReach reach,
    std::optional<std::size_t> needed, const ContextCeiling& contextCeiling, const WordAdmission* admission) const {
    if (!trie_.isBuilt() || word.empty()) {
        return {};
    }
    const std::string folded = AutocompleteTrie::foldingApostrophes(word);
    const TypedCharacters typed = TypedCharacters::prepare(folded);
    const int typedCount = static_cast<int>(typed.size());
    const LandingCosts landings = walkFromSeeds(trie_, typed, SpellingTuning::editBudget(typedCount), matcherFor(rules),
                                                adjacencyNeighbors, reachableLigatures, admission);

    const LengthPenalty lengthPenalty = [&](const std::string& candidate) {
        return SpellingTuning::lengthPenalty(SpellingCorrection::extraCompletionCharacters(candidate, typedCount),
                                             lengthPenaltyExponent);
    };
    // Words can be left out by their scores only where no context lifts one and longer words pay more.
    const bool scoresAlone = !contextMultiplier && lengthPenaltyExponent >= 0.0;
    LandingCosts candidates =
        wordCandidates(landings, reach, admission, scoresAlone ? needed : std::nullopt, &lengthPenalty);
    RankedCorrections result;
    result.isValidWord = someSlipFreeCandidate(candidates, folded);
    if (reach == WalkReach::correcting) {
        std::erase_if(candidates, [&](const auto& entry) { return entry.first.spells(folded); });
    } else {
        for (const auto& [landing, cost] : landings) {
            if (!landing.mount && cost.editCount == 0) {
                result.editFreePrefixes.push_back(landing.text());
            }
        }
    }

    for (const auto& [landing, cost] : landings) {
        if (!cost.correctedASlip && (landing.mount || trie_.node(landing.nodeIndex).isWord ||
                                     !trie_.bakedCompletions(landing.nodeIndex).empty())) {
            result.beginnings.push_back(landing.text());
        }
    }
    std::vector<UserWordCompletion> userWordCompletions;
    for (const UserWord& userWord : userWords) {
        std::size_t keyCount = 0;
        if (!beginsWith(userWord.lookupKey, typed.characters, keyCount)) {
            continue;
        }
        result.beginnings.push_back(text::dropLastGraphemes(userWord.spelling, keyCount - typed.size()));
        if (keyCount > typed.size()) {
            userWordCompletions.emplace_back(userWord, EditCost{});
        }
    }

    result.corrections =
        rank(candidates, userWordCompletions, lengthPenalty, contextMultiplier, needed, contextCeiling);
    if (const std::optional<char32_t> style = AutocompleteTrie::apostropheStyle(word)) {
        for (SpellingCorrection& correction : result.corrections) {
            correction.word = AutocompleteTrie::renderingApostrophes(correction.word, *style);
        }
    }
    return result;
}

LandingCosts CorrectionSearch::wordCandidates(const LandingCosts& landings, WalkReach reach,
                                              const WordAdmission* admission, std::optional<std::size_t> needed,
                                              const LengthPenalty* lengthPenalty) const {
    LandingCosts candidates;
    const bool hasCeilings = admission != nullptr && admission->ceilingBelow;
    const bool bounds = hasCeilings && needed && *needed > 0 && lengthPenalty != nullptr;
    // The scores of the best words found so far, lowest on top, at most as many as are needed. Each is the
    // word of a node of its own, and a word only gains from a better cost found later, so once as many are
    // found as needed, no word scoring below the lowest can be among the first needed.
    std::priority_queue<double, std::vector<double>, std::greater<>> leading;
    const auto record = [&](const EditCost& cost, const Landing& word) {
        if (admission != nullptr && !admission->admits(word)) {
            return;
        }
        const std::size_t known = candidates.size();
        cost.recordAsBest(candidates, word);
        if (bounds && candidates.size() > known && !word.mount && word.completedPrefix.empty() &&
            word.committedPartCount == 0) {
            const double score =
                CorrectionWalk::wordLogFrequency(trie_, word) - cost.weight - (*lengthPenalty)(word.spelledWord);
            if (!std::isnan(score)) {
                leading.push(score);
                if (leading.size() > *needed) {
                    leading.pop();
                }
            }
        }
    };
    // Whether a word at or below the node, completed at the cost, could be recorded and be among those needed.
    const auto mayHoldWords = [&](const Landing& node, const EditCost& cost) {
        if (!hasCeilings || !node.completedPrefix.empty()) {
            return true;
        }
        const double ceiling = admission->ceilingBelow(node.nodeIndex);
        if (ceiling == -std::numeric_limits<double>::infinity()) {
            return false;
        }
        return !bounds || leading.size() < *needed ||
               !(ceiling - cost.weight - (*lengthPenalty)(node.spelledWord) < leading.top());
    };
    for (const auto& [landing, cost] : landings) {
        if (trie_.node(landing.nodeIndex).isWord) {
            record(cost, landing);
        }
        if (landing.mount) {
            continue;
        }
        EditCost completionCost = cost;
        if (cost.correctedASlip) {
            completionCost.weight += SpellingTuning::slipCompletionEditWeight;
        }
        if (reach == WalkReach::enumerating && cost.editCount == 0) {
            // Every word below an edit-free place, grafted endings aside.
            Landing completed = landing;
            const auto visit = [&](const auto& self) -> void {
                const std::uint32_t node = completed.nodeIndex;
                const std::size_t spelledSize = completed.spelledWord.size();
                for (const std::uint32_t child : trie_.children(node)) {
                    if (trie_.isGraftRoot(child)) {
                        continue;
                    }
                    completed.nodeIndex = child;
                    completed.spelledWord += TrieAlphabet::characterUTF8(trie_.node(child).code);
                    // The penalty only grows with the length, so below a node no word pays less than its own.
                    if (mayHoldWords(completed, completionCost)) {
                        if (trie_.node(child).isWord) {
                            record(completionCost, completed);
                        }
                        self(self);
                    }
                    completed.spelledWord.resize(spelledSize);
                }
                completed.nodeIndex = node;
            };
            visit(visit);
            continue;
        }
        const std::span<const std::uint32_t> completions = trie_.bakedCompletions(landing.nodeIndex);
        if (completions.empty()) {
            continue;
        }
        Landing completed = landing;
        for (const std::uint32_t completion : completions) {
            completed.nodeIndex = completion;
            completed.spelledWord.assign(landing.spelledWord);
            trie_.appendPath(completion, landing.nodeIndex, completed.spelledWord);
            record(completionCost, completed);
        }
    }
    return candidates;
}

std::vector<SpellingCorrection> CorrectionSearch::rank(const LandingCosts& candidates,
                                                       std::span<const UserWordCompletion> userWordCompletions,
                                                       const LengthPenalty& lengthPenalty,
                                                       const ContextMultiplier& contextMultiplier,
                                                       std::optional<std::size_t> needed,
                                                       const ContextCeiling& contextCeiling) const {
    const std::optional<std::uint64_t> total = trie_.cachedTotalWordFrequency();
    if (!total) {
        fatal("A built word trie has no total word frequency");
    }
    const double logTotal = std::log(static_cast<double>(*total));
    // A score is its bound, the score without context, plus at most the logarithm of the context's ceiling;
    // so when only the first few are needed and no context can raise a score without limit, candidates are
    // scored from the highest bound down, and once a lifted bound falls below the lowest of the needed best
    // words no later one can rank.
    struct Bounded {
        double bound;
        const std::pair<const Landing, EditCost>* candidate;
    };
    std::vector<Bounded> bounded;
    bounded.reserve(candidates.size());
    for (const auto& candidate : candidates) {
        const auto& [landing, cost] = candidate;
        if (landing.committedPartCount > 0 && landing.spelledWord.empty()) {
            continue;
        }
        double logFrequency = CorrectionWalk::wordLogFrequency(trie_, landing);
        if (landing.committedPartCount > 0) {
            logFrequency += landing.committedLogFrequencySum - landing.committedPartCount * logTotal;
        }
        // A word of one part is its spelled word: its text need not be put together for the penalty.
        const double penalty =
            landing.completedPrefix.empty() ? lengthPenalty(landing.spelledWord) : lengthPenalty(landing.text());
        bounded.push_back({logFrequency - cost.weight - penalty, &candidate});
    }
    const bool pruning = needed && *needed > 0 && (!contextMultiplier || contextCeiling);
    const double lift = contextMultiplier && contextCeiling ? std::log(std::max(*contextCeiling, 1.0)) : 0.0;
    // Pruning takes the highest bound next, NaN bounds before all: they are never passed over. Mostly only the
    // first few are taken, so the bounds are kept as a heap rather than sorted.
    const auto behind = [](const Bounded& lhs, const Bounded& rhs) {
        return std::isnan(lhs.bound) != std::isnan(rhs.bound) ? std::isnan(rhs.bound) : lhs.bound < rhs.bound;
    };
    if (pruning) {
        std::ranges::make_heap(bounded, behind);
    }
    std::unordered_map<std::string, SpellingCorrection> results;
    if (!pruning) {
        // Every candidate is kept then, nearly all under words of their own: the table never grows mid-way.
        results.reserve(bounded.size() + userWordCompletions.size());
    }
    LeadingWords leaders(pruning ? *needed : 0, bounded.size());
    for (auto unranked = bounded.end(); unranked != bounded.begin(); --unranked) {
        if (pruning) {
            std::pop_heap(bounded.begin(), unranked, behind);
        }
        const auto& [bound, candidate] = *std::prev(unranked);
        const auto& [landing, cost] = *candidate;
        if (pruning) {
            if (const std::optional<double> floor = leaders.floor(); floor && bound + lift < *floor) {
                break;
            }
        }
        std::string word = landing.text();
        double score = bound;
        if (contextMultiplier && cost.editCount == 0) {
            // Only a positive finite factor counts, so that no score becomes NaN or infinite.
            const double factor = contextMultiplier(word);
            if (factor > 0.0 && std::isfinite(factor)) {
                score += std::log(factor);
            }
        }
        const SpellingCorrection* kept = keep(results, {std::move(word), cost.editCount, cost.typedEndingCount, score});
        if (pruning && kept != nullptr) {
            leaders.consider(*kept);
        }
    }
    for (const auto& [userWord, cost] : userWordCompletions) {
        const double score = SpellingTuning::userWordLogFrequency - cost.weight - lengthPenalty(userWord.lookupKey);
        keep(results, {userWord.spelling, cost.editCount, cost.typedEndingCount, score});
    }
    std::vector<SpellingCorrection> ranked;
    ranked.reserve(results.size());
    for (auto& [word, result] : results) {
        ranked.push_back(std::move(result));
    }
    // Words are unique, so the order is total and sorting only the first gives them as a full sort would.
    if (needed && *needed < ranked.size()) {
        std::ranges::partial_sort(ranked, ranked.begin() + static_cast<std::ptrdiff_t>(*needed),
                                  SpellingCorrection::ranksAhead);
        ranked.resize(*needed);
    } else {
        std::ranges::sort(ranked, SpellingCorrection::ranksAhead);
    }
    return ranked;
}

std::vector<ExactMatch> CorrectionSearch::exactMatches(std::string_view foldedWord, std::span<const UserWord> userWords,
                                                       std::optional<char32_t> rendering) const {
    const std::vector<AutocompleteTrie::StoredWord> stored = trie_.exactMatchEntries(foldedWord);
    std::vector<std::pair<std::string, std::int64_t>> found;
    for (const AutocompleteTrie::StoredWord& entry : stored) {
        found.emplace_back(entry.word, entry.frequency);
    }
    std::vector<std::string> userSpellings;
    for (const UserWord& userWord : userWords) {
        const bool isStored = std::ranges::any_of(
            stored, [&](const AutocompleteTrie::StoredWord& entry) { return entry.word == userWord.spelling; });
        if (userWord.isSpelled(foldedWord) && !isStored) {
            userSpellings.push_back(userWord.spelling);
        }
    }
    std::ranges::sort(userSpellings);
    for (std::string& spelling : userSpellings) {
        found.emplace_back(std::move(spelling), static_cast<std::int64_t>(1000));
    }

    std::vector<ExactMatch> matches;
    matches.reserve(found.size());
    for (const std::pair<std::string, std::int64_t>& entry : found) {
        const bool isUserWord =
            std::ranges::any_of(userWords, [&](const UserWord& userWord) { return userWord.spelling == entry.first; });
        matches.push_back({rendered(entry.first, rendering), entry.second, isUserWord});
    }
    return matches;
}

bool CorrectionSearch::reachesWithoutASlip(std::string_view foldedWord) const {
    if (!trie_.isBuilt() || foldedWord.empty()) {
        return false;
    }
    const TypedCharacters typed = TypedCharacters::prepare(foldedWord);
    const LandingCosts landings = walkFromSeeds(trie_, typed, 0, SpellingRuleMatcher(), {}, {});
    LandingCosts words;
    for (const auto& [landing, cost] : landings) {
        if (trie_.node(landing.nodeIndex).isWord) {
            words.emplace(landing, cost);
        }
    }
    return someSlipFreeCandidate(words, foldedWord);
}

bool CorrectionSearch::someSlipFreeCandidate(const LandingCosts& candidates, std::string_view word) {
    return std::ranges::any_of(candidates, [&](const auto& entry) {
        const auto& [landing, cost] = entry;
        const bool finishedPartsOnly = landing.committedPartCount > 0 && landing.spelledWord.empty();
        return !cost.correctedASlip && !finishedPartsOnly && landing.spells(word);
    });
}

CorrectionSearch::Listing CorrectionSearch::listing(std::string_view word,
                                                    std::span<const SpellingCorrectionRule> rules,
                                                    double lengthPenaltyExponent,
                                                    const CharacterNeighbors& reachableLigatures,
                                                    std::optional<std::size_t> needed,
                                                    const WordAdmission* admission) const {
    RankedCorrections ranked = rankedCorrections(word, rules, lengthPenaltyExponent, {}, reachableLigatures, {}, {},
                                                 WalkReach::enumerating, needed, std::nullopt, admission);
    return {std::move(ranked.corrections), std::move(ranked.editFreePrefixes)};
}

bool CorrectionSearch::isValidWord(std::string_view word, std::span<const UserWord> userWords) const {
    const std::string folded = AutocompleteTrie::foldingApostrophes(word);
    if (reachesWithoutASlip(folded)) {
        return true;
    }
    return std::ranges::any_of(exactMatches(folded, userWords, std::nullopt), &ExactMatch::isUserWord);
}

LookupResult CorrectionSearch::lookUp(std::string_view word, std::span<const SpellingCorrectionRule> rules,
                                      double lengthPenaltyExponent, const CharacterNeighbors& adjacencyNeighbors,
                                      const CharacterNeighbors& reachableLigatures, int maxResults,
                                      const ContextMultiplier& contextMultiplier, const Preference& preferring,
                                      std::span<const UserWord> userWords, const ContextCeiling& contextCeiling) const {
    // A preference may move any correction to the front, so then all are ranked.
    const std::size_t kept = static_cast<std::size_t>(std::max(maxResults, 0));
    RankedCorrections ranked = rankedCorrections(
        word, rules, lengthPenaltyExponent, adjacencyNeighbors, reachableLigatures, contextMultiplier, userWords,
        WalkReach::correcting, preferring ? std::nullopt : std::optional<std::size_t>(kept), contextCeiling);
    if (preferring) {
        std::stable_partition(ranked.corrections.begin(), ranked.corrections.end(),
                              [&](const SpellingCorrection& correction) { return preferring(correction.word); });
    }

    LookupResult result;
    const std::string folded = AutocompleteTrie::foldingApostrophes(word);
    const std::optional<char32_t> style = AutocompleteTrie::apostropheStyle(word);
    result.exactMatches = exactMatches(folded, userWords, style);
    if (result.exactMatches.empty()) {
        const std::vector<AutocompleteTrie::ComposedEntry> composed = trie_.composedEntries(folded);
        if (!composed.empty()) {
            const std::size_t endingLength =
                std::ranges::min(composed, {}, &AutocompleteTrie::ComposedEntry::endingLength).endingLength;
            ComposedStem stem{
                endingLength, exactMatches(text::dropLastGraphemes(folded, endingLength), userWords, style), {}};
            for (const AutocompleteTrie::ComposedEntry& entry : composed) {
                if (entry.endingLength == endingLength) {
                    stem.composedWords.push_back(rendered(entry.surface, style));
                }
            }
            result.composedStem = std::move(stem);
        }
    }

    ranked.corrections.resize(std::min(ranked.corrections.size(), kept));
    result.corrections = std::move(ranked.corrections);
    result.isValidWord = ranked.isValidWord || std::ranges::any_of(result.exactMatches, &ExactMatch::isUserWord);
    result.beginnings = std::move(ranked.beginnings);
    return result;
}

}  // namespace velk
