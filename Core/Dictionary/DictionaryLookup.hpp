// The bilingual dictionary a host keeps: both directions of the selected dialect, each with a search ranker,
// loaded in the background and followed through changes of dictionary and layout; then ranked headword
// search, index reads and entries from any thread.
#pragma once

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Dictionary/DictionaryDirection.hpp"
#include "Core/Dictionary/DictionaryEntry.hpp"
#include "Core/Dictionary/DictionaryIndexTable.hpp"
#include "Core/Dictionary/FlatJSONObjectFile.hpp"
#include "Core/Dictionary/HeadwordAdmission.hpp"
#include "Core/Services/LoggerProtocol.hpp"
#include "Core/Settings/LayoutChoice.hpp"
#include "Core/Settings/SettingsProvider.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/SerialQueue.hpp"
#include "Wordmend/AutocompleteTrie.hpp"
#include "Wordmend/CharacterNeighbors.hpp"
#include "Wordmend/CorrectionSearch.hpp"
#include "Wordmend/ResourceLoading.hpp"
#include "Wordmend/SpellingCorrection.hpp"
#include "Wordmend/SpellingCorrectionRule.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velk {

class DictionaryLookup : public std::enable_shared_from_this<DictionaryLookup> {
public:
    enum class Reload { search, entriesAndSearch };

    // The index load last claimed: its dictionary and how many index loads were claimed so far.
    struct Load {
        UserSettings::Dictionary dictionary = UserSettings::Dictionary::shavianBritish;
        int claim = 0;

        bool operator==(const Load&) const = default;
    };

    // Receives the error of a background load, on the load's thread.
    using LoadFailure = std::function<void(std::exception_ptr error)>;

    // Apostrophe and "s", apostrophe and the Shavian letter zoo, in the order they are stripped.
    static constexpr std::array<std::string_view, 2> singularPossessiveSuffixes{"'s", "'\U0001045F"};

    // Loads nothing yet. Background loads hold the lookup weakly, so one released meanwhile loads nothing.
    [[nodiscard]] static std::shared_ptr<DictionaryLookup> make(std::shared_ptr<LoggerProtocol> logger,
                                                                std::shared_ptr<const SettingsProvider> settings,
                                                                std::shared_ptr<const ResourceLoading> resources,
                                                                CustomLayoutLibrary customLayouts,
                                                                LoadFailure onLoadFailure);

    // The queue every lookup loads on, one load after another.
    [[nodiscard]] static SerialQueue& loadQueue();

    // Reads the selected dictionary and layout and, when they differ from what was last claimed, claims them
    // and starts loading what they change; none when nothing needs loading. Main thread.
    std::optional<Reload> initialize();

    [[nodiscard]] bool isReady() const;
    // Ready, and both directions have their ranker.
    [[nodiscard]] bool isSearchable() const;
    [[nodiscard]] std::optional<Load> currentLoad() const;

    // At most `limit` headwords for a typed query, best first.
    [[nodiscard]] std::vector<std::string> search(std::string_view query, DictionaryDirection direction,
                                                  int limit) const;

    // Index reads of the word exactly as passed; nothing while not ready.
    [[nodiscard]] std::optional<std::string> word(std::size_t position, DictionaryDirection direction) const;
    [[nodiscard]] std::optional<std::size_t> position(std::string_view word, DictionaryDirection direction) const;
    [[nodiscard]] std::size_t indexedWordCount(DictionaryDirection direction) const;
    // A possessive whose entries its base word already has.
    [[nodiscard]] bool isRedundantPossessive(std::string_view word, DictionaryDirection direction) const;
    // A form with capitals or word marks whose entries its plain form already has.
    [[nodiscard]] bool isRedundantVariant(std::string_view word, DictionaryDirection direction) const;
    // Every index word with its position, in order; the body's error ends the pass and propagates.
    void forEachIndexedWord(DictionaryDirection direction,
                            const std::function<void(std::size_t position, const std::string& word)>& body) const;
    // Whether one of the word's entries has the word itself as its stem.
    [[nodiscard]] bool isLemma(std::size_t position, DictionaryDirection direction) const;
    // A decoding failure is logged and gives no entries.
    [[nodiscard]] std::vector<DictionaryEntry> entries(std::string_view word, DictionaryDirection direction) const;
    [[nodiscard]] std::vector<std::string> entryKeys(std::size_t position, DictionaryDirection direction) const;
    // Every model entry's key with the Shavian spelling of its first lemma form. Throws decoding errors.
    [[nodiscard]] std::map<std::string, std::string> lemmaCounterpartsByEntryKey(DictionaryDirection direction) const;
    // The index's lemma of the normalised word.
    [[nodiscard]] std::optional<std::string> lemma(std::string_view word, DictionaryDirection direction) const;
    // The trie the direction's ranker searches, ready or not.
    [[nodiscard]] std::shared_ptr<const AutocompleteTrie> searchTrie(DictionaryDirection direction) const;

    // A freshly built trie of the direction's query script for the dictionary's dialect; throws its load errors.
    [[nodiscard]] static std::shared_ptr<AutocompleteTrie> queryTrie(DictionaryDirection direction,
                                                                     UserSettings::Dictionary dictionary,
                                                                     std::shared_ptr<const ResourceLoading> resources);

    // One direction's index and model, opened together.
    struct DirectionData {
        DictionaryIndexTable index;
        FlatJSONObjectFile model;
        // The index's positions, open-addressed by word hash, for the many exact reads of a search; empty
        // until `hashHeadwords()`.
        std::vector<std::uint32_t> headwordSlots;

        // Finds the three files of the direction and dialect ("gb", "us") and opens them; throws
        // DictionaryError::resourceNotFound naming the first missing file, and the readers' errors.
        [[nodiscard]] static DirectionData open(DictionaryDirection direction, std::string_view dialect,
                                                const ResourceLoading& resources);
        // Fills the headword slots: one pass over the index, a few bytes a word.
        void hashHeadwords();
        // The index position of the word exactly as passed, through the slots once they are filled.
        [[nodiscard]] std::optional<std::size_t> headwordPosition(std::string_view word) const;
        // Whether search lists the headword of this normal form: not when it is absent, nor when it is a
        // possessive whose base has its entries and possessives are left out.
        [[nodiscard]] bool lists(std::string_view normal, bool keepsPossessives) const;
    };

private:
    // The search of one direction over the index it was made for, which it keeps.
    struct Ranker {
        std::shared_ptr<const AutocompleteTrie> trie;
        std::vector<SpellingCorrectionRule> rules;
        double lengthPenaltyExponent = 2.0;
        CharacterNeighbors reachableLigatures;
        std::shared_ptr<const DirectionData> indexed;
        // Which of the trie's words the index lists; none without an index.
        std::optional<HeadwordAdmission> headwords;
        // The first listed words of the reading of every one-character query the trie's words begin with.
        std::map<std::string, CorrectionSearch::Listing, std::less<>> shortReadings;

        // A ranker whose listed words and short readings are worked out; takes as long as reading some dozens
        // of queries.
        [[nodiscard]] static std::shared_ptr<const Ranker> make(DictionaryDirection direction,
                                                                std::shared_ptr<const AutocompleteTrie> trie,
                                                                std::vector<SpellingCorrectionRule> rules,
                                                                CharacterNeighbors reachableLigatures,
                                                                std::shared_ptr<const DirectionData> indexed);
        // The trie's ranked words that the index lists for the normalised query, the first `needed` of them
        // when given.
        [[nodiscard]] CorrectionSearch::Listing reading(std::string_view typed,
                                                        std::optional<std::size_t> needed) const;
    };

    // What one search reads: the normalised query, its character count, and the index and ranker it searches.
    struct Query {
        std::string typed;
        int typedCount = 0;
        DictionaryDirection direction;
        const DirectionData& data;
        double lengthPenaltyExponent = 2.0;
    };

    // Per candidate of one search: its normal form, and whether that is a headword the search may list.
    struct Admission {
        std::string normal;
        bool isListed = false;
    };
    using Admissions = std::unordered_map<const SpellingCorrection*, Admission>;

    struct Selection {
        UserSettings::Dictionary dictionary = UserSettings::Dictionary::shavianBritish;
        LayoutChoice layout = LayoutChoice::template_(UserSettings::KeyboardLayout::igc);
        std::optional<std::string> customLayoutRecord;

        bool operator==(const Selection&) const = default;
    };

    struct LoadPlan {
        Selection selection;
        bool reloadsIndexes = false;
        bool buildsLatinRanker = false;
    };

    struct LoadState {
        std::map<DictionaryDirection::Case, std::shared_ptr<const DirectionData>> directions;
        bool isInitialized = false;
        std::map<DictionaryDirection::Case, std::shared_ptr<const Ranker>> rankers;
        std::optional<Selection> claimed;
        int claimCount = 0;
    };

    DictionaryLookup(std::shared_ptr<LoggerProtocol> logger, std::shared_ptr<const SettingsProvider> settings,
                     std::shared_ptr<const ResourceLoading> resources, CustomLayoutLibrary customLayouts,
                     LoadFailure onLoadFailure);

    void load(const LoadPlan& plan);
    // Logs the failure and hands it to the host.
    void fail(const LoadPlan& plan, const std::exception_ptr& error) const;

    // The direction's data while ready.
    [[nodiscard]] std::shared_ptr<const DirectionData> data(DictionaryDirection direction) const;
    // The first `limit` candidates, in order, whose normal forms are distinct listed headwords; admissions
    // made for earlier candidates of the same search are reused.
    [[nodiscard]] static std::vector<const SpellingCorrection*> topIndexed(
        const std::vector<const SpellingCorrection*>& candidates, std::size_t limit, const Query& query,
        Admissions& admissions);
    // The words of the first `limit` of the seed, then the trie's words merged with every headword starting
    // with one of the prefixes as a word of no frequency.
    [[nodiscard]] static std::vector<std::string> widened(const std::vector<const SpellingCorrection*>& trieWords,
                                                          const SpellingCorrection* seed,
                                                          const std::vector<std::string>& prefixes, std::size_t limit,
                                                          const Query& query, Admissions& admissions);
    [[nodiscard]] static bool isRedundantPossessive(const DictionaryIndexTable& index, std::string_view word,
                                                    std::size_t position);
    [[nodiscard]] static bool isRedundantVariant(const DictionaryIndexTable& index, std::string_view word,
                                                 std::size_t position);
    // Whether a base word in the index has every entry key of the word at the position.
    [[nodiscard]] static bool baseCoversKeys(const DictionaryIndexTable& index, std::string_view base,
                                             std::size_t position);

    std::shared_ptr<LoggerProtocol> logger_;
    std::shared_ptr<const SettingsProvider> settings_;
    std::shared_ptr<const ResourceLoading> resources_;
    CustomLayoutLibrary customLayouts_;
    LoadFailure onLoadFailure_;
    mutable std::mutex mutex_;
    LoadState state_;
};

}  // namespace velk
