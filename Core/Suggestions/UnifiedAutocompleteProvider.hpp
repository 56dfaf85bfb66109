// The autocompleter of one dictionary (Shavian or Latin): it builds its word trie in the background on the
// shared load queue, loads the next-word table when first needed, and turns the text before the caret
// into the typed word, its resolved spelling and ranked corrections.
#pragma once

#include "Core/Services/LoggerProtocol.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/Suggestions/AutocompleteConfig.hpp"
#include "Core/Suggestions/AutocompleteProviderProtocol.hpp"
#include "Core/Suggestions/BigramTable.hpp"
#include "Wordmend/AutocompleteTrie.hpp"
#include "Wordmend/CharacterNeighbors.hpp"
#include "Wordmend/CorrectionSearch.hpp"
#include "Wordmend/GestureTuning.hpp"
#include "Wordmend/LookupResult.hpp"
#include "Wordmend/SpellingCorrectionRule.hpp"
#include "Wordmend/TrieSelection.hpp"
#include "Wordmend/UserWord.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velk {

class SerialQueue;

class UnifiedAutocompleteProvider final : public AutocompleteProviderProtocol,
                                          public std::enable_shared_from_this<UnifiedAutocompleteProvider> {
    struct Passkey {};

public:
    // Builds the trie of a selection; may throw. Runs on the load queue.
    using TrieBuilder = std::function<std::shared_ptr<const AutocompleteTrie>(const TrieSelection&)>;
    // Loads the next-word table of a dictionary over its trie; may throw. Runs on the load queue.
    using BigramLoader =
        std::function<BigramTable(std::string_view dictionary, std::shared_ptr<const AutocompleteTrie> trie)>;

    // The trie and table come from the core library's bundles. Queued work holds the provider weakly, so it
    // only ever lives in a shared_ptr.
    [[nodiscard]] static std::shared_ptr<UnifiedAutocompleteProvider> make(
        AutocompleteConfig config, CharacterNeighbors adjacencyNeighbors,
        std::vector<SpellingCorrectionRule> layoutRules, CharacterNeighbors reachableLigatures,
        std::shared_ptr<LoggerProtocol> logger);
    // The same with other sources for the trie and the table.
    [[nodiscard]] static std::shared_ptr<UnifiedAutocompleteProvider> make(
        AutocompleteConfig config, CharacterNeighbors adjacencyNeighbors,
        std::vector<SpellingCorrectionRule> layoutRules, CharacterNeighbors reachableLigatures,
        std::shared_ptr<LoggerProtocol> logger, TrieBuilder buildTrie, BigramLoader loadBigramTable);
    // The Latin provider of the Shavian dictionary's dialect, correcting QWERTY key slips.
    [[nodiscard]] static std::shared_ptr<UnifiedAutocompleteProvider> latin(UserSettings::Dictionary dictionary);

    // The serial queue "io.tarvo.Velk-Keys.load" that every provider builds its tries and tables on.
    [[nodiscard]] static SerialQueue& loadQueue();

    UnifiedAutocompleteProvider(Passkey, AutocompleteConfig config, CharacterNeighbors adjacencyNeighbors,
                                std::vector<SpellingCorrectionRule> layoutRules, CharacterNeighbors reachableLigatures,
                                std::shared_ptr<LoggerProtocol> logger, TrieBuilder buildTrie,
                                BigramLoader loadBigramTable);
    ~UnifiedAutocompleteProvider() override;

    [[nodiscard]] const AutocompleteConfig& config() const { return config_; }
    // Asked at every request whether next-word ranking is on; reads "predictiveSuggestions" unless replaced.
    void setBigramReweightEnabled(std::function<bool()> isEnabled);

    // The tuning a swipe begun on the keyboard reads with; the main thread's alone, so any other thread
    // asking is a fault in the program and stops it.
    [[nodiscard]] const GestureTuning& swipeTuning() const;
    void setSwipeTuning(GestureTuning tuning);

    // Starts building the first dictionary's trie, once.
    void initialize() override;
    // Switches to another dictionary of the same kind; the current name, even while building, does nothing.
    void reloadDictionary(std::string_view named);
    // The built trie of the dictionary when it is the selected one; none while it is still building.
    [[nodiscard]] std::shared_ptr<const AutocompleteTrie> loadedTrie(std::string_view named) const;
    void updateLayout(CharacterNeighbors adjacencyNeighbors, std::vector<SpellingCorrectionRule> layoutRules,
                      CharacterNeighbors reachableLigatures);
    // The user's words, taken in sorted order so that equal keys always resolve alike.
    void updateUserWords(const std::set<std::string>& words);
    // The user word the typed text stands for: itself when stored so, else the smallest stored spelling
    // whose key it shares.
    [[nodiscard]] std::optional<std::string> userWord(std::string_view readAs) const;

    [[nodiscard]] std::vector<AutocompleteSuggestion> autocompleteSuggestions(std::string_view before,
                                                                              KeyboardType keyboardType) override;
    [[nodiscard]] std::optional<CaretWord> caretWord(std::string_view before, KeyboardType keyboardType) override;

    // What a swipe begun now reads against, fixed for the whole gesture so that a dictionary change during
    // it does not reach it.
    struct SwipeSnapshot {
        std::shared_ptr<const AutocompleteTrie> trie;
        // The next-word boost after the text before the swipe; empty without a next-word table.
        CorrectionSearch::ContextMultiplier contextMultiplier;
        std::shared_ptr<const std::vector<UserWord>> userWords;
    };
    // None while no trie is built.
    [[nodiscard]] std::optional<SwipeSnapshot> swipeSnapshot(std::string_view before);

    // Whether the scalar belongs to a word: alphanumeric (not the text presentation selector), or one of
    // the configuration's exceptions.
    [[nodiscard]] bool isWordCharacter(char32_t scalar) const;

private:
    enum class BigramTableStage { unloaded, loading, loaded, unavailable };

    // The corrector's view of the layout, with the rules it searches with already joined.
    struct LayoutCorrection {
        CharacterNeighbors adjacencyNeighbors;
        std::vector<SpellingCorrectionRule> layoutRules;
        CharacterNeighbors reachableLigatures;
        std::vector<SpellingCorrectionRule> searchRules;  // the configuration's rules, then the layout's
    };

    // Everything that changes after construction; only touched under the lock. Readers copy it (a few
    // shared pointers) and work on the copy.
    struct LoadState {
        std::shared_ptr<const AutocompleteTrie> trie;
        bool hasStartedLoading = false;
        std::string loadedDictionaryName;
        std::shared_ptr<const LayoutCorrection> layout;
        BigramTableStage bigramTableStage = BigramTableStage::unloaded;
        std::shared_ptr<const BigramTable> bigramTable;
        std::shared_ptr<const std::vector<UserWord>> userWords;
    };

    // The next-word boosts of the last prior asked about, by successor node.
    struct NextWordBoosts {
        struct Boosts {
            std::unordered_map<std::uint32_t, double> byNode;
            double ceiling = 1.0;  // the largest boost
        };
        std::shared_ptr<const BigramTable> table;
        std::string prior;
        std::shared_ptr<const Boosts> boosts;
    };

    // The lift of likely next words, and the largest factor it gives.
    struct NextWordContext {
        std::function<double(const std::string&)> multiplier;
        double ceiling = 1.0;
    };

    struct ResolvedWord {
        std::string word;
        bool isTypedWordAccepted = false;
    };

    [[nodiscard]] LoadState snapshot() const;
    [[nodiscard]] std::shared_ptr<const LayoutCorrection> layoutCorrection(
        CharacterNeighbors adjacencyNeighbors, std::vector<SpellingCorrectionRule> layoutRules,
        CharacterNeighbors reachableLigatures) const;
    void enqueueBuild(const TrieSelection& selection);
    void buildQueued(const TrieSelection& selection, double queuedAt);
    [[nodiscard]] std::string lookupKey(std::string_view word) const;

    // Suggestions (UnifiedAutocompleteProviderSuggestions.cpp).
    [[nodiscard]] std::vector<AutocompleteSuggestion> spanSuggestions(std::string_view before,
                                                                      KeyboardType keyboardType);
    [[nodiscard]] std::vector<AutocompleteSuggestion> rootSuggestions(const LoadState& state, std::string_view before);
    [[nodiscard]] std::optional<ResolvedWord> resolveTypedWord(const std::string& typed,
                                                               const std::optional<std::string>& marker,
                                                               const LookupResult& result) const;
    [[nodiscard]] bool beginsWord(const std::string& typed, const LookupResult& result) const;
    [[nodiscard]] std::optional<ResolvedWord> resolveComposedWord(const std::string& typed,
                                                                  const std::optional<std::string>& marker,
                                                                  const ComposedStem& stem) const;
    [[nodiscard]] std::optional<ResolvedWord> resolveTypedWordCase(
        const std::string& typed, const std::vector<std::pair<std::string, ExactMatch>>& candidates) const;
    [[nodiscard]] std::shared_ptr<const BigramTable> activeBigramTable(const LoadState& state);
    [[nodiscard]] std::string bigramPrior(std::string_view region) const;
    [[nodiscard]] std::optional<NextWordContext> bigramContextMultiplier(std::string_view priorRegion,
                                                                         const LoadState& state);
    [[nodiscard]] std::vector<std::string> contextReweightedRootWords(std::vector<std::string> defaultWords,
                                                                      std::string_view beforeInput,
                                                                      const LoadState& state);

    const AutocompleteConfig config_;
    const std::shared_ptr<LoggerProtocol> logger_;
    mutable std::mutex lock_;
    LoadState state_;
    const TrieBuilder buildTrie_;
    const BigramLoader loadBigramTable_;
    std::function<bool()> isBigramReweightEnabled_;
    GestureTuning mainThreadSwipeTuning_;
    std::mutex nextWordBoostsLock_;
    NextWordBoosts nextWordBoosts_;
};

}  // namespace velk
