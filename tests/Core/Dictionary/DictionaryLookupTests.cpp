// The bilingual lookup over the generated dictionary and over small hand-made ones: ranked headword search
// in both directions, the claims that decide which background load lands, and failed loads.
#include "Core/Dictionary/DictionaryLookup.hpp"

#include "Core/Selection/SelectedShavianLayout.hpp"
#include "Core/Services/BundleResourceLoader.hpp"
#include "Core/Services/DictionaryError.hpp"
#include "Core/Typing/LigatureFormation.hpp"
#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Wordmend/CorrectionSearch.hpp"
#include "Wordmend/LatinCorrectionRules.hpp"
#include "Wordmend/SpellingCorrectionRules.hpp"
#include "fixtures/dictionary/DictionaryFileBytes.hpp"
#include "support/FixedSettingsProvider.hpp"
#include "support/GeneratedData.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TemporaryDirectory.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <fstream>
#include <future>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace velk {
namespace {

using Direction = DictionaryDirection;
using Dictionary = UserSettings::Dictionary;

// The generated files, with a folder of hand-made files in front of them and files that can be hidden; a
// lookup of a chosen file can be held until the test lets it go on.
class TestResources final : public ResourceLoading {
public:
    // Checked before the generated files when set. The loads read it and the hidden names without
    // taking the mutex, so a test sets both before it calls initialize.
    std::filesystem::path front;
    std::set<std::string> hidden;

    [[nodiscard]] std::optional<std::filesystem::path> url(std::string_view resource,
                                                           std::string_view extension) const override {
        const std::string file = std::string(resource) + "." + std::string(extension);
        holdIfChosen(file);
        if (hidden.contains(file)) {
            return std::nullopt;
        }
        if (!front.empty() && std::filesystem::exists(front / file)) {
            return front / file;
        }
        return generated_.url(resource, extension);
    }

    void hold(std::string file) {
        // Call this before the load starts, as a lookup that has already passed is not held.
        // Clearing the flag keeps an earlier hold from satisfying the next wait.
        const std::scoped_lock lock(mutex_);
        held_ = std::move(file);
        reached_ = false;
    }
    // False when no lookup of the file came within ten seconds.
    [[nodiscard]] bool waitUntilHeld() {
        std::unique_lock lock(mutex_);
        // The predicate also covers a lookup that arrived before this wait began, since the flag
        // stays set until the next hold.
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return reached_; });
    }
    void release() {
        const std::scoped_lock lock(mutex_);
        // An empty name is what the held lookup waits for. It also lets later lookups of the file
        // through, and with nothing held it changes nothing, so the destructor can call it without
        // asking.
        held_.clear();
        changed_.notify_all();
    }

private:
    void holdIfChosen(const std::string& file) const {
        std::unique_lock lock(mutex_);
        if (held_.empty() || held_ != file) {
            return;
        }
        // One condition variable carries both signals: this one to waitUntilHeld, and the release
        // back to here. The wait gives up the mutex while it sleeps, without which release could
        // never take it.
        reached_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return held_.empty(); });
    }

    BundleResourceLoader generated_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable std::string held_;
    mutable bool reached_ = false;
};

// Two files stand for the whole generated set. The tests with hand-made dictionaries need that set
// as well, because writeDictionary writes no word trie and the lookup of one falls through to the
// generated files.
bool dictionaryIsGenerated() {
    return BundleResourceLoader().url(Direction(Direction::englishToShavian).indexResourceName("gb"), "bin") &&
           BundleResourceLoader().url("latin-trie", "bin");
}

// Everything one lookup needs, built in the order of the members: the folder before the defaults
// file inside it, and the failure list before the lookup whose callback fills it. The callback
// holds a pointer to the harness, so the harness must stay where it was built. Tests read the
// failures and the log after waitForLoads, when the loads that add to them are done.
struct Harness {
    testing::TemporaryDirectory folder;
    UserDefaults defaults{folder.path() / "defaults.json"};
    std::shared_ptr<testing::FixedSettingsProvider> settings = std::make_shared<testing::FixedSettingsProvider>();
    std::shared_ptr<testing::RecordingLogger> logger = std::make_shared<testing::RecordingLogger>();
    std::shared_ptr<TestResources> resources = std::make_shared<TestResources>();
    std::vector<std::exception_ptr> failures;
    std::shared_ptr<DictionaryLookup> lookup =
        DictionaryLookup::make(logger, settings, resources, CustomLayoutLibrary(folder.path() / "Layouts", defaults),
                               [this](std::exception_ptr error) { failures.push_back(std::move(error)); });

    // Loads run one after another on the queue, so an empty closure behind them waits for them all.
    static void waitForLoads() {
        // Call this only once the gate and any held file are released. The closure queues behind
        // them, so it would otherwise wait for something this same thread has yet to do.
        DictionaryLookup::loadQueue().sync([] {});
    }

    // Keeps the queue busy until released, so that a test sees the state between a claim and its load.
    void holdQueue() {
        // The closure owns a shared future and touches nothing of the harness while it waits. A
        // promise gives out its future once, so a harness can hold the queue a single time.
        DictionaryLookup::loadQueue().async([held = gate.get_future().share()] { held.wait(); });
    }
    void releaseQueue() {
        // A second set_value would throw, so the flag tells the destructor whether the gate is
        // still to be opened.
        gate.set_value();
        gateReleased = true;
    }

    [[nodiscard]] std::vector<std::string> progressLines() const {
        std::vector<std::string> found;
        std::ranges::copy_if(logger->lines, std::back_inserter(found),
                             [](const std::string& line) { return line.starts_with("info: Dictionary "); });
        return found;
    }

    std::promise<void> gate;
    bool gateReleased = false;

    // A test that stops early must not leave the queue waiting on it.
    ~Harness() {
        resources->release();
        if (!gateReleased) {
            releaseQueue();
        }
    }
};

// Shavian letters lie outside the first 65536 code points and take four bytes each in UTF-8, so
// this word of three letters is 12 bytes long. It begins reading, and colour begins coloured,
// which makes each longer word a completion of the shorter one.
const std::string read = "\U0001046E\U00010470\U0001045B";
const std::string reading = "\U0001046E\U00010470\U0001045B\U00010466\U00010459";
const std::string colour = "\U00010452\U00010473\U00010464\U0001047C";
const std::string coloured = "\U00010452\U00010473\U00010464\U0001047C\U0001045B";

// Writes a small dictionary for both directions of the British dialect into the folder.
void writeDictionary(const std::filesystem::path& folder, const testing::IndexFileBytes& english,
                     const testing::ModelFileBytes& englishModel, const testing::IndexFileBytes& shavian,
                     const testing::ModelFileBytes& shavianModel) {
    const auto write = [&](const std::string& name, const std::string& bytes) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before a load can open it.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    };
    // Each direction has three files, and the offsets come from the same model object as the text
    // they belong to. Under an American setting these names would not match, and the generated
    // files would be read instead.
    for (const auto& [direction, index, model] :
         {std::tuple{Direction(Direction::englishToShavian), english, englishModel},
          std::tuple{Direction(Direction::shavianToEnglish), shavian, shavianModel}}) {
        write(direction.indexResourceName("gb") + ".bin", index.bytes());
        write(direction.modelResourceName("gb") + ".json", model.model());
        write(direction.modelOffsetsResourceName("gb") + ".bin", model.offsets());
    }
}

// The headword goes in unescaped, so it must hold no quotation mark or backslash. The forms and
// senses matter even when empty: an entry of a headword alone serves below as one that does not
// decode.
std::string entryJSON(const std::string& headword) {
    return R"({"headword": ")" + headword + R"(", "forms": [], "senses": [{"pos": "noun", "definitions": []}]})";
}

TEST(DictionaryLookup, RanksHeadwordsOfTheGeneratedDictionaryInBothDirections) {
    VELK_REQUIRE_GENERATED_DATA(dictionaryIsGenerated(), "the dictionary files and word tries");
    struct Case {
        Direction direction;
        std::string query;
        std::string first;
        std::vector<std::string> listed;
    };
    const std::vector<Case> cases = {
        // The typed word itself leads; its inflections follow.
        {Direction::englishToShavian, "hearth", "hearth", {"hearths"}},
        {Direction::shavianToEnglish, read, read, {reading}},
        {Direction::shavianToEnglish, colour, colour, {coloured}},
        // English is searched in lower case.
        {Direction::englishToShavian, "Retain", "retain", {"retained", "retains"}},
        // A misspelling finds the word meant.
        {Direction::englishToShavian, "recieve", "receive", {}},
        {Direction::shavianToEnglish, "\U00010452\U00010473\U00010464\U0001047B", colour, {}},
        // An unfinished word completes.
        {Direction::englishToShavian, "ostentat", "ostentatious", {"ostentation"}},
        {Direction::shavianToEnglish, "\U0001046E\U00010470", read, {}},
        // A headword the word trie lacks is found by its index prefix alone.
        {Direction::englishToShavian, "zx spectr", "zx spectrum", {}},
        // A possessive with entries of its own is no redundant form, typed apostrophe or not.
        {Direction::englishToShavian, "bishop'", "bishop's", {"bishop"}},
        {Direction::englishToShavian, "bishop", "bishop", {"bishop's"}},
        // Letters that no headword reads as find nothing.
        {Direction::shavianToEnglish, "\U0001045B\U00010451\U00010452", "", {}},
    };
    Harness harness;
    // initialize only claims the work and queues it, so its result says what will be loaded, not
    // that it is there; the wait after it is what makes the search usable.
    ASSERT_EQ(harness.lookup->initialize(), DictionaryLookup::Reload::entriesAndSearch);
    Harness::waitForLoads();
    ASSERT_TRUE(harness.lookup->isSearchable());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.query);
        const std::vector<std::string> found = harness.lookup->search(test.query, test.direction, 6);
        EXPECT_LE(found.size(), 6U);
        EXPECT_EQ(found.empty() ? "" : found.front(), test.first);
        for (const std::string& word : test.listed) {
            EXPECT_NE(std::ranges::find(found, word), found.end()) << word;
        }
        for (const std::string& word : found) {
            EXPECT_TRUE(harness.lookup->position(test.direction.normalizedQuery(word), test.direction)) << word;
        }
        EXPECT_EQ(std::set<std::string>(found.begin(), found.end()).size(), found.size());
    }
    EXPECT_EQ(harness.lookup->search("hearth", Direction::englishToShavian, 1), std::vector<std::string>{"hearth"});
}

// The search as plainly as it can be written: the whole trie reading, and every headword of the widened
// prefixes, ranked together; the lookup's shortcuts must give the same words.
std::vector<std::string> wholeReadingSearch(const DictionaryLookup& lookup, std::string_view query, Direction direction,
                                            std::size_t limit, const std::vector<SpellingCorrectionRule>& rules,
                                            const CharacterNeighbors& ligatures) {
    const std::string typed = direction.normalizedQuery(query);
    const auto typedCount = static_cast<int>(text::graphemeCount(typed));
    const auto unedited = [&](const std::string& word) {
        // Scores a word as one reached without edits. The 2.0 matches the one given to the listing
        // below, so that words from the index and from the trie can be ranked together.
        return SpellingCorrection::unedited(word, 0, typedCount, 2.0);
    };
    const std::shared_ptr<const AutocompleteTrie> trie = lookup.searchTrie(direction);
    std::vector<SpellingCorrection> seed;
    // A headword the trie lacks would not come out of the listing as a word, so the typed word is
    // put in by hand.
    if (lookup.position(typed, direction) && !trie->wordNodeIndex(typed)) {
        seed.push_back(unedited(typed));
    }
    const CorrectionSearch::Listing listing = CorrectionSearch(*trie).listing(typed, rules, 2.0, ligatures);
    // Takes candidates in the order given and keeps the first ones that pass, up to the limit.
    // Duplicates are judged by normalized text, so the better-placed spelling wins.
    const auto topIndexed = [&](const std::vector<SpellingCorrection>& candidates) {
        std::set<std::string> seen;
        std::vector<SpellingCorrection> kept;
        for (const SpellingCorrection& candidate : candidates) {
            const std::string normal = direction.normalizedQuery(candidate.word);
            // Every kept word is in the index. A possessive that only repeats its base word's
            // entries is kept just when the query has an apostrophe: dog's is dropped for do and
            // kept for dog'.
            if (kept.size() < limit && seen.insert(normal).second && lookup.position(normal, direction) &&
                (typed.find('\'') != std::string::npos || !lookup.isRedundantPossessive(normal, direction))) {
                kept.push_back(candidate);
            }
        }
        return kept;
    };
    std::vector<SpellingCorrection> found = seed;
    found.insert(found.end(), listing.words.begin(), listing.words.end());
    found = topIndexed(found);
    // The index is needed when the trie gave too few words, or when the last word kept scores no
    // higher than the typed text would unedited, as a headword from the index may then belong in
    // the list. The size test comes first and shields back() from an empty list, which holds for a
    // limit of 1 or more.
    if (found.size() < limit || found.back().score <= unedited(typed).score) {
        std::set<std::string> prefixes{typed};
        for (const std::string& prefix : listing.editFreePrefixes) {
            prefixes.insert(direction.normalizedQuery(prefix));
        }
        // Starts again from the whole listing, not from the list already cut to the limit, because
        // the cut is only right once all candidates are ranked together.
        std::vector<SpellingCorrection> widened = listing.words;
        for (const std::string& prefix : prefixes) {
            lookup.forEachIndexedWord(direction, [&](std::size_t, const std::string& word) {
                if (word.starts_with(prefix)) {
                    widened.push_back(unedited(word));
                }
            });
        }
        // Stable, so on equal rank the trie's words stay ahead of the index's, and those of one
        // prefix stay in index order. The seed goes in front only after sorting: the word typed
        // exactly leads whatever its score.
        std::ranges::stable_sort(widened, SpellingCorrection::ranksAhead);
        widened.insert(widened.begin(), seed.begin(), seed.end());
        found = topIndexed(widened);
    }
    std::vector<std::string> words;
    for (const SpellingCorrection& candidate : found) {
        words.push_back(candidate.word);
    }
    return words;
}

TEST(DictionaryLookup, SearchGivesTheWordsOfTheWholeReading) {
    VELK_REQUIRE_GENERATED_DATA(dictionaryIsGenerated(), "the dictionary files and word tries");
    Harness harness;
    ASSERT_EQ(harness.lookup->initialize(), DictionaryLookup::Reload::entriesAndSearch);
    Harness::waitForLoads();
    ASSERT_TRUE(harness.lookup->isSearchable());
    // Shavian search depends on the layout through its ligatures, so the comparison loads the
    // layout from the same settings as the lookup.
    const SelectedShavianLayout layout = SelectedShavianLayout::load(
        harness.settings->layout, nullptr, CustomLayoutLibrary(harness.folder.path() / "Layouts", harness.defaults),
        harness.logger);
    struct Case {
        Direction direction;
        std::string query;
    };
    // One character (read at load), short and middling queries (their first words first), long ones,
    // misspelt ones, ones that widen to the index and headwords of several words typed without spaces.
    const std::vector<Case> cases = {
        {Direction::englishToShavian, "s"},
        {Direction::englishToShavian, "alot"},
        {Direction::englishToShavian, "adhoc"},
        {Direction::englishToShavian, "alittlemore"},
        {Direction::englishToShavian, "almamaters"},
        {Direction::englishToShavian, "Q"},
        {Direction::englishToShavian, "x"},
        {Direction::englishToShavian, "in"},
        {Direction::englishToShavian, "hea"},
        {Direction::englishToShavian, "bestow"},
        {Direction::englishToShavian, "cassow"},
        {Direction::englishToShavian, "recieve"},
        {Direction::englishToShavian, "seasides"},
        {Direction::englishToShavian, "maniacall"},
        {Direction::englishToShavian, "zx spectr"},
        {Direction::englishToShavian, "bishop'"},
        {Direction::shavianToEnglish, "\U00010455"},
        {Direction::shavianToEnglish, "\U00010466\U0001046F"},
        {Direction::shavianToEnglish, read},
        {Direction::shavianToEnglish, "\U00010452\U00010473\U00010464\U0001047B"},
        {Direction::shavianToEnglish,
         "\U00010473\U0001046F\U0001045B\U00010466\U0001046E\U00010467\U00010452\U00010451"},
    };
    for (const Case& test : cases) {
        const bool isEnglish = test.direction == Direction::englishToShavian;
        const std::vector<SpellingCorrectionRule> rules =
            isEnglish ? LatinCorrectionRules::directedRules() : SpellingCorrectionRules::directedRules();
        const CharacterNeighbors ligatures =
            isEnglish ? CharacterNeighbors{}
                      : LigatureFormation::reachableLigatures(layout.keyboardLayout().ligatures());
        std::vector<int> limits{1, 6, 20, 300};
        // The largest int is never reached, so the plain search widens to the index each time and
        // cuts nothing.
        if (test.query == "maniacall" || test.query == "zx spectr") {
            // No limit at all gives every word, for queries of few.
            limits.push_back(std::numeric_limits<int>::max());
        }
        for (const int limit : limits) {
            SCOPED_TRACE(test.query + " " + std::to_string(limit));
            EXPECT_EQ(harness.lookup->search(test.query, test.direction, limit),
                      wholeReadingSearch(*harness.lookup, test.query, test.direction, static_cast<std::size_t>(limit),
                                         rules, ligatures));
        }
    }
}

TEST(DictionaryLookup, RedundantPossessivesStayOutOfSearchAndRedundantVariantsAreKnown) {
    VELK_REQUIRE_GENERATED_DATA(dictionaryIsGenerated(), "the dictionary files and word tries");
    // dog's and ·𐑡𐑰𐑯 only repeat the entries of dog and 𐑡𐑰𐑯; cat's and ·𐑡𐑴 have entries of their own.
    const std::string jean = "\U00010461\U00010470\U0001046F";
    const std::string joe = "\U00010461\U00010474";
    Harness harness;
    // In this data redundancy shows in the references. dog's refers to dog 2, which dog has too,
    // and dog' refers to nothing, so neither adds to dog; cat's and dogs' have keys of their own.
    // Positions follow the order here, from cat at 0 to dogs' at 5, with dog's at 4.
    writeDictionary(harness.folder.path(),
                    {{{"cat", {{"cat", 1}}, "cat"},
                      {"cat's", {{"cat's", 1}}, "cat"},
                      {"dog", {{"dog", 1}, {"dog", 2}}, "dog"},
                      {"dog'", {}, ""},
                      {"dog's", {{"dog", 2}}, "dog"},
                      {"dogs'", {{"dogs'", 1}}, ""}}},
                    {{{"latn_cat_1", entryJSON("cat")},
                      {"latn_cat's_1", entryJSON("cat's")},
                      {"latn_dog_1", entryJSON("dog")},
                      {"latn_dog_2", R"({"headword": "dog"})"},
                      {"latn_dogs'_1", entryJSON("dogs'")}}},
                    {{{"\u00B7" + jean, {{jean, 1}}, ""},
                      {"\u00B7" + joe, {{"\u00B7" + joe, 1}}, ""},
                      {jean, {{jean, 1}}, ""},
                      {joe, {{joe, 1}}, ""}}},
                    {{{"velk_" + jean + "_1", entryJSON(jean)},
                      {"velk_" + joe + "_1", entryJSON(joe)},
                      {"velk_\u00B7" + joe + "_1", entryJSON("\u00B7" + joe)}}});
    harness.resources->front = harness.folder.path();
    harness.lookup->initialize();
    Harness::waitForLoads();
    ASSERT_TRUE(harness.lookup->isSearchable());

    struct Case {
        std::string word;
        bool possessive;
        bool variant;
    };
    // dogs's is not in the index at all, and an absent word is not redundant. No English case is a
    // variant: that answer is for the Shavian word with a leading dot.
    const std::vector<Case> english = {
        {"dog's", true, false},  {"dog'", true, false}, {"cat's", false, false},
        {"dogs'", false, false}, {"dog", false, false}, {"dogs's", false, false},
    };
    for (const Case& test : english) {
        SCOPED_TRACE(test.word);
        EXPECT_EQ(harness.lookup->isRedundantPossessive(test.word, Direction::englishToShavian), test.possessive);
        EXPECT_EQ(harness.lookup->isRedundantVariant(test.word, Direction::englishToShavian), test.variant);
    }
    const std::vector<Case> shavian = {
        {"\u00B7" + jean, false, true}, {"\u00B7" + joe, false, false}, {jean, false, false}};
    for (const Case& test : shavian) {
        SCOPED_TRACE(test.word);
        EXPECT_EQ(harness.lookup->isRedundantPossessive(test.word, Direction::shavianToEnglish), test.possessive);
        EXPECT_EQ(harness.lookup->isRedundantVariant(test.word, Direction::shavianToEnglish), test.variant);
    }

    const std::vector<std::string> typedDo = harness.lookup->search("do", Direction::englishToShavian, 10);
    EXPECT_NE(std::ranges::find(typedDo, "dog"), typedDo.end());
    EXPECT_NE(std::ranges::find(typedDo, "dogs'"), typedDo.end());
    // Both are indexed and start with do, so they are missing because of the redundancy rule and
    // not for want of a match.
    EXPECT_EQ(std::ranges::find(typedDo, "dog's"), typedDo.end());
    EXPECT_EQ(std::ranges::find(typedDo, "dog'"), typedDo.end());
    // The query normalizes to dog' in lower case with a plain apostrophe, and that apostrophe lets
    // the redundant dog's through.
    const std::vector<std::string> typedApostrophe =
        harness.lookup->search("Dog\u2019", Direction::englishToShavian, 10);
    EXPECT_NE(std::ranges::find(typedApostrophe, "dog's"), typedApostrophe.end());
    const std::vector<std::string> typedCat = harness.lookup->search("cat", Direction::englishToShavian, 10);
    EXPECT_NE(std::ranges::find(typedCat, "cat's"), typedCat.end());

    // An entry that does not decode is logged and gives none; the index reads on.
    EXPECT_TRUE(harness.lookup->entries("Dog", Direction::englishToShavian).empty());
    // dog has two keys and just the second is undecodable, yet the result is empty: one bad entry
    // withholds them all. The message quotes the word as it was asked for, not its normalized
    // form. The searches and checks above logged no error.
    EXPECT_EQ(harness.logger->errors().size(), 1U);
    EXPECT_TRUE(harness.logger->errors().front().starts_with("Failed to decode entries for 'Dog': "));
    ASSERT_EQ(harness.lookup->entries("Cat", Direction::englishToShavian).size(), 1U);
    EXPECT_EQ(harness.lookup->entryKeys(4, Direction::englishToShavian), std::vector<std::string>{"latn_dog_2"});
    EXPECT_TRUE(harness.lookup->isLemma(0, Direction::englishToShavian));
    EXPECT_FALSE(harness.lookup->isLemma(4, Direction::englishToShavian));
    EXPECT_EQ(harness.lookup->lemma("Dog\u2019s", Direction::englishToShavian), "dog");
}

TEST(DictionaryLookup, ClaimsOnlyWhatTheSettingsChanged) {
    VELK_REQUIRE_GENERATED_DATA(dictionaryIsGenerated(), "the dictionary files and word tries");
    Harness harness;
    EXPECT_FALSE(harness.lookup->isReady());
    EXPECT_EQ(harness.lookup->search("hearth", Direction::englishToShavian, 5), std::vector<std::string>{});
    EXPECT_EQ(harness.lookup->initialize(), DictionaryLookup::Reload::entriesAndSearch);
    // The first call recorded its claim at once, so the same settings claim nothing more, whether
    // or not the load has landed yet.
    EXPECT_EQ(harness.lookup->initialize(), std::nullopt);
    Harness::waitForLoads();
    ASSERT_TRUE(harness.lookup->isSearchable());
    // The number counts claims of entries. A layout change leaves it at 1, and a second dialect
    // gets 2 even when the first never lands, as the dialect test shows.
    EXPECT_EQ(harness.lookup->currentLoad(), (DictionaryLookup::Load{Dictionary::shavianBritish, 1}));
    // Holding the pointers keeps both tries alive, so a rebuilt one cannot get the same address
    // and pass for the old.
    const auto latinTrie = harness.lookup->searchTrie(Direction::englishToShavian);
    const auto shavianTrie = harness.lookup->searchTrie(Direction::shavianToEnglish);

    // A layout change rebuilds the Shavian ranker alone; entries and English search stay meanwhile.
    harness.settings->layout = LayoutChoice::template_(UserSettings::KeyboardLayout::velkQWERTY);
    // Without the hold the load could land before the checks below, which look at the time between
    // the claim and the landing.
    harness.holdQueue();
    EXPECT_EQ(harness.lookup->initialize(), DictionaryLookup::Reload::search);
    EXPECT_TRUE(harness.lookup->isReady());
    // False as soon as one direction lacks its ranker, although English still answers. Shavian
    // search gives nothing in the meantime instead of ranking by the former layout.
    EXPECT_FALSE(harness.lookup->isSearchable());
    EXPECT_EQ(harness.lookup->search(read, Direction::shavianToEnglish, 5), std::vector<std::string>{});
    EXPECT_EQ(harness.lookup->search("hearth", Direction::englishToShavian, 1), std::vector<std::string>{"hearth"});
    EXPECT_FALSE(harness.lookup->entries("hearth", Direction::englishToShavian).empty());
    harness.releaseQueue();
    Harness::waitForLoads();
    EXPECT_TRUE(harness.lookup->isSearchable());
    EXPECT_EQ(harness.lookup->searchTrie(Direction::englishToShavian), latinTrie);
    EXPECT_NE(harness.lookup->searchTrie(Direction::shavianToEnglish), shavianTrie);
    EXPECT_EQ(harness.lookup->currentLoad(), (DictionaryLookup::Load{Dictionary::shavianBritish, 1}));
    EXPECT_EQ(harness.progressLines(),
              (std::vector<std::string>{"info: Dictionary ready (shavian-gb, 2 directions)",
                                        "info: Dictionary searchable (shavian-gb, igc)",
                                        "info: Dictionary searchable (shavian-gb, velk-qwerty)"}));
    EXPECT_TRUE(harness.failures.empty());

    // Index reads see the loaded index; out of range or absent is nothing.
    const std::size_t count = harness.lookup->indexedWordCount(Direction::englishToShavian);
    ASSERT_GT(count, 0U);
    const std::optional<std::size_t> at = harness.lookup->position("hearth", Direction::englishToShavian);
    ASSERT_TRUE(at);
    EXPECT_EQ(harness.lookup->word(*at, Direction::englishToShavian), "hearth");
    EXPECT_EQ(harness.lookup->word(count, Direction::englishToShavian), std::nullopt);
    // position compares exact text; a capital must be normalized away by the caller, as search
    // does for itself.
    EXPECT_EQ(harness.lookup->position("Hearth", Direction::englishToShavian), std::nullopt);
    std::size_t walked = 0;
    harness.lookup->forEachIndexedWord(
        Direction::englishToShavian, [&](std::size_t position, const std::string&) { EXPECT_EQ(position, walked++); });
    EXPECT_EQ(walked, count);
}

TEST(DictionaryLookup, ADialectChosenDuringALoadIsTheOneThatLands) {
    VELK_REQUIRE_GENERATED_DATA(dictionaryIsGenerated(), "the dictionary files and word tries");
    Harness harness;
    harness.resources->hold("dictionary-velk-en-gb-index.bin");
    ASSERT_EQ(harness.lookup->initialize(), DictionaryLookup::Reload::entriesAndSearch);
    // Makes sure the British load has begun; otherwise the new choice could be made before it
    // starts, and the case of a load overtaken midway would go untested.
    ASSERT_TRUE(harness.resources->waitUntilHeld());
    // The British load is reading its files when American is chosen.
    harness.settings->dictionary = Dictionary::shavianAmerican;
    EXPECT_EQ(harness.lookup->initialize(), DictionaryLookup::Reload::entriesAndSearch);
    // Must come before the wait, as the held load occupies the queue.
    harness.resources->release();
    Harness::waitForLoads();

    EXPECT_TRUE(harness.lookup->isSearchable());
    EXPECT_EQ(harness.lookup->currentLoad(), (DictionaryLookup::Load{Dictionary::shavianAmerican, 2}));
    // No line for shavian-gb: the overtaken load ends without landing, and further down it is not
    // reported as a failure either.
    EXPECT_EQ(harness.progressLines(), (std::vector<std::string>{"info: Dictionary ready (shavian-us, 2 directions)",
                                                                 "info: Dictionary searchable (shavian-us, igc)"}));
    EXPECT_TRUE(harness.lookup->position("color", Direction::englishToShavian));
    EXPECT_FALSE(harness.lookup->position("colour", Direction::englishToShavian));
    EXPECT_EQ(harness.lookup->search("color", Direction::englishToShavian, 3).front(), "color");
    EXPECT_TRUE(harness.failures.empty());
}

TEST(DictionaryLookup, AFailedLoadIsReportedOnceAndLeavesTheLookupAsItWas) {
    VELK_REQUIRE_GENERATED_DATA(dictionaryIsGenerated(), "the dictionary files and word tries");
    Harness harness;
    harness.settings->dictionary = Dictionary::shavianAmerican;
    // A single missing file of one direction fails the whole load, so the checks below find
    // English without entries, search or index too.
    harness.resources->hidden = {"dictionary-velk-en-us-offsets.bin"};
    EXPECT_EQ(harness.lookup->initialize(), DictionaryLookup::Reload::entriesAndSearch);
    Harness::waitForLoads();
    ASSERT_EQ(harness.failures.size(), 1U);
    const auto error = testing::errorAs<DictionaryError>(harness.failures.front());
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, DictionaryError::resourceNotFound("dictionary-velk-en-us-offsets.bin"));
    EXPECT_FALSE(harness.lookup->isReady());
    EXPECT_EQ(harness.lookup->currentLoad(), std::nullopt);
    EXPECT_EQ(harness.lookup->search("color", Direction::englishToShavian, 3), std::vector<std::string>{});
    EXPECT_TRUE(harness.lookup->entries("color", Direction::englishToShavian).empty());
    EXPECT_EQ(harness.lookup->indexedWordCount(Direction::englishToShavian), 0U);
    EXPECT_TRUE(harness.progressLines().empty());
    ASSERT_EQ(harness.logger->errors().size(), 1U);
    EXPECT_TRUE(harness.logger->errors().front().starts_with("Dictionary load failed (shavian-us, igc): "));

    // The failed selection stays claimed: the same settings start nothing, another dialect loads.
    EXPECT_EQ(harness.lookup->initialize(), std::nullopt);
    // A changed setting is what allows a new attempt; after it lands, the failure count still
    // stands at 1.
    harness.settings->dictionary = Dictionary::shavianBritish;
    EXPECT_EQ(harness.lookup->initialize(), DictionaryLookup::Reload::entriesAndSearch);
    Harness::waitForLoads();
    EXPECT_EQ(harness.failures.size(), 1U);
    EXPECT_TRUE(harness.lookup->isSearchable());
}

TEST(DictionaryLookup, SearchWithoutALimitOrAQueryFindsNothing) {
    VELK_REQUIRE_GENERATED_DATA(dictionaryIsGenerated(), "the dictionary files and word tries");
    Harness harness;
    harness.lookup->initialize();
    Harness::waitForLoads();
    EXPECT_EQ(harness.lookup->search("hearth", Direction::englishToShavian, 0), std::vector<std::string>{});
    // A negative limit turned into an unsigned size would act as nearly no limit at all, so it has
    // to be caught before any such conversion.
    EXPECT_EQ(harness.lookup->search("hearth", Direction::englishToShavian, -1), std::vector<std::string>{});
    EXPECT_EQ(harness.lookup->search("", Direction::englishToShavian, 5), std::vector<std::string>{});
    EXPECT_EQ(harness.lookup->search("", Direction::shavianToEnglish, 5), std::vector<std::string>{});
}

TEST(DictionaryLookup, ALookupReleasedBeforeItsLoadRunsLoadsNothing) {
    Harness harness;
    // Watches the lookup without owning it, so that expired tells whether anything else still
    // does.
    const std::weak_ptr<DictionaryLookup> weak = harness.lookup;
    harness.holdQueue();
    harness.lookup->initialize();
    // Drops the harness's ownership while the load is still queued. The queued load must not own
    // the lookup: it would then keep it alive and run.
    harness.lookup.reset();
    harness.releaseQueue();
    Harness::waitForLoads();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(harness.logger->lines.empty());
    EXPECT_TRUE(harness.failures.empty());
}

}  // namespace
}  // namespace velk
