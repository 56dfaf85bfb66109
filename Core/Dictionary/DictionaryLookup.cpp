/*
 * Answers dictionary queries from indexes, tries and entry files that are loaded in the background
 * and put in place as const snapshots. Calling initialize claims the current settings under the
 * mutex and queues a load, which publishes the indexes first and the rankers later, so entries can
 * be read before search gives results. Readers copy shared pointers out of the locked state and
 * work on them without the lock, so a snapshot in use survives a reload. A search ranks words from
 * the trie, keeps those the index lists, and widens to headwords by prefix when too few good ones
 * turn up.
 */
#include "Core/Dictionary/DictionaryLookup.hpp"

#include "Core/Dictionary/DictionaryEntryResolver.hpp"
#include "Core/Selection/SelectedShavianLayout.hpp"
#include "Core/Services/DictionaryError.hpp"
#include "Core/Typing/LigatureFormation.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Wordmend/CorrectionSearch.hpp"
#include "Wordmend/LatinCorrectionRules.hpp"
#include "Wordmend/ShavianCharacters.hpp"
#include "Wordmend/SpellingCorrectionRules.hpp"
#include "Wordmend/TrieAlphabet.hpp"
#include "Wordmend/TrieSelection.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <set>
#include <span>
#include <unordered_set>
#include <utility>

namespace velk {
namespace {

// Stored in each ranker and copied from there into the query, so trie words, the seed and widened
// headwords are scored with the same exponent and can be compared.
constexpr double rankerLengthPenaltyExponent = 2.0;
// How many of the best words, per result asked for, are ranked before the rest (of the trie's reading, and of
// the headwords a search widens to); and by how much more each time those are not enough.
constexpr std::size_t firstReadingShare = 4;
// How many of the trie's best words a stored reading keeps: the first reading of up to 64 results.
constexpr std::size_t storedReadingLength = 256;
// Marks a free slot in the headword table. Positions are stored as 32-bit numbers, so no real
// position may equal this value.
constexpr std::uint32_t emptyHeadwordSlot = UINT32_MAX;

// Candidates are passed around by address: copying the trie's words would cost more than ranking them.
[[nodiscard]] std::vector<const SpellingCorrection*> pointing(std::span<const SpellingCorrection> listed) {
    // The addresses point into the listed storage, so that storage must neither move nor go away
    // while the result is in use.
    std::vector<const SpellingCorrection*> candidates;
    candidates.reserve(listed.size());
    for (const SpellingCorrection& candidate : listed) {
        candidates.push_back(&candidate);
    }
    return candidates;
}

// Copies the text out, so the answer stays valid after the reading, the ranker and the widened
// candidates are gone.
[[nodiscard]] std::vector<std::string> wordsOf(const std::vector<const SpellingCorrection*>& kept) {
    std::vector<std::string> words;
    words.reserve(kept.size());
    for (const SpellingCorrection* candidate : kept) {
        words.push_back(candidate->word);
    }
    return words;
}

// Lets the merge and the binary search in widened compare addresses by the order of the words
// behind them.
[[nodiscard]] bool ranksAhead(const SpellingCorrection* lhs, const SpellingCorrection* rhs) {
    return SpellingCorrection::ranksAhead(*lhs, *rhs);
}

// A query with an apostrophe may list possessives that only repeat their base word's entries.
[[nodiscard]] bool keepsPossessives(std::string_view typed) { return typed.find('\'') != std::string_view::npos; }

// Where a word's probe through the headword slots starts; the slot count is a power of two.
[[nodiscard]] std::size_t firstSlot(std::string_view word, std::size_t mask) {
    // With 16 slots the mask is 15, so the low four bits of the hash pick a slot from 0 to 15.
    // With a size that is no power of two, the mask would leave some slots out of reach.
    return std::hash<std::string_view>{}(word)&mask;
}

// The trie keeps its own handle on the loader; the lookup's stays shared with the host.
class SharedResources final : public ResourceLoading {
public:
    // The trie's constructor is given a unique pointer to a loader, while the host holds a shared
    // one. This wrapper can be owned by one trie and still keep the host's loader alive.
    explicit SharedResources(std::shared_ptr<const ResourceLoading> resources) : resources_(std::move(resources)) {}

    [[nodiscard]] std::optional<std::filesystem::path> url(std::string_view resource,
                                                           std::string_view extension) const override {
        return resources_->url(resource, extension);
    }

private:
    std::shared_ptr<const ResourceLoading> resources_;
};

// The trie holds words in the script of the query, so the Shavian direction takes a Shavian trie
// and the other a Latin one. The index and model files get their names from the direction instead.
[[nodiscard]] std::string trieName(DictionaryDirection direction, UserSettings::Dictionary dictionary) {
    const std::string dialect(dialectCode(dictionary));
    return direction == DictionaryDirection::shavianToEnglish ? "shavian-" + dialect : latinDictionaryName(dictionary);
}

// Used for the log messages of load and fail; a custom layout is logged without saying which one
// it is.
[[nodiscard]] std::string layoutName(const LayoutChoice& layout) {
    return layout.isCustom() ? "custom" : std::string(rawValue(layout.layout()));
}

}  // namespace

DictionaryLookup::DictionaryLookup(std::shared_ptr<LoggerProtocol> logger,
                                   std::shared_ptr<const SettingsProvider> settings,
                                   std::shared_ptr<const ResourceLoading> resources, CustomLayoutLibrary customLayouts,
                                   LoadFailure onLoadFailure)
    : logger_(std::move(logger)),
      settings_(std::move(settings)),
      resources_(std::move(resources)),
      customLayouts_(std::move(customLayouts)),
      onLoadFailure_(std::move(onLoadFailure)) {}

// Loads reach the object through weak_from_this, which gives an empty pointer unless a shared
// pointer owns the object. An instance made any other way would queue loads that return at once
// without doing anything.
std::shared_ptr<DictionaryLookup> DictionaryLookup::make(std::shared_ptr<LoggerProtocol> logger,
                                                         std::shared_ptr<const SettingsProvider> settings,
                                                         std::shared_ptr<const ResourceLoading> resources,
                                                         CustomLayoutLibrary customLayouts, LoadFailure onLoadFailure) {
    return std::shared_ptr<DictionaryLookup>(new DictionaryLookup(std::move(logger), std::move(settings),
                                                                  std::move(resources), std::move(customLayouts),
                                                                  std::move(onLoadFailure)));
}

// The queue is a function-local static, so all instances share it and it is created on first use.
// A plan that reuses indexes counts on the load queued before it having stored them.
SerialQueue& DictionaryLookup::loadQueue() {
    static SerialQueue queue("io.tarvo.Velk-Keys.dictionary");
    return queue;
}

// Selection

std::optional<DictionaryLookup::Reload> DictionaryLookup::initialize() {
    Selection selection{settings_->selectedDictionary(), settings_->selectedLayout(), std::nullopt};
    selection.customLayoutRecord = customLayouts_.record(selection.layout);

    // Both flags start false and are set under the lock, so the plan matches the state at the
    // moment of the claim.
    LoadPlan plan{selection, false, false};
    {
        const std::scoped_lock lock(mutex_);
        if (state_.claimed == selection) {
            return std::nullopt;
        }
        // Only a new dictionary makes the indexes stale; a new layout alone leaves entries
        // readable throughout. The old directions stay in the map, but with isInitialized false
        // neither data nor search hands them out.
        if (!state_.claimed || state_.claimed->dictionary != selection.dictionary) {
            state_.isInitialized = false;
            // Tells apart two loads of the same dictionary: going from one dictionary to another
            // and back raises the count by two, though the dictionary is the same as before.
            ++state_.claimCount;
            state_.rankers.erase(DictionaryDirection::englishToShavian);
            plan.reloadsIndexes = true;
        }
        // The Shavian ranker is built with the ligatures of the selected layout, so it goes on
        // every change of selection. The Latin ranker is given no ligatures and can outlive a
        // change of layout.
        state_.rankers.erase(DictionaryDirection::shavianToEnglish);
        state_.claimed = selection;
        // Asks whether the ranker is there, not whether the dictionary changed. If the layout
        // changes while the first load is still running, that load drops its rankers as outdated,
        // and this second plan then has to build the Latin one too.
        plan.buildsLatinRanker = !state_.rankers.contains(DictionaryDirection::englishToShavian);
    }
    // The weak pointer lets the lookup be destroyed while a load waits; once the load starts, the
    // locked pointer keeps it alive to the end. The plan is copied because this call returns
    // before the load needs it.
    loadQueue().async([weak = weak_from_this(), plan] {
        const std::shared_ptr<DictionaryLookup> lookup = weak.lock();
        if (!lookup) {
            return;
        }
        // Whatever a load throws, such as the error for a missing resource, ends here and goes to
        // fail rather than out into the queue.
        try {
            lookup->load(plan);
        } catch (...) {
            lookup->fail(plan, std::current_exception());
        }
    });
    return plan.reloadsIndexes ? Reload::entriesAndSearch : Reload::search;
}

// Loading

DictionaryLookup::DirectionData DictionaryLookup::DirectionData::open(DictionaryDirection direction,
                                                                      std::string_view dialect,
                                                                      const ResourceLoading& resources) {
    // Turns a missing file into an error that names it, so open either returns with all three
    // files found or throws.
    const auto find = [&](const std::string& name, std::string_view extension) {
        std::optional<std::filesystem::path> url = resources.url(name, extension);
        if (!url) {
            throw DictionaryError::resourceNotFound(name + "." + std::string(extension));
        }
        return *url;
    };
    DictionaryIndexTable index(find(direction.indexResourceName(dialect), "bin"),
                               std::string(direction.entryKeyPrefix()));
    const std::filesystem::path model = find(direction.modelResourceName(dialect), "json");
    const std::filesystem::path offsets = find(direction.modelOffsetsResourceName(dialect), "bin");
    // The slot table starts empty. Until hashHeadwords fills it, headwordPosition uses the index's
    // own search, so the data answers either way.
    return {std::move(index), FlatJSONObjectFile(model, offsets), {}};
}

// Builds an open-addressing table from word to position, with linear probing. It changes the data,
// so load calls it before the data is shared with readers, who then need no lock for it.
void DictionaryLookup::DirectionData::hashHeadwords() {
    const std::size_t count = index.wordCount();
    // At least twice as many slots as words, rounded up to a power of two: 5 words ask for 10
    // slots and get 16. Since at most half are filled, a probe meets a free slot and ends. An
    // empty index still gets 2 slots, so the mask stays valid and lookups end at once.
    headwordSlots.assign(std::bit_ceil(std::max<std::size_t>(count * 2, 2)), emptyHeadwordSlot);
    const std::size_t mask = headwordSlots.size() - 1;
    for (std::size_t position = 0; position < count; ++position) {
        const std::optional<std::string_view> word = index.wordBytes(position);
        if (!word) {
            continue;
        }
        // A word listed twice keeps its first position, as the index's own search gives.
        for (std::size_t slot = firstSlot(*word, mask);; slot = (slot + 1) & mask) {
            if (headwordSlots[slot] == emptyHeadwordSlot) {
                headwordSlots[slot] = static_cast<std::uint32_t>(position);
                break;
            }
            if (index.wordBytes(headwordSlots[slot]) == word) {
                break;
            }
        }
    }
}

// Must probe in the same order as hashHeadwords. Slots are never emptied again, so a free slot on
// the way proves the word is absent. The bytes are compared as they stand, so callers normalise
// the word first.
std::optional<std::size_t> DictionaryLookup::DirectionData::headwordPosition(std::string_view word) const {
    if (headwordSlots.empty()) {
        return index.position(word);
    }
    const std::size_t mask = headwordSlots.size() - 1;
    for (std::size_t slot = firstSlot(word, mask);; slot = (slot + 1) & mask) {
        const std::uint32_t position = headwordSlots[slot];
        if (position == emptyHeadwordSlot) {
            return std::nullopt;
        }
        if (index.wordBytes(position) == word) {
            return position;
        }
    }
}

// Decides whether a word may appear among the results: it must be a headword, and unless the query
// has an apostrophe it must not be a possessive that its base word already covers.
bool DictionaryLookup::DirectionData::lists(std::string_view normal, bool keepsPossessives) const {
    const std::optional<std::size_t> position = headwordPosition(normal);
    return position && (keepsPossessives || !isRedundantPossessive(index, normal, *position));
}

// Runs on the load queue in two stages, indexes and then rankers. File reading and building happen
// outside the mutex, which is held just to check the claim and store the result, so readers do not
// wait for the disk.
void DictionaryLookup::load(const LoadPlan& plan) {
    const Selection& selection = plan.selection;
    const std::string dialect(dialectCode(selection.dictionary));
    // The rankers are made for the indexes of their dictionary: those loaded now, or those already there.
    std::map<DictionaryDirection::Case, std::shared_ptr<const DirectionData>> indexes;
    if (plan.reloadsIndexes) {
        for (const DictionaryDirection direction : DictionaryDirection::allCases) {
            auto opened = std::make_shared<DirectionData>(DirectionData::open(direction, dialect, *resources_));
            // Has to come before the pointer is stored in the map, which holds the data as const.
            opened->hashHeadwords();
            indexes[direction.value()] = std::move(opened);
        }
        {
            const std::scoped_lock lock(mutex_);
            // Compares the dictionary alone. If just the layout has changed since, these indexes
            // are still right, and the later plan, which does not reload them, expects to find
            // them in the state.
            if (!state_.claimed || state_.claimed->dictionary != selection.dictionary) {
                return;
            }
            state_.directions = indexes;
            state_.isInitialized = true;
        }
        logger_->info("Dictionary ready (shavian-" + dialect + ", " +
                      std::to_string(DictionaryDirection::allCases.size()) + " directions)");
    } else {
        // The rankers must hold the very objects that are in the state, because search compares
        // the two by address. If an earlier load failed, the map may be empty, and the rankers are
        // then made without an index.
        const std::scoped_lock lock(mutex_);
        indexes = state_.directions;
    }

    // Loaded here for its ligatures alone; the custom library is passed along because the selected
    // layout may be a custom one.
    const SelectedShavianLayout layout =
        SelectedShavianLayout::load(selection.layout, nullptr, customLayouts_, logger_);
    std::map<DictionaryDirection::Case, std::shared_ptr<const Ranker>> built;
    built[DictionaryDirection::shavianToEnglish] =
        Ranker::make(DictionaryDirection::shavianToEnglish,
                     queryTrie(DictionaryDirection::shavianToEnglish, selection.dictionary, resources_),
                     SpellingCorrectionRules::directedRules(),
                     LigatureFormation::reachableLigatures(layout.keyboardLayout().ligatures()),
                     indexes[DictionaryDirection::shavianToEnglish]);
    if (plan.buildsLatinRanker) {
        built[DictionaryDirection::englishToShavian] =
            Ranker::make(DictionaryDirection::englishToShavian,
                         queryTrie(DictionaryDirection::englishToShavian, selection.dictionary, resources_),
                         LatinCorrectionRules::directedRules(), {}, indexes[DictionaryDirection::englishToShavian]);
    }
    {
        const std::scoped_lock lock(mutex_);
        // Here the whole selection has to match, since the Shavian ranker depends on the layout as
        // well. A load overtaken by a newer claim throws its rankers away and leaves the building
        // to the newer plan.
        if (state_.claimed != selection) {
            return;
        }
        // Replaces direction by direction, so a Latin ranker that was kept from before stays in
        // place when this plan did not build one.
        for (auto& [direction, ranker] : built) {
            state_.rankers[direction] = std::move(ranker);
        }
    }
    logger_->info("Dictionary searchable (shavian-" + dialect + ", " + layoutName(selection.layout) + ")");
}

std::shared_ptr<const DictionaryLookup::Ranker> DictionaryLookup::Ranker::make(
    DictionaryDirection direction, std::shared_ptr<const AutocompleteTrie> trie,
    std::vector<SpellingCorrectionRule> rules, CharacterNeighbors reachableLigatures,
    std::shared_ptr<const DirectionData> indexed) {
    // The last two members, the headword admission and the short readings, start empty. They are
    // filled below in that order, because reading consults the headwords.
    auto ranker = std::make_shared<Ranker>(Ranker{std::move(trie),
                                                  std::move(rules),
                                                  rankerLengthPenaltyExponent,
                                                  std::move(reachableLigatures),
                                                  std::move(indexed),
                                                  {},
                                                  {}});
    // Without an index there are no headwords to admit, and search returns nothing for such a
    // ranker anyway.
    if (!ranker->indexed) {
        return ranker;
    }
    const DirectionData& data = *ranker->indexed;
    // The callback refers to data owned by the ranker's own indexed pointer, so that pointer must
    // not be replaced while the headwords are in use.
    ranker->headwords.emplace(
        *ranker->trie, direction, data.index,
        [&data](std::string_view normal, bool keepsPossessives) { return data.lists(normal, keepsPossessives); });
    // A query of one character reads nearly every word below it, so the first characters of the trie's
    // words are read once here rather than on every keystroke.
    for (const std::uint32_t child : ranker->trie->children(AutocompleteTrie::rootIndex)) {
        if (ranker->trie->isGraftRoot(child)) {
            continue;
        }
        // Stored under the normalised form because search looks readings up by its normalised
        // query. Characters that normalise alike share one reading, and one that normalises to
        // nothing gets none, as search turns empty queries away.
        std::string typed = direction.normalizedQuery(TrieAlphabet::characterUTF8(ranker->trie->node(child).code));
        if (!typed.empty() && !ranker->shortReadings.contains(typed)) {
            CorrectionSearch::Listing read = ranker->reading(typed, storedReadingLength);
            ranker->shortReadings.emplace(std::move(typed), std::move(read));
        }
    }
    return ranker;
}

// Logs the failure and passes the error on if the host gave a handler. The handler runs on the
// load queue, outside the mutex, so it may call back into the lookup.
void DictionaryLookup::fail(const LoadPlan& plan, const std::exception_ptr& error) const {
    logger_->error("Dictionary load failed (shavian-" + std::string(dialectCode(plan.selection.dictionary)) + ", " +
                   layoutName(plan.selection.layout) + "): " + errorDescription(error));
    if (onLoadFailure_) {
        onLoadFailure_(error);
    }
}

// Returns the trie already built. It is built on the load queue and kept as const in the ranker,
// so searches can read it together.
std::shared_ptr<AutocompleteTrie> DictionaryLookup::queryTrie(DictionaryDirection direction,
                                                              UserSettings::Dictionary dictionary,
                                                              std::shared_ptr<const ResourceLoading> resources) {
    const TrieSelection selection(trieName(direction, dictionary));
    auto trie = std::make_shared<AutocompleteTrie>(std::make_unique<SharedResources>(std::move(resources)));
    trie->build(selection.script(), selection.dialect());
    return trie;
}

// State

bool DictionaryLookup::isReady() const {
    const std::scoped_lock lock(mutex_);
    return state_.isInitialized;
}

// Stricter than isReady: a ranker must be there for both scripts. After a change of layout this
// turns false until the Shavian ranker is rebuilt, while isReady stays true.
bool DictionaryLookup::isSearchable() const {
    const std::scoped_lock lock(mutex_);
    return state_.isInitialized && std::ranges::all_of(DictionaryDirection::allCases, [&](DictionaryDirection d) {
               return state_.rankers.contains(d.value());
           });
}

// Lets a caller that stores positions notice that they belong to an earlier load: if either part
// of the result differs, the positions must be looked up again.
std::optional<DictionaryLookup::Load> DictionaryLookup::currentLoad() const {
    const std::scoped_lock lock(mutex_);
    if (!state_.isInitialized || !state_.claimed) {
        return std::nullopt;
    }
    return Load{state_.claimed->dictionary, state_.claimCount};
}

// The way in for index and entry reads. Each reader calls it once and keeps the pointer, so its
// bounds check and its read see the same index even if a reload lands in between.
std::shared_ptr<const DictionaryLookup::DirectionData> DictionaryLookup::data(DictionaryDirection direction) const {
    const std::scoped_lock lock(mutex_);
    if (!state_.isInitialized) {
        return nullptr;
    }
    const auto found = state_.directions.find(direction.value());
    return found == state_.directions.end() ? nullptr : found->second;
}

// Can be null while data is not, since rankers arrive after the indexes and are dropped when the
// layout changes.
std::shared_ptr<const AutocompleteTrie> DictionaryLookup::searchTrie(DictionaryDirection direction) const {
    const std::scoped_lock lock(mutex_);
    const auto found = state_.rankers.find(direction.value());
    return found == state_.rankers.end() ? nullptr : found->second->trie;
}

// Search

std::vector<std::string> DictionaryLookup::search(std::string_view query, DictionaryDirection direction,
                                                  int limit) const {
    if (limit <= 0) {
        return {};
    }
    std::shared_ptr<const DirectionData> data;
    std::shared_ptr<const Ranker> ranker;
    {
        // Both pointers are taken under one lock, so a reload cannot slip in between them.
        const std::scoped_lock lock(mutex_);
        const auto foundData = state_.directions.find(direction.value());
        const auto foundRanker = state_.rankers.find(direction.value());
        if (!state_.isInitialized || foundData == state_.directions.end() || foundRanker == state_.rankers.end()) {
            return {};
        }
        data = foundData->second;
        ranker = foundRanker->second;
    }
    // A ranker knows the listed words of the index it was made for alone.
    if (ranker->indexed != data) {
        return {};
    }
    std::string typed = direction.normalizedQuery(query);
    if (typed.empty()) {
        return {};
    }
    // Counted in graphemes, not bytes: a Shavian letter takes four bytes in UTF-8, so a byte count
    // would score one typed letter as four.
    const auto typedCount = static_cast<int>(text::graphemeCount(typed));
    const Query asked{std::move(typed), typedCount, direction, *data, ranker->lengthPenaltyExponent};
    const auto unedited = [&](std::string word) {
        return SpellingCorrection::unedited(std::move(word), 0, asked.typedCount, asked.lengthPenaltyExponent);
    };

    // A headword that is exactly what was typed but is missing from the trie would not be found by
    // a reading. It is added by hand as an unedited word of frequency 0 and put first.
    std::optional<SpellingCorrection> seed;
    if (data->headwordPosition(asked.typed) && !ranker->trie->wordNodeIndex(asked.typed)) {
        seed = unedited(asked.typed);
    }
    const auto seeded = [&](const std::vector<SpellingCorrection>& listed) {
        std::vector<const SpellingCorrection*> candidates = pointing(listed);
        if (seed) {
            candidates.insert(candidates.begin(), &*seed);
        }
        return candidates;
    };

    // The trie's reading of the query, in result order; its first words nearly always decide the answer,
    // and a reading cut short is the same list as the whole one, only shorter. Once the first words of a
    // reading give `limit` headwords, the rest can change neither the answer nor the widening below.
    const auto wanted = static_cast<std::size_t>(limit);
    const auto stored = ranker->shortReadings.find(asked.typed);
    CorrectionSearch::Listing read;
    const CorrectionSearch::Listing* listed = &read;
    bool isWhole = false;
    if (stored != ranker->shortReadings.end()) {
        listed = &stored->second;
        // A stored reading stopped short of its 256 words because there were no more. One with
        // exactly 256 may have been cut, so it counts as incomplete and is read again in full if
        // needed.
        isWhole = stored->second.words.size() < storedReadingLength;
    } else {
        // For 10 results the first reading asks for 40 words; 40 back means there may be more, 39
        // or fewer means that was all.
        const std::size_t firstReading = wanted * firstReadingShare;
        read = ranker->reading(asked.typed, firstReading);
        isWhole = read.words.size() < firstReading;
    }
    Admissions admissions;
    std::vector<const SpellingCorrection*> first = topIndexed(seeded(listed->words), wanted, asked, admissions);
    // For example, a limit of 300 cannot be filled from a stored reading of 256 words, so the trie
    // is then read without a bound.
    if (first.size() < wanted && !isWhole) {
        read = ranker->reading(asked.typed, std::nullopt);
        listed = &read;
        // Admissions are remembered by the address of a candidate. The new reading may place other
        // words at addresses used before, which would then be given the wrong normal form.
        admissions.clear();
        first = topIndexed(seeded(listed->words), wanted, asked, admissions);
    }
    // Widening puts the seed in front and no headword above the floor, so it changes nothing when the last word
    // is above the floor, or is the seed itself.
    const double floor = unedited(asked.typed).score;
    // The comparison is strict because a headword that ties with the last word at the floor could
    // still rank ahead of it.
    if (first.size() == wanted && (first.back()->score > floor || (seed && first.back() == &*seed))) {
        return wordsOf(first);
    }

    // Too few good words in the trie: every headword that starts with what was typed, or with a place the
    // trie reached without an edit, competes as a word of no frequency.
    std::vector<std::string> prefixes{asked.typed};
    for (const std::string& prefix : listed->editFreePrefixes) {
        // Compared with the index, which is searched by normal form. Prefixes that come out the
        // same are kept once, so the same run of headwords is not collected twice.
        std::string normal = direction.normalizedQuery(prefix);
        if (std::ranges::find(prefixes, normal) == prefixes.end()) {
            prefixes.push_back(std::move(normal));
        }
    }
    return widened(pointing(listed->words), seed ? &*seed : nullptr, prefixes, wanted, asked, admissions);
}

// Merges the trie's words with headwords found by prefix, letting headwords in by falling score
// until the answer is settled. For 10 results it starts with about 40 headwords, then goes to 160,
// 640 and so on. The typed word, trie words and overlapping prefixes can bring the same word in
// more than once; topIndexed keeps the first.
std::vector<std::string> DictionaryLookup::widened(const std::vector<const SpellingCorrection*>& trieWords,
                                                   const SpellingCorrection* seed,
                                                   const std::vector<std::string>& prefixes, std::size_t limit,
                                                   const Query& query, Admissions& admissions) {
    // A short prefix starts thousands of headwords, of which only the best can be among the answer: they are
    // scored first, and become candidates only as far as the answer needs.
    struct Headword {
        double score;
        std::string_view word;
    };
    const DictionaryIndexTable& index = query.data.index;
    std::vector<Headword> headwords;
    for (const std::string& prefix : prefixes) {
        // Words that share a prefix stand next to each other in the sorted index, so the walk
        // starts at the lower bound and stops at the first word without the prefix.
        for (std::size_t position = index.lowerBound(prefix); position < index.wordCount(); ++position) {
            const std::optional<std::string_view> bytes = index.wordBytes(position);
            if (!bytes || !bytes->starts_with(prefix)) {
                break;
            }
            headwords.push_back(
                {SpellingCorrection::uneditedScore(*bytes, 0, query.typedCount, query.lengthPenaltyExponent), *bytes});
        }
    }
    // Candidates are passed around by address, so room for all is made at once.
    std::vector<SpellingCorrection> ranged;
    // Also keeps the admissions right from one round to the next, since they are remembered by
    // address: were the vector to grow and move, the addresses would no longer name the same
    // words.
    ranged.reserve(headwords.size());
    auto rest = headwords.begin();
    for (std::size_t needed = limit * firstReadingShare;; needed *= firstReadingShare) {
        // Every headword scoring at least as high as the needed-th best joins; none of them scores as high as
        // those that joined before, so they follow them in result order.
        auto joining = headwords.end();
        // Ties can bring in more than were asked for. If 55 joined when 40 were needed, the next
        // round asks for 105 more to reach 160. If 200 had already joined, it asks for 1, which
        // takes the next best score and its ties, so each round moves on and the loop ends.
        const std::size_t more = needed > ranged.size() ? needed - ranged.size() : 1;
        if (more < static_cast<std::size_t>(headwords.end() - rest)) {
            const auto least = rest + static_cast<std::ptrdiff_t>(more - 1);
            std::ranges::nth_element(rest, least, headwords.end(), std::ranges::greater{}, &Headword::score);
            // Copied before the partition, which moves headwords about and may put another one
            // where least points.
            const double leastScore = least->score;
            joining = std::partition(rest, headwords.end(),
                                     [&](const Headword& headword) { return headword.score >= leastScore; });
        }
        // Only the newcomers, from this index on, need sorting; those before it are in order and
        // rank ahead of them.
        const std::size_t joined = ranged.size();
        for (auto headword = rest; headword != joining; ++headword) {
            ranged.push_back(SpellingCorrection::unedited(std::string(headword->word), 0, query.typedCount,
                                                          query.lengthPenaltyExponent));
        }
        std::sort(ranged.begin() + static_cast<std::ptrdiff_t>(joined), ranged.end(), SpellingCorrection::ranksAhead);
        rest = joining;
        const bool hasAll = rest == headwords.end();
        // The trie's words are in result order already, so merging keeps the order one sort of both would give;
        // past the last headword that joined, that order is not known yet.
        const auto known = hasAll ? trieWords.end() : std::ranges::upper_bound(trieWords, &ranged.back(), ranksAhead);
        std::vector<const SpellingCorrection*> candidates;
        // Stays first in every round, as in the first pass of search; the same word coming again
        // from the index is then dropped as a duplicate.
        if (seed != nullptr) {
            candidates.push_back(seed);
        }
        std::ranges::merge(std::ranges::subrange(trieWords.begin(), known), pointing(ranged),
                           std::back_inserter(candidates), ranksAhead);
        const std::vector<const SpellingCorrection*> found = topIndexed(candidates, limit, query, admissions);
        // A full answer is final, because whatever has not been merged yet ranks behind all the
        // candidates seen here. With no headwords left, a shorter answer is final too.
        if (hasAll || found.size() == limit) {
            return wordsOf(found);
        }
    }
}

// Reads the trie for an already normalised query, with needed as the number of words to stop at,
// or no value for the whole reading. Making the ranker and searching both go through here, so a
// stored reading follows the same rules as a fresh one.
CorrectionSearch::Listing DictionaryLookup::Ranker::reading(std::string_view typed,
                                                            std::optional<std::size_t> needed) const {
    // The search lists no other words, so the reading ranks no other and skips what cannot lead to one.
    const std::optional<WordAdmission> admission =
        headwords ? std::optional(headwords->admission(keepsPossessives(typed))) : std::nullopt;
    return CorrectionSearch(*trie).listing(typed, rules, lengthPenaltyExponent, reachableLigatures, needed,
                                           admission ? &*admission : nullptr);
}

// Walks the candidates from best to worst and keeps the first limit of them that are listed and
// not yet seen. When two normalise alike the better one stays, in its own spelling and not in the
// normal form. The seen set holds views into the admissions, so entries there must stay where they
// are as more are added.
std::vector<const SpellingCorrection*> DictionaryLookup::topIndexed(
    const std::vector<const SpellingCorrection*>& candidates, std::size_t limit, const Query& query,
    Admissions& admissions) {
    const bool keeps = keepsPossessives(query.typed);
    std::unordered_set<std::string_view> seen;
    std::vector<const SpellingCorrection*> kept;
    for (const SpellingCorrection* candidate : candidates) {
        if (kept.size() >= limit) {
            break;
        }
        // The normal form and the index check are worked out once per candidate; later rounds of
        // widening pass over the same words again and reuse them.
        auto [admission, isNew] = admissions.try_emplace(candidate);
        if (isNew) {
            admission->second.normal = query.direction.normalizedQuery(candidate->word);
            admission->second.isListed = query.data.lists(admission->second.normal, keeps);
        }
        // Marking a word as seen even when it is not listed loses nothing, since another candidate
        // with the same normal form would not be listed either.
        if (!seen.insert(admission->second.normal).second || !admission->second.isListed) {
            continue;
        }
        kept.push_back(candidate);
    }
    return kept;
}

// Redundancy

bool DictionaryLookup::baseCoversKeys(const DictionaryIndexTable& index, std::string_view base, std::size_t position) {
    const std::optional<std::size_t> basePosition = index.position(base);
    if (!basePosition) {
        return false;
    }
    const std::vector<std::string> keys = index.entryKeys(position);
    if (keys.empty()) {
        return true;
    }
    const std::vector<std::string> baseKeyList = index.entryKeys(*basePosition);
    const std::set<std::string> baseKeys(baseKeyList.begin(), baseKeyList.end());
    return std::ranges::all_of(keys, [&](const std::string& key) { return baseKeys.contains(key); });
}

// Strips the possessive ending and asks whether the remaining base covers the entries. A
// possessive with entries of its own is therefore not redundant and stays in the results.
bool DictionaryLookup::isRedundantPossessive(const DictionaryIndexTable& index, std::string_view word,
                                             std::size_t position) {
    std::optional<std::string_view> base;
    for (const std::string_view suffix : singularPossessiveSuffixes) {
        if (word.ends_with(suffix)) {
            base = word.substr(0, word.size() - suffix.size());
            break;
        }
    }
    // Handles plurals, where the apostrophe stands alone: dogs' is checked against dogs. It is
    // tried after the suffixes, so that a longer ending is taken off whole.
    if (!base && word.ends_with('\'')) {
        base = word.substr(0, word.size() - 1);
    }
    return base && baseCoversKeys(index, *base, position);
}

// Applies the same test to a plain form, made by lowercasing the word and dropping the characters
// in the Shavian word character set.
bool DictionaryLookup::isRedundantVariant(const DictionaryIndexTable& index, std::string_view word,
                                          std::size_t position) {
    std::u32string plain = text::scalars(text::lowercased(word));
    std::erase_if(plain, [](char32_t scalar) { return ShavianCharacters::wordCharacters.contains(scalar); });
    const std::string plainForm = text::utf8(plain);
    // Without the first test, a word that is already plain would be compared with itself, be
    // covered by its own keys and count as redundant.
    return plainForm != word && baseCoversKeys(index, plainForm, position);
}

// Looks the word up as given, without normalising it. False can also mean that the dictionary is
// not loaded or the word is no headword.
bool DictionaryLookup::isRedundantPossessive(std::string_view word, DictionaryDirection direction) const {
    const std::shared_ptr<const DirectionData> loaded = data(direction);
    const std::optional<std::size_t> at = loaded ? loaded->index.position(word) : std::nullopt;
    return at && isRedundantPossessive(loaded->index, word, *at);
}

bool DictionaryLookup::isRedundantVariant(std::string_view word, DictionaryDirection direction) const {
    const std::shared_ptr<const DirectionData> loaded = data(direction);
    const std::optional<std::size_t> at = loaded ? loaded->index.position(word) : std::nullopt;
    return at && isRedundantVariant(loaded->index, word, *at);
}

// Index reads

std::optional<std::string> DictionaryLookup::word(std::size_t position, DictionaryDirection direction) const {
    const std::shared_ptr<const DirectionData> loaded = data(direction);
    if (!loaded || position >= loaded->index.wordCount()) {
        return std::nullopt;
    }
    return loaded->index[position];
}

std::optional<std::size_t> DictionaryLookup::position(std::string_view word, DictionaryDirection direction) const {
    const std::shared_ptr<const DirectionData> loaded = data(direction);
    return loaded ? loaded->index.position(word) : std::nullopt;
}

std::size_t DictionaryLookup::indexedWordCount(DictionaryDirection direction) const {
    const std::shared_ptr<const DirectionData> loaded = data(direction);
    return loaded ? loaded->index.wordCount() : 0;
}

// Visits the words in index order. The body runs without the mutex and on a snapshot, so it may
// call other methods of the lookup, and a reload during the walk changes neither the words nor
// their positions.
void DictionaryLookup::forEachIndexedWord(
    DictionaryDirection direction,
    const std::function<void(std::size_t position, const std::string& word)>& body) const {
    const std::shared_ptr<const DirectionData> loaded = data(direction);
    if (!loaded) {
        return;
    }
    for (std::size_t position = 0; position < loaded->index.wordCount(); ++position) {
        body(position, loaded->index[position]);
    }
}

// A headword counts as a lemma if at least one of its entry keys decodes to that very word; keys
// that do not decode are passed over.
bool DictionaryLookup::isLemma(std::size_t position, DictionaryDirection direction) const {
    const std::shared_ptr<const DirectionData> loaded = data(direction);
    if (!loaded || position >= loaded->index.wordCount()) {
        return false;
    }
    const std::string word = loaded->index[position];
    return std::ranges::any_of(loaded->index.entryKeys(position), [&](const std::string& key) {
        const auto decoded = DictionaryDirection::decodeEntryKey(key);
        return decoded && decoded->second == word;
    });
}

// An empty list can mean that nothing is loaded, that the position is out of range, or that the
// word has no keys.
std::vector<std::string> DictionaryLookup::entryKeys(std::size_t position, DictionaryDirection direction) const {
    const std::shared_ptr<const DirectionData> loaded = data(direction);
    if (!loaded || position >= loaded->index.wordCount()) {
        return {};
    }
    return loaded->index.entryKeys(position);
}

// Unlike position, this normalises the word first, so it accepts text as the user typed it.
std::optional<std::string> DictionaryLookup::lemma(std::string_view word, DictionaryDirection direction) const {
    const std::shared_ptr<const DirectionData> loaded = data(direction);
    const std::optional<std::size_t> at =
        loaded ? loaded->index.position(direction.normalizedQuery(word)) : std::nullopt;
    return at ? loaded->index.lemma(*at) : std::nullopt;
}

// Entries

std::vector<DictionaryEntry> DictionaryLookup::entries(std::string_view word, DictionaryDirection direction) const {
    const std::shared_ptr<const DirectionData> loaded = data(direction);
    if (!loaded) {
        return {};
    }
    const DictionaryEntryResolver resolver{loaded->index, loaded->model, logger_};
    try {
        // The trie is passed as a callback, so the mutex is taken for it only if the resolver
        // asks. The callback may return null, because entries can be read before the rankers are
        // there.
        return resolver.entries(word, direction, [&] { return searchTrie(direction); });
    } catch (const std::exception& error) {
        // A broken entry costs this one answer: the caller gets an empty list, the same as for a
        // word without entries, and the log holds the difference.
        logger_->error("Failed to decode entries for '" + std::string(word) + "': " + error.what());
        return {};
    }
}

// Decodes every entry of the model, so it costs far more than a single lookup and its result is
// worth keeping. Entries without a lemma form are left out of the map.
std::map<std::string, std::string> DictionaryLookup::lemmaCounterpartsByEntryKey(DictionaryDirection direction) const {
    const std::shared_ptr<const DirectionData> loaded = data(direction);
    std::map<std::string, std::string> counterparts;
    if (!loaded) {
        return counterparts;
    }
    loaded->model.forEachEntry([&](const std::string& key, std::string_view value) {
        const DictionaryEntry entry = DictionaryEntry::decode(value);
        const auto lemmaForm =
            std::ranges::find_if(entry.forms, [](const Form& form) { return form.kind == Form::Kind::lemma; });
        if (lemmaForm != entry.forms.end()) {
            // Takes the first lemma form of the entry, and emplace keeps the first value should a
            // key come twice.
            counterparts.emplace(key, lemmaForm->shavian);
        }
    });
    return counterparts;
}

}  // namespace velk
