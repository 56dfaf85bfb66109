/*
 * Loads and holds the dictionary trie, the bigram table, the layout rules and the user's words
 * behind a suggestion engine. Tries and bigram tables are built on one shared serial queue, and
 * what they produce is stored in state_ under lock_. Since the dictionary can change while a job
 * waits or runs, a job compares its dictionary with the current one before storing its result.
 * Readers take a snapshot and work on it without the lock. The trie comes first, started by
 * initialize or reloadDictionary; the bigram table is requested later, by the first lookup that
 * wants it.
 */
#include "Core/Suggestions/UnifiedAutocompleteProvider.hpp"

#include "Core/Services/BundleResourceLoader.hpp"
#include "Core/Services/PhysicalFootprint.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Log.hpp"
#include "Platform/Foundation/MainQueue.hpp"
#include "Platform/Foundation/MonotonicClock.hpp"
#include "Platform/Foundation/SerialQueue.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Wordmend/LatinKeyboardAdjacency.hpp"
#include "Wordmend/ShavianCharacters.hpp"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <exception>
#include <utility>

namespace velk {

namespace {

std::string readable(const TrieSelection& selection) {
    return std::string(selection.kind() == TrieSelection::Kind::shavian ? "Shavian" : "Latin") + " (" +
           std::string(toString(selection.dialect())) + ")";
}

// Turns the exception for an unknown name into a logged error and nullopt, so that callers can
// stop before they queue any work.
std::optional<TrieSelection> selectionNamed(std::string_view name, LoggerProtocol& logger) {
    try {
        return TrieSelection(name);
    } catch (const std::exception& error) {
        logger.error("No autocomplete dictionary named \"" + std::string(name) + "\": " + error.what());
        return std::nullopt;
    }
}

// The same test without logging, for work that finds the selection changed under it.
bool selects(std::string_view name, const TrieSelection& selection) {
    try {
        return TrieSelection(name) == selection;
    } catch (const std::exception&) {
        return false;
    }
}

std::shared_ptr<const AutocompleteTrie> bundledTrie(const TrieSelection& selection) {
    auto trie = std::make_shared<AutocompleteTrie>(std::make_unique<BundleResourceLoader>());
    trie->build(selection.script(), selection.dialect());
    return trie;
}

BigramTable bundledBigramTable(std::string_view dictionary, std::shared_ptr<const AutocompleteTrie> trie) {
    return BigramTable::load(dictionary, std::move(trie));
}

// One trie build, logged when it ends to watch waiting time, build time and memory growth.
struct TrieBuildMeasurement {
    TrieSelection selection;
    double queuedAt;
    double startedAt;
    std::int64_t footprintBefore;

    static std::uint64_t wholeMilliseconds(double seconds) {
        // Converting a negative double to an unsigned integer is undefined, so such a span becomes
        // 0. Fractions are cut off: 1.2349 seconds gives 1234.
        return seconds <= 0 ? 0 : static_cast<std::uint64_t>(seconds * 1000.0);
    }

    // The build time ends when this is called, so call it straight after the build. A discarded
    // trie is logged too, since it cost the same time.
    void log(bool landed) const {
        // Never destroyed: the load queue's thread may still log a build as the process exits.
        static const Log& trieLoad = *new Log(logSubsystem, "TrieLoad");
        char line[256];
        // Text beyond the buffer is cut off, not written past it. The temporary string behind
        // c_str() lives until the call returns.
        std::snprintf(line, sizeof line,
                      "%s (%s) trie waited %" PRIu64 " ms, built in %" PRIu64 " ms, %s; footprint %.*f → %.*f MB",
                      selection.kind() == TrieSelection::Kind::latin ? "latin" : "shavian",
                      std::string(toString(selection.dialect())).c_str(), wholeMilliseconds(startedAt - queuedAt),
                      wholeMilliseconds(MonotonicClock::now() - startedAt), landed ? "landed" : "discarded, superseded",
                      1, PhysicalFootprint::megabytes(footprintBefore), 1,
                      PhysicalFootprint::megabytes(PhysicalFootprint::current()));
        trieLoad.info(line);
    }
};

}  // namespace

std::shared_ptr<UnifiedAutocompleteProvider> UnifiedAutocompleteProvider::make(
    AutocompleteConfig config, CharacterNeighbors adjacencyNeighbors, std::vector<SpellingCorrectionRule> layoutRules,
    CharacterNeighbors reachableLigatures, std::shared_ptr<LoggerProtocol> logger) {
    return make(std::move(config), std::move(adjacencyNeighbors), std::move(layoutRules), std::move(reachableLigatures),
                std::move(logger), bundledTrie, bundledBigramTable);
}

// The provider has to be owned by a shared_ptr: its queued jobs reach it through weak_from_this,
// which would be empty otherwise and turn the jobs into no-ops.
std::shared_ptr<UnifiedAutocompleteProvider> UnifiedAutocompleteProvider::make(
    AutocompleteConfig config, CharacterNeighbors adjacencyNeighbors, std::vector<SpellingCorrectionRule> layoutRules,
    CharacterNeighbors reachableLigatures, std::shared_ptr<LoggerProtocol> logger, TrieBuilder buildTrie,
    BigramLoader loadBigramTable) {
    return std::make_shared<UnifiedAutocompleteProvider>(
        Passkey{}, std::move(config), std::move(adjacencyNeighbors), std::move(layoutRules),
        std::move(reachableLigatures), std::move(logger), std::move(buildTrie), std::move(loadBigramTable));
}

// Has no layout rules or ligatures and logs through the silent logger. Nothing is loaded until
// initialize is called.
std::shared_ptr<UnifiedAutocompleteProvider> UnifiedAutocompleteProvider::latin(UserSettings::Dictionary dictionary) {
    return make(AutocompleteConfig::latin(latinDictionaryName(dictionary)), LatinKeyboardAdjacency::qwertyNeighbors(),
                {}, {}, std::make_shared<SilentLogger>());
}

// Shared by all providers in the process, so their builds run one after another instead of
// competing for memory.
SerialQueue& UnifiedAutocompleteProvider::loadQueue() {
    static SerialQueue queue("io.tarvo.Velk-Keys.load");
    return queue;
}

UnifiedAutocompleteProvider::UnifiedAutocompleteProvider(Passkey, AutocompleteConfig config,
                                                         CharacterNeighbors adjacencyNeighbors,
                                                         std::vector<SpellingCorrectionRule> layoutRules,
                                                         CharacterNeighbors reachableLigatures,
                                                         std::shared_ptr<LoggerProtocol> logger, TrieBuilder buildTrie,
                                                         BigramLoader loadBigramTable)
    : config_(std::move(config)),
      logger_(std::move(logger)),
      buildTrie_(std::move(buildTrie)),
      loadBigramTable_(std::move(loadBigramTable)),
      isBigramReweightEnabled_([] { return UserSettings::predictiveSuggestions(); }) {
    // The parameter has been moved from by now, so the name is read from config_. layoutCorrection
    // also reads config_ and can run only once that member is set.
    state_.loadedDictionaryName = config_.dictionaryName;
    state_.layout =
        layoutCorrection(std::move(adjacencyNeighbors), std::move(layoutRules), std::move(reachableLigatures));
    // An empty list rather than a null pointer, because userWord dereferences it without a check.
    state_.userWords = std::make_shared<const std::vector<UserWord>>();
    logger_->debug("UnifiedAutocompleteProvider created (" + config_.dictionaryName + ")");
}

// May run on the load queue's thread, when a running job holds the last reference.
UnifiedAutocompleteProvider::~UnifiedAutocompleteProvider() {
    std::string name;
    {
        const std::scoped_lock guard(lock_);
        name = state_.loadedDictionaryName;
    }
    logger_->debug("UnifiedAutocompleteProvider deallocated (" + name + ")");
}

// Hands out a reference and takes no lock, so keeping both reads and writes on the main thread is
// what prevents a race.
const GestureTuning& UnifiedAutocompleteProvider::swipeTuning() const {
    if (!MainQueue::isMainThread()) {
        fatal("The swipe tuning was read off the main thread");
    }
    return mainThreadSwipeTuning_;
}

void UnifiedAutocompleteProvider::setSwipeTuning(GestureTuning tuning) {
    if (!MainQueue::isMainThread()) {
        fatal("The swipe tuning was written off the main thread");
    }
    mainThreadSwipeTuning_ = std::move(tuning);
}

void UnifiedAutocompleteProvider::setBigramReweightEnabled(std::function<bool()> isEnabled) {
    const std::scoped_lock guard(lock_);
    isBigramReweightEnabled_ = std::move(isEnabled);
}

std::shared_ptr<const UnifiedAutocompleteProvider::LayoutCorrection> UnifiedAutocompleteProvider::layoutCorrection(
    CharacterNeighbors adjacencyNeighbors, std::vector<SpellingCorrectionRule> layoutRules,
    CharacterNeighbors reachableLigatures) const {
    // The configured rules come first and the layout's rules follow: 3 and 2 make 5 search rules.
    // They are copied before layoutRules is moved into the result.
    std::vector<SpellingCorrectionRule> searchRules = config_.correctionRules;
    searchRules.insert(searchRules.end(), layoutRules.begin(), layoutRules.end());
    return std::make_shared<const LayoutCorrection>(LayoutCorrection{
        std::move(adjacencyNeighbors), std::move(layoutRules), std::move(reachableLigatures), std::move(searchRules)});
}

// The copy shares ownership of the trie, layout, user words and bigram table, so a reader can
// finish with a matching set even if a reload replaces them meanwhile.
UnifiedAutocompleteProvider::LoadState UnifiedAutocompleteProvider::snapshot() const {
    const std::scoped_lock guard(lock_);
    return state_;
}

void UnifiedAutocompleteProvider::initialize() {
    std::string name;
    {
        const std::scoped_lock guard(lock_);
        if (state_.hasStartedLoading) {
            return;
        }
        // Tested and set under one lock, so that two simultaneous callers queue a single build. A
        // reload sets it as well, and a later initialize then does nothing.
        state_.hasStartedLoading = true;
        name = state_.loadedDictionaryName;
    }
    const std::optional<TrieSelection> selection = selectionNamed(name, *logger_);
    if (!selection) {
        return;
    }
    logger_->debug("Starting async Trie initialization for " + readable(*selection));
    enqueueBuild(*selection);
}

void UnifiedAutocompleteProvider::reloadDictionary(std::string_view named) {
    // Parsed before any state changes, so an unknown name leaves the current dictionary in use.
    const std::optional<TrieSelection> selection = selectionNamed(named, *logger_);
    if (!selection) {
        return;
    }
    {
        const std::scoped_lock guard(lock_);
        if (state_.loadedDictionaryName == named) {
            return;
        }
        // Name, trie and bigram table change under one lock, so no snapshot can pair the new name
        // with the old data. Until the new build lands, the trie is null.
        state_.loadedDictionaryName = std::string(named);
        state_.bigramTableStage = BigramTableStage::unloaded;
        state_.bigramTable.reset();
        state_.trie.reset();
        state_.hasStartedLoading = true;
    }
    logger_->debug("Reloading autocomplete Trie for " + std::string(named));
    enqueueBuild(*selection);
}

void UnifiedAutocompleteProvider::enqueueBuild(const TrieSelection& selection) {
    const double queuedAt = MonotonicClock::now();
    // The weak reference lets the provider be destroyed while its build still waits; the job then
    // does nothing.
    loadQueue().async([weak = weak_from_this(), selection, queuedAt] {
        if (const std::shared_ptr<UnifiedAutocompleteProvider> provider = weak.lock()) {
            provider->buildQueued(selection, queuedAt);
        }
    });
}

// Runs on the load queue. The state is checked before the build to save needless work and again
// after it, because the lock is not held while building.
void UnifiedAutocompleteProvider::buildQueued(const TrieSelection& selection, double queuedAt) {
    {
        const std::scoped_lock guard(lock_);
        // If the user goes from A to B and back to A while the queue is busy, the first job builds
        // A, the second is skipped by its name and the third because a trie is already there.
        if (state_.trie || !selects(state_.loadedDictionaryName, selection)) {
            return;
        }
    }
    const TrieBuildMeasurement measurement{selection, queuedAt, MonotonicClock::now(), PhysicalFootprint::current()};
    std::shared_ptr<const AutocompleteTrie> trie;
    try {
        trie = buildTrie_(selection);
    } catch (const std::exception& error) {
        logger_->error("Failed to build the " + readable(selection) + " autocomplete Trie: " + error.what());
        return;
    }
    bool landed = false;
    {
        const std::scoped_lock guard(lock_);
        // A reload during the build makes this result stale, and it is dropped. A builder that
        // returns null counts as not landed too.
        if (!state_.trie && trie && selects(state_.loadedDictionaryName, selection)) {
            state_.trie = std::move(trie);
            landed = true;
        }
    }
    measurement.log(landed);
}

// Null means either that another dictionary is selected or that this one has no trie yet; the
// caller cannot tell which.
std::shared_ptr<const AutocompleteTrie> UnifiedAutocompleteProvider::loadedTrie(std::string_view named) const {
    const std::scoped_lock guard(lock_);
    return state_.loadedDictionaryName == named ? state_.trie : nullptr;
}

void UnifiedAutocompleteProvider::updateLayout(CharacterNeighbors adjacencyNeighbors,
                                               std::vector<SpellingCorrectionRule> layoutRules,
                                               CharacterNeighbors reachableLigatures) {
    // Prepared outside the lock and swapped in as one pointer, so a reader sees the old layout or
    // the new one, never a mixture.
    std::shared_ptr<const LayoutCorrection> layout =
        layoutCorrection(std::move(adjacencyNeighbors), std::move(layoutRules), std::move(reachableLigatures));
    const std::scoped_lock guard(lock_);
    state_.layout = std::move(layout);
}

// Stored user words and typed words both pass through here, so they match whenever they differ
// only in marker, folded apostrophes or, where configured, case. A change here affects both sides
// alike, but stored keys stay as they were until updateUserWords runs again.
std::string UnifiedAutocompleteProvider::lookupKey(std::string_view word) const {
    const std::string bare = config_.leadingMarker->split(word).bare;
    return AutocompleteTrie::foldingApostrophes(config_.shouldNormalizeCaseForLookup ? text::lowercased(bare) : bare);
}

void UnifiedAutocompleteProvider::updateUserWords(const std::set<std::string>& words) {
    // The keys are computed before the lock is taken. The finished list replaces the old one
    // whole, so a userWord call in progress keeps reading the list it started with.
    auto userWords = std::make_shared<std::vector<UserWord>>();
    userWords->reserve(words.size());
    for (const std::string& word : words) {
        userWords->emplace_back(word, lookupKey(word));
    }
    const std::scoped_lock guard(lock_);
    state_.userWords = std::move(userWords);
}

std::optional<std::string> UnifiedAutocompleteProvider::userWord(std::string_view readAs) const {
    const std::shared_ptr<const std::vector<UserWord>> userWords = snapshot().userWords;
    // An exact spelling wins over any other word with the same key.
    if (std::any_of(userWords->begin(), userWords->end(),
                    [&](const UserWord& word) { return word.storedSpelling == readAs; })) {
        return std::string(readAs);
    }
    const std::string key = lookupKey(readAs);
    std::optional<std::string> smallest;
    for (const UserWord& word : *userWords) {
        // Several spellings can share a key, and the bytewise smallest is chosen to keep the
        // answer stable. With Latin case folding, "MARK" finds both "Mark" and "mark" and returns
        // "Mark", as M sorts before m.
        if (word.lookupKey == key && (!smallest || word.storedSpelling < *smallest)) {
            smallest = word.storedSpelling;
        }
    }
    return smallest;
}

bool UnifiedAutocompleteProvider::isWordCharacter(char32_t scalar) const {
    return ShavianCharacters::isAlphanumeric(scalar) ||
           std::find(config_.wordBoundaryExceptions.begin(), config_.wordBoundaryExceptions.end(), scalar) !=
               config_.wordBoundaryExceptions.end();
}

// Gives the table that belongs to the caller's snapshot, or null while there is none. The first
// call that finds a trie but no table starts the load and does not wait, so lookups go on without
// context until it is done.
std::shared_ptr<const BigramTable> UnifiedAutocompleteProvider::activeBigramTable(const LoadState& state) {
    std::function<bool()> isEnabled;
    {
        const std::scoped_lock guard(lock_);
        // Copied under the lock but called outside it, because the function is supplied from
        // outside and could be slow or call back into the provider.
        isEnabled = isBigramReweightEnabled_;
    }
    // Calling an empty std::function would throw, so an empty one counts as switched off.
    if (!isEnabled || !isEnabled()) {
        return nullptr;
    }
    if (state.bigramTableStage == BigramTableStage::loaded) {
        return state.bigramTable;
    }
    // A load in progress is not started twice, and a failed one is not retried until a reload
    // resets the stage.
    if (state.bigramTableStage != BigramTableStage::unloaded || !state.trie) {
        return nullptr;
    }
    {
        const std::scoped_lock guard(lock_);
        // The snapshot may be out of date, so the live state decides. Of two callers that both saw
        // the table unloaded, only the first gets past this and queues the load.
        if (state_.bigramTableStage != BigramTableStage::unloaded ||
            state_.loadedDictionaryName != state.loadedDictionaryName || state_.trie != state.trie) {
            return nullptr;
        }
        state_.bigramTableStage = BigramTableStage::loading;
    }
    loadQueue().async([weak = weak_from_this(), name = state.loadedDictionaryName, trie = state.trie] {
        const std::shared_ptr<UnifiedAutocompleteProvider> provider = weak.lock();
        if (!provider) {
            return;
        }
        std::string message;
        try {
            auto table = std::make_shared<const BigramTable>(provider->loadBigramTable_(name, trie));
            const std::scoped_lock guard(provider->lock_);
            // The name alone is not enough: after a switch to another dictionary and back it
            // matches again, but the trie is a new one and this table was loaded for the old.
            if (provider->state_.loadedDictionaryName == name && provider->state_.trie == trie) {
                provider->state_.bigramTableStage = BigramTableStage::loaded;
                provider->state_.bigramTable = std::move(table);
                message = "Bigram table loaded for " + name;
            }
        } catch (const std::exception& error) {
            // The guard in the try block is already released when the handler runs, so taking the
            // lock again cannot deadlock.
            const std::scoped_lock guard(provider->lock_);
            if (provider->state_.loadedDictionaryName == name) {
                provider->state_.bigramTableStage = BigramTableStage::unavailable;
                message = "No bigram table for " + name + " (context lift inactive): " + error.what();
            }
        }
        // The message stays empty when the result was superseded. Logging waits until here so that
        // the lock is not held during it.
        if (!message.empty()) {
            provider->logger_->info(message);
        }
    });
    return nullptr;
}

}  // namespace velk
