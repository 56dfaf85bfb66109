// The provider's suggestions for the text before the caret: the typed word as typed, its resolved
// spelling, then corrections; after a space the likeliest next words.
#include "Core/Suggestions/AutoApplyConfidence.hpp"
#include "Core/Suggestions/BigramBoost.hpp"
#include "Core/Suggestions/CapitalizingLeadingLetter.hpp"
#include "Core/Suggestions/UnifiedAutocompleteProvider.hpp"
#include "Core/Typing/SentenceStartDetector.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Wordmend/CorrectionSearch.hpp"
#include "Wordmend/ShavianCharacters.hpp"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace velk {

namespace {

// The whole list is cut to this size. The typed word always holds the first slot and its resolved
// spelling may hold the second, so one or two slots remain for corrections.
constexpr int maxSuggestions = 3;
// At most two corrections can ever be shown beside the typed word, so the lookup is asked for no
// more. Filtering afterwards can leave fewer.
constexpr int lookupResults = 2;

bool contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool beginsUppercase(std::string_view character) {
    const std::u32string scalars = text::scalars(character);
    return !scalars.empty() && text::isUppercase(scalars.front());
}

// Whether each character of `lower` equals the one of `upper` at its place, or upper-cased is it.
bool matchesUpperCasing(const std::vector<std::string>& lower, const std::vector<std::string>& upper) {
    if (lower.size() != upper.size()) {
        return false;
    }
    for (std::size_t i = 0; i < lower.size(); ++i) {
        // The test runs one way only. Lower "iphone" against upper "iPhone" matches, because "p"
        // upper-cased is "P"; lower "iPhone" against upper "iphone" fails at that place. Callers
        // swap the arguments to ask the opposite question.
        if (upper[i] != lower[i] && upper[i] != text::uppercased(lower[i])) {
            return false;
        }
    }
    return true;
}

// Candidates paired with the spelling they take under the typed word's marker: a candidate that already
// carries it keeps its own spelling, another gets it put on, and each spelling is offered once.
template <class Candidate, class WordOf>
std::vector<std::pair<std::string, Candidate>> markedCandidates(const std::vector<Candidate>& candidates, WordOf wordOf,
                                                                const std::optional<std::string>& marker,
                                                                std::vector<std::string> alreadyOffered,
                                                                const LeadingMarkerStrategy& strategy) {
    std::vector<std::pair<std::string, Candidate>> marked;
    for (const Candidate& candidate : candidates) {
        const std::string word = wordOf(candidate);
        // Without a marker the candidates pass through in their order with their own spelling, and
        // the list of spellings already offered is not consulted.
        if (!marker) {
            marked.emplace_back(word, candidate);
            continue;
        }
        // A candidate that cannot take the marker is dropped, so the result may be shorter than
        // the input or empty, which callers read as having no candidate.
        if (strategy.synthesisWouldBeInvalid(*marker, word)) {
            continue;
        }
        // A candidate that carries the marker and a plain one that gets it put on can end up with
        // the same spelling. The earlier one stays, which keeps the ranking of the input.
        std::string spelling = strategy.isAttested(word, *marker) ? word : strategy.reapply(*marker, word);
        if (contains(alreadyOffered, spelling)) {
            continue;
        }
        // The copy has to be recorded first, since the next line moves the spelling away.
        alreadyOffered.push_back(spelling);
        marked.emplace_back(std::move(spelling), candidate);
    }
    return marked;
}

const std::string& wordOfMatch(const ExactMatch& match) { return match.word; }
const std::string& wordOfCorrection(const SpellingCorrection& correction) { return correction.word; }
const std::string& itself(const std::string& word) { return word; }

// Both text arguments get the same spelling here, unlike the entry for the typed word, whose
// second text may be in quotes.
AutocompleteSuggestion plainSuggestion(const std::string& text, bool isAutocomplete) {
    return AutocompleteSuggestion(text, text, isAutocomplete, std::nullopt, false, false);
}

double sigmoid(double x) { return 1.0 / (1.0 + std::exp(-x)); }

}  // namespace

std::vector<AutocompleteSuggestion> UnifiedAutocompleteProvider::autocompleteSuggestions(std::string_view before,
                                                                                         KeyboardType keyboardType) {
    // The caret word is tried first and its suggestions are moved out of the local result. Only
    // when none is read does the whole text before the caret go through the span lookup directly.
    if (std::optional<CaretWord> word = caretWord(before, keyboardType)) {
        return std::move(word->suggestions);
    }
    return spanSuggestions(before, keyboardType);
}

std::optional<CaretWord> UnifiedAutocompleteProvider::caretWord(std::string_view before, KeyboardType keyboardType) {
    return CaretWord::read(
        before, [this](char32_t scalar) { return isWordCharacter(scalar); },
        [this, keyboardType](const std::string& text) { return spanSuggestions(text, keyboardType); });
}

std::vector<AutocompleteSuggestion> UnifiedAutocompleteProvider::spanSuggestions(std::string_view before,
                                                                                 KeyboardType keyboardType) {
    // Everything below works on this copy without holding the lock. Its shared pointers keep the
    // trie, layout and user words alive even if another thread switches the dictionary or layout
    // meanwhile, so the copy must outlive the references taken from it.
    const LoadState state = snapshot();
    if (!state.trie || !offersCompletions(keyboardType)) {
        return {};
    }
    const std::u32string scalars = text::scalars(before);
    const std::size_t wordLength =
        ShavianCharacters::wordStartOffset(scalars, [this](char32_t scalar) { return isWordCharacter(scalar); });
    const std::size_t wordStart = scalars.size() - wordLength;
    // Glued means that the character before the word is neither whitespace nor part of a word. If
    // "/" is no word character, "foo/ba" has a word of 2 scalars starting at 4, and the "/" at 3
    // makes it glued. Such a word gets no next-word boost, no marker preference and no
    // corrections.
    const bool glued = wordStart > 0 && !text::isWhitespaceOrNewline(scalars[wordStart - 1]);
    if (wordLength == 0) {
        // Directly after punctuation nothing is offered, while after a space, or with no text at
        // all, the root words are.
        return glued ? std::vector<AutocompleteSuggestion>{} : rootSuggestions(state, before);
    }
    const std::string typed = text::utf8(std::u32string_view(scalars).substr(wordStart));
    const std::string priorRegion = text::utf8(std::u32string_view(scalars).substr(0, wordStart));
    const LeadingMarkerStrategy& strategy = *config_.leadingMarker;
    const LeadingMarkerStrategy::Split split = strategy.split(typed);
    // Only the lookup uses the bare, possibly lower-cased key. The typed spelling is kept whole,
    // because resolving the word later compares its case and marker with the candidates.
    const std::string key = config_.shouldNormalizeCaseForLookup ? text::lowercased(split.bare) : split.bare;

    CorrectionSearch::ContextMultiplier contextMultiplier;
    CorrectionSearch::ContextCeiling contextCeiling;
    CorrectionSearch::Preference preferring;
    if (!glued) {
        if (std::optional<NextWordContext> context = bigramContextMultiplier(priorRegion, state)) {
            contextMultiplier = std::move(context->multiplier);
            contextCeiling = context->ceiling;
        }
        if (strategy.formsAttestationTiers() && split.marker) {
            // The marker is copied into the closure, but the strategy is held by reference; it
            // belongs to the provider's configuration, which does not change after construction.
            preferring = [marker = *split.marker, &strategy](const std::string& word) {
                return strategy.isAttested(word, marker);
            };
        }
    }
    const LayoutCorrection& layout = *state.layout;
    const LookupResult result = CorrectionSearch(*state.trie)
                                    .lookUp(key, layout.searchRules, config_.lengthPenaltyExponent,
                                            layout.adjacencyNeighbors, layout.reachableLigatures, lookupResults,
                                            contextMultiplier, preferring, *state.userWords, contextCeiling);

    const std::optional<ResolvedWord> resolved = resolveTypedWord(typed, split.marker, result);
    const bool accepted = resolved && resolved->isTypedWordAccepted;
    std::vector<AutocompleteSuggestion> suggestions;
    // The typed word always comes first. An unaccepted word such as "teh" is shown in quotes, and
    // an accepted one is marked as the autocomplete only when it resolves to itself. Together with
    // the conditions below, this leaves at most one autocomplete entry in the list.
    suggestions.emplace_back(typed, accepted ? typed : "\"" + typed + "\"", accepted && resolved->word == typed,
                             std::nullopt, !accepted, beginsWord(typed, result));
    if (resolved && resolved->word != typed) {
        suggestions.push_back(plainSuggestion(resolved->word, true));
    }
    if (glued) {
        return suggestions;
    }

    // Passing the typed word as already offered keeps a correction from repeating it once the
    // marker has been put on.
    std::vector<std::pair<std::string, SpellingCorrection>> corrections =
        markedCandidates(result.corrections, wordOfCorrection, split.marker, {typed}, strategy);
    if (resolved) {
        std::erase_if(corrections, [&](const auto& marked) { return marked.first == resolved->word; });
    }
    const bool atStart =
        config_.shouldCapitalizeAtSentenceStart && SentenceStartDetector::isAtSentenceStart(priorRegion);
    // A leading marker counts as a deliberate signal only away from a sentence start, where this
    // configuration capitalises words anyway.
    const int signals = AutoApplyConfidence::deliberateSignals(typed, split.marker && !atStart);
    const bool acronym = strategy.declaresAcronym(typed);
    // Length is counted in graphemes, not bytes: a Shavian letter takes four bytes in UTF-8, so a
    // byte count would let a single letter pass as four.
    const bool longEnough = text::graphemeCount(typed) >= static_cast<std::size_t>(config_.shortestCorrectedLength);
    // The list holds one or two entries here, so the unsigned subtraction gives 2 or 1 and cannot
    // wrap.
    const std::size_t room = maxSuggestions - suggestions.size();
    for (std::size_t i = 0; i < corrections.size() && i < room; ++i) {
        const auto& [spelling, correction] = corrections[i];
        // Only the first remaining correction can be applied by itself, and only when the word did
        // not resolve at all. A resolution that leaves the typed word unaccepted therefore still
        // blocks it.
        const bool isAutocomplete = i == 0 && !resolved && !acronym && longEnough &&
                                    !strategy.introducesUntypedMarker(spelling, typed) &&
                                    AutoApplyConfidence::appliesAutomatically(correction, signals);
        suggestions.push_back(
            plainSuggestion(atStart ? capitalizingLeadingLetter(spelling) : spelling, isAutocomplete));
    }
    return suggestions;
}

std::vector<AutocompleteSuggestion> UnifiedAutocompleteProvider::rootSuggestions(const LoadState& state,
                                                                                 std::string_view before) {
    const std::vector<std::string> words =
        contextReweightedRootWords(state.trie->suggestions("").completions, before, state);
    const bool atStart = config_.shouldCapitalizeAtSentenceStart && SentenceStartDetector::isAtSentenceStart(before);
    std::vector<AutocompleteSuggestion> suggestions;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The second word is the autocomplete entry, the middle one of three. A list with a single
        // word has none.
        suggestions.push_back(plainSuggestion(atStart ? text::capitalized(words[i]) : words[i], i == 1));
    }
    return suggestions;
}

std::optional<UnifiedAutocompleteProvider::ResolvedWord> UnifiedAutocompleteProvider::resolveTypedWord(
    const std::string& typed, const std::optional<std::string>& marker, const LookupResult& result) const {
    // The order matters: a stored spelling decides before a composed one, and bare validity comes
    // last, when there is no spelling to compare the typed word with.
    if (std::optional<ResolvedWord> byCase = resolveTypedWordCase(
            typed, markedCandidates(result.exactMatches, wordOfMatch, marker, {}, *config_.leadingMarker))) {
        return byCase;
    }
    // Once a stem was found its verdict is final, even when it is none; the validity check below
    // is then not reached.
    if (result.composedStem) {
        return resolveComposedWord(typed, marker, *result.composedStem);
    }
    if (result.isValidWord) {
        return ResolvedWord{typed, true};
    }
    return std::nullopt;
}

std::optional<UnifiedAutocompleteProvider::ResolvedWord> UnifiedAutocompleteProvider::resolveTypedWordCase(
    const std::string& typed, const std::vector<std::pair<std::string, ExactMatch>>& candidates) const {
    if (candidates.empty()) {
        return std::nullopt;
    }
    const LeadingMarkerStrategy& strategy = *config_.leadingMarker;
    const std::vector<std::string> typedCharacters = text::graphemes(typed);
    std::vector<const std::pair<std::string, ExactMatch>*> upgrades;
    std::vector<const std::pair<std::string, ExactMatch>*> plainForms;
    for (const auto& candidate : candidates) {
        const std::string& spelling = candidate.first;
        const std::vector<std::string> characters = text::graphemes(spelling);
        if (spelling != typed) {
            // The dictionary capitalises what was typed in lower case, or dots a typed name.
            const LeadingMarkerStrategy::Split split = strategy.split(spelling);
            // Typed "paris" makes "Paris" an upgrade, since the candidate only adds a capital.
            // Typed "PARIS" does not, because going to "Paris" would take capitals away.
            if (matchesUpperCasing(typedCharacters, characters) ||
                (split.marker && split.bare == typed && strategy.mayAddMarker(spelling))) {
                upgrades.push_back(&candidate);
            }
        }
        // The arguments are swapped here, so the candidate is the lower-case side: typed "Paris"
        // or "PARIS" counts as a plain form of "paris".
        if (spelling == typed || matchesUpperCasing(characters, typedCharacters)) {
            plainForms.push_back(&candidate);
        }
    }
    // With candidates but no upgrade, the typed spelling stays. For "pAris" against "Paris"
    // neither test matches, so the word resolves to itself unaccepted: it is shown in quotes and
    // no correction replaces it automatically.
    if (upgrades.empty()) {
        return ResolvedWord{typed, !plainForms.empty()};
    }
    // An upgrade from the user's words goes before the others whatever its rank; otherwise the
    // first in lookup order is taken.
    const auto userUpgrade =
        std::find_if(upgrades.begin(), upgrades.end(), [](const auto* upgrade) { return upgrade->second.isUserWord; });
    const auto& best = userUpgrade != upgrades.end() ? **userUpgrade : *upgrades.front();
    // The typed spelling exists only in its upgraded form, so "paris" becomes "Paris" and is
    // itself not accepted.
    if (plainForms.empty()) {
        return ResolvedWord{best.first, false};
    }
    if (std::any_of(plainForms.begin(), plainForms.end(), [](const auto* plain) { return plain->second.isUserWord; })) {
        return ResolvedWord{typed, true};
    }
    // Both spellings are words, so the upgrade must be clearly more common. If the plain form has
    // frequency 100, an upgrade at 201 wins and one at 200 does not. The typed word counts as
    // accepted either way.
    if (best.second.isUserWord || best.second.frequency > 2 * plainForms.front()->second.frequency) {
        return ResolvedWord{best.first, true};
    }
    return ResolvedWord{typed, true};
}

std::optional<UnifiedAutocompleteProvider::ResolvedWord> UnifiedAutocompleteProvider::resolveComposedWord(
    const std::string& typed, const std::optional<std::string>& marker, const ComposedStem& stem) const {
    const std::string stemText = text::dropLastGraphemes(typed, stem.endingLength);
    const std::optional<ResolvedWord> resolvedStem = resolveTypedWordCase(
        stemText, markedCandidates(stem.exactMatches, wordOfMatch, marker, {}, *config_.leadingMarker));
    if (!resolvedStem) {
        return std::nullopt;
    }
    // The stem takes its resolved spelling while the ending stays exactly as typed. If "paris's"
    // has an ending of 2 graphemes, the stem "paris" resolves to "Paris" and the whole becomes
    // "Paris's".
    const std::string composed = resolvedStem->word + text::lastGraphemes(typed, stem.endingLength);
    std::vector<std::string> composedList;
    for (auto& [spelling, word] : markedCandidates(stem.composedWords, itself, marker, {}, *config_.leadingMarker)) {
        composedList.push_back(std::move(spelling));
    }
    // The new spelling is used only if it is among the composed words under the typed marker;
    // otherwise the typed word is kept and accepted.
    if (composed == typed || !contains(composedList, composed)) {
        return ResolvedWord{typed, true};
    }
    return ResolvedWord{composed, contains(composedList, typed)};
}

bool UnifiedAutocompleteProvider::beginsWord(const std::string& typed, const LookupResult& result) const {
    const LeadingMarkerStrategy& strategy = *config_.leadingMarker;
    const std::optional<std::string> typedMarker = strategy.split(typed).marker;
    const std::vector<std::string> typedCharacters = text::graphemes(typed);
    return std::any_of(result.beginnings.begin(), result.beginnings.end(), [&](const std::string& beginning) {
        const std::optional<std::string> marker = strategy.split(beginning).marker;
        // A beginning without a marker suits any typed word, but one with a marker needs the same
        // marker typed.
        if (marker && marker != typedMarker) {
            return false;
        }
        const std::vector<std::string> characters = text::graphemes(beginning);
        for (std::size_t i = 0; i < characters.size() && i < typedCharacters.size(); ++i) {
            // Capitals are demanded one way only: "par" does not begin "Paris", while "Par" may
            // begin "paris". Only the places both words have are compared, and letters are not
            // compared here.
            if (beginsUppercase(characters[i]) && !beginsUppercase(typedCharacters[i])) {
                return false;
            }
        }
        return true;
    });
}

std::string UnifiedAutocompleteProvider::bigramPrior(std::string_view region) const {
    const std::u32string scalars = text::scalars(region);
    std::size_t end = scalars.size();
    // Separators are skipped backwards until a word or a sentence end is met. If "." and "," are
    // no word characters, "saw, " gives "saw" and "saw. " gives the start word.
    while (end > 0 && !isWordCharacter(scalars[end - 1])) {
        if (u_hasBinaryProperty(static_cast<UChar32>(scalars[end - 1]), UCHAR_S_TERM)) {
            return std::string(BigramTable::startWord);
        }
        --end;
    }
    // Empty text, or text of separators alone, also counts as a sentence start.
    if (end == 0) {
        return std::string(BigramTable::startWord);
    }
    std::size_t start = end;
    while (start > 0 && isWordCharacter(scalars[start - 1])) {
        --start;
    }
    return text::utf8(std::u32string_view(scalars).substr(start, end - start));
}

std::optional<UnifiedAutocompleteProvider::NextWordContext> UnifiedAutocompleteProvider::bigramContextMultiplier(
    std::string_view priorRegion, const LoadState& state) {
    std::shared_ptr<const BigramTable> table = activeBigramTable(state);
    if (!table) {
        return std::nullopt;
    }
    std::string prior = bigramPrior(priorRegion);
    std::shared_ptr<const NextWordBoosts::Boosts> boosts;
    {
        // Every letter of a word is typed after the same prior: its boosts are worked out once.
        const std::scoped_lock guard(nextWordBoostsLock_);
        // The table is compared as well as the prior, since another dictionary can share the same
        // prior word. The cache holds the table, so its address cannot be reused by a new one
        // while the entry stands.
        if (nextWordBoosts_.table == table && nextWordBoosts_.prior == prior) {
            boosts = nextWordBoosts_.boosts;
        }
    }
    // The boosts are worked out without the lock. Two threads may both do so for the same prior;
    // their results are equal and the later store simply stands.
    if (!boosts) {
        auto fresh = std::make_shared<NextWordBoosts::Boosts>();
        if (const std::optional<std::vector<BigramTable::Successor>> successors = table->successors(prior)) {
            // Keyed by node: a node spells exactly one word, so this is the map by word without spelling
            // out every successor; a later successor of the same word overwrites an earlier one.
            for (const BigramTable::Successor& successor : *successors) {
                // The curve is steep around a probability of 0.01: the sigmoid is about 0.27 at 0,
                // 0.5 at 0.01 and 0.88 at 0.03, so likelier successors gain less and less from
                // further probability.
                fresh->byNode[successor.nodeIndex] =
                    1 + 480 * (sigmoid(100 * (successor.probability - 0.01)) - BigramBoost::low) / BigramBoost::span;
            }
            // The ceiling is taken after the map is complete, so an overwritten boost cannot raise
            // it. Starting from 1.0, it is never below a factor the multiplier returns.
            for (const auto& [node, boost] : fresh->byNode) {
                fresh->ceiling = std::max(fresh->ceiling, boost);
            }
        }
        boosts = fresh;
        const std::scoped_lock guard(nextWordBoostsLock_);
        // A prior without successors is stored too, with an empty map, so that it is not looked up
        // again for each letter.
        nextWordBoosts_ = {table, std::move(prior), boosts};
    }
    if (boosts->byNode.empty()) {
        return std::nullopt;
    }
    // The closure owns the boosts and the trie, so it stays usable after the cache moves to
    // another prior, as a swipe snapshot needs. Words are looked up in the table's own trie
    // because the node indices belong to it; a word without a boost gets the neutral factor 1.0.
    return NextWordContext{[boosts, trie = table->trie()](const std::string& word) {
                               const std::optional<std::uint32_t> node = trie->wordNodeIndex(word);
                               const auto found = node ? boosts->byNode.find(*node) : boosts->byNode.end();
                               return found == boosts->byNode.end() ? 1.0 : found->second;
                           },
                           boosts->ceiling};
}

std::vector<std::string> UnifiedAutocompleteProvider::contextReweightedRootWords(std::vector<std::string> defaultWords,
                                                                                 std::string_view beforeInput,
                                                                                 const LoadState& state) {
    const std::shared_ptr<const BigramTable> table = activeBigramTable(state);
    if (!table) {
        return defaultWords;
    }
    const std::optional<std::vector<BigramTable::Successor>> successors = table->successors(bigramPrior(beforeInput));
    if (!successors) {
        return defaultWords;
    }
    std::vector<std::string> words;
    for (std::size_t i = 0; i < successors->size() && i < maxSuggestions; ++i) {
        // A node index names a word only in the trie the table was loaded over, so the table and
        // this trie have to belong together.
        words.push_back(state.trie->reconstructWord((*successors)[i].nodeIndex));
    }
    // The default words fill the places left. Successors "the", "a" and defaults "the", "of",
    // "and" give "the", "a", "of" after the cut.
    for (std::string& word : defaultWords) {
        if (!contains(words, word)) {
            words.push_back(std::move(word));
        }
    }
    // Taking the smaller size keeps a short list from being padded with empty strings.
    words.resize(std::min<std::size_t>(words.size(), maxSuggestions));
    return words;
}

std::optional<UnifiedAutocompleteProvider::SwipeSnapshot> UnifiedAutocompleteProvider::swipeSnapshot(
    std::string_view before) {
    const LoadState state = snapshot();
    if (!state.trie) {
        return std::nullopt;
    }
    SwipeSnapshot taken{state.trie, {}, state.userWords};
    // The whole text is the prior region here, as no word is being typed: the last word in it is
    // the prior even without a space after it.
    if (std::optional<NextWordContext> context = bigramContextMultiplier(before, state)) {
        taken.contextMultiplier = std::move(context->multiplier);
    }
    return taken;
}

}  // namespace velk
