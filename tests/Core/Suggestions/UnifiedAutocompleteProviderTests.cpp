// The autocompleter over the generated word tries: what it suggests for the text before the caret, with
// markers, capitals, user words and the next-word table; and how it builds and replaces its trie.
#include "Core/Suggestions/UnifiedAutocompleteProvider.hpp"

#include "Core/Keys/KeyLayerModel.hpp"
#include "Core/Services/BundleResourceLoader.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Core/Suggestions/LayoutCorrectionData.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/SerialQueue.hpp"
#include "Wordmend/LatinKeyboardAdjacency.hpp"
#include "support/GeneratedData.hpp"
#include "support/RecordingLogger.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velk {
namespace {

using testing::RecordingLogger;

// The queue is shared by all providers and runs its items one after another, so this empty item
// finishes only after everything queued before it. Call it after whatever schedules a build or a
// table load and before looking at the result; work scheduled later is not covered.
void waitForTheLoadQueue() {
    UnifiedAutocompleteProvider::loadQueue().sync([] {});
}

// A suggestion as one line: its text, the title when it differs, then * when it may apply itself,
// ? for a typed word no dictionary knows and + for a word that can still grow.
std::string describe(const AutocompleteSuggestion& suggestion) {
    std::string line = suggestion.text();
    // For a typed word that no dictionary knows, the title is the text in quotation marks, so teh
    // is described as teh ["teh"] ?. The flags follow in a fixed order, which the expected lines
    // rely on.
    if (suggestion.title() != suggestion.text()) {
        line += " [" + suggestion.title() + "]";
    }
    line += suggestion.isAutocomplete() ? " *" : "";
    line += suggestion.isUnknownTypedWord() ? " ?" : "";
    line += suggestion.beginsWord() ? " +" : "";
    return line;
}

std::vector<std::string> describe(const std::vector<AutocompleteSuggestion>& suggestions) {
    std::vector<std::string> lines;
    // The lambda picks the overload for a single suggestion; the bare name describe would be
    // ambiguous here.
    std::transform(suggestions.begin(), suggestions.end(), std::back_inserter(lines),
                   [](const AutocompleteSuggestion& s) { return describe(s); });
    return lines;
}

// The generated tries, built once for every test that reads them.
std::shared_ptr<const AutocompleteTrie> generatedTrie(const TrieSelection& selection) {
    // Builders run on the load queue while tests run on their own thread, so the cache needs a
    // lock. It is held through the build, which makes a second caller for the same trie wait
    // instead of building it again.
    static std::mutex mutex;
    static std::map<std::pair<TrieSelection::Kind, Dialect>, std::shared_ptr<const AutocompleteTrie>> built;
    const std::scoped_lock guard(mutex);
    // A reference into the map, so that the assignment below fills the cache. If the build throws,
    // the entry stays null and the next call tries again.
    auto& trie = built[{selection.kind(), selection.dialect()}];
    if (!trie) {
        auto fresh = std::make_shared<AutocompleteTrie>(std::make_unique<BundleResourceLoader>());
        fresh->build(selection.script(), selection.dialect());
        trie = std::move(fresh);
    }
    return trie;
}

bool triesAreGenerated() {
    const BundleResourceLoader resources;
    return resources.url("shavian-trie", "bin") && resources.url("latin-trie", "bin");
}

// The default table loader of these tests. It throws, which the provider treats as having no
// table, so the expected suggestions depend on the trie and the user words alone.
BigramTable noNextWordTable(std::string_view dictionary, std::shared_ptr<const AutocompleteTrie>) {
    throw Error("no next-word table for " + std::string(dictionary));
}

AutocompleteConfig configFor(std::string_view dictionary) {
    return dictionary.starts_with("latin") ? AutocompleteConfig::latin(dictionary)
                                           : AutocompleteConfig::shavian(dictionary);
}

// A provider of the dictionary over the generated trie, built and ready.
std::shared_ptr<UnifiedAutocompleteProvider> readyProvider(
    std::string_view dictionary, const std::set<std::string>& userWords = {},
    UnifiedAutocompleteProvider::BigramLoader loadTable = noNextWordTable) {
    // Latin gets the QWERTY neighbours, while Shavian starts with none: a Shavian test about key
    // slips has to call updateLayout itself.
    const bool latin = dictionary.starts_with("latin");
    auto provider = UnifiedAutocompleteProvider::make(
        configFor(dictionary), latin ? LatinKeyboardAdjacency::qwertyNeighbors() : CharacterNeighbors{}, {}, {},
        std::make_shared<SilentLogger>(), generatedTrie, std::move(loadTable));
    // Ranking and user words are set before initialize, so the provider has them by the time its
    // trie lands. The wait then makes sure that the first request finds the trie; without it, a
    // request could come back empty.
    provider->setBigramReweightEnabled([] { return true; });
    provider->updateUserWords(userWords);
    provider->initialize();
    waitForTheLoadQueue();
    return provider;
}

// One request and its answer: the text up to the caret, and the suggestions as lines in the form
// describe gives them. Their order is part of the expectation.
struct SuggestionCase {
    std::string dictionary;
    std::string before;
    std::vector<std::string> expected;
};

void expectSuggestions(const std::vector<SuggestionCase>& cases, const std::set<std::string>& userWords = {}) {
    // Cases for the same dictionary share one provider, made at its first case. The map lasts for
    // one call only and user words go to the provider, not to the shared const trie, so the words
    // of one test do not reach another.
    std::map<std::string, std::shared_ptr<UnifiedAutocompleteProvider>> providers;
    for (const SuggestionCase& c : cases) {
        auto& provider = providers[c.dictionary];
        if (!provider) {
            provider = readyProvider(c.dictionary, userWords);
        }
        EXPECT_EQ(describe(provider->autocompleteSuggestions(c.before, KeyboardType::defaultType)), c.expected)
            << c.dictionary << " \"" << c.before << "\"";
    }
}

// Tests that read the generated tries derive from this fixture, whose check comes before each test
// body. Tests below that build a small trie of their own use plain TEST and need no generated
// files.
class GeneratedTries : public ::testing::Test {
protected:
    void SetUp() override { VELK_REQUIRE_GENERATED_DATA(triesAreGenerated(), "the trie files"); }
};

TEST_F(GeneratedTries, LatinOffersTheTypedWordItsSpellingAndCorrections) {
    expectSuggestions({
        // A known word comes first and may stand; corrections follow, never applied by themselves.
        {"latin-gb", "I like the", {"the * +", "they", "that"}},
        {"latin-gb", "I saw teh", {"teh [\"teh\"] ?", "the *", "they"}},
        {"latin-gb", "hello wrld", {"wrld [\"wrld\"] ?", "world *", "world's"}},
        {"latin-gb", "xqzvbn", {"xqzvbn [\"xqzvbn\"] ?"}},
        // At the start of a sentence the corrections are capitalised, and a typed capital is kept.
        {"latin-gb", "teh", {"teh [\"teh\"] ?", "The *", "They"}},
        {"latin-gb", "hello. wrld", {"wrld [\"wrld\"] ?", "World *", "World's"}},
        {"latin-gb", "I saw Teh", {"Teh [\"Teh\"] ? +", "The *", "They"}},
        // The dictionary's capitals: a lowercase name is resolved to its capitalised entry.
        {"latin-gb", "I went to london", {"london [\"london\"] ?", "London *", "London's"}},
        {"latin-gb", "NASA", {"NASA * +", "Nasal"}},
        {"latin-gb", "I like nasa", {"nasa [\"nasa\"] ? +", "NASA *", "nasal"}},
        // Each dialect knows its own spellings and offers the other's as a correction.
        {"latin-gb", "my colour", {"colour * +", "coloured", "Colorado"}},
        {"latin-gb", "my color", {"color [\"color\"] ? +", "Colorado", "colour"}},
        // A word glued to a mark gets the typed-word suggestions only.
        {"latin-gb", "2+teh", {"teh [\"teh\"] ?"}},
        {"latin-gb", "2+london", {"london [\"london\"] ?", "London *"}},
        // Opening marks before the word belong to the text before it.
        {"latin-gb", "he said (\"wrld", {"wrld [\"wrld\"] ?", "world *", "world's"}},
        // After a space, the root's words; capitalised at a sentence start.
        {"latin-gb", "", {"The", "I *", "To"}},
        {"latin-gb", "Hello ", {"the", "I *", "to"}},
        {"latin-gb", "Hello. ", {"The", "I *", "To"}},
    });
}

TEST_F(GeneratedTries, ShavianOffersTheTypedWordItsSpellingAndCorrections) {
    // A suggestion with a space in it splits the typed letters into two words, as 𐑞 𐑩 does for 𐑞𐑩.
    // No layout is set here, so corrections are not helped by which keys lie side by side.
    expectSuggestions({
        {"shavian-gb", "𐑞", {"𐑞 * +", "𐑞𐑨𐑑"}},
        {"shavian-gb", "𐑒𐑨𐑛", {"𐑒𐑨𐑛 * +", "𐑒𐑨𐑑", "𐑒𐑨𐑛𐑦"}},
        {"shavian-gb", "𐑞𐑩", {"𐑞𐑩 [\"𐑞𐑩\"] ? +", "𐑞𐑨𐑑 *", "𐑞 𐑩"}},
        {"shavian-gb", "𐑞 𐑩𐑚𐑭𐑫𐑑", {"𐑩𐑚𐑭𐑫𐑑 [\"𐑩𐑚𐑭𐑫𐑑\"] ?", "𐑩𐑚𐑬𐑑 *", "𐑩 𐑚𐑬𐑑"}},
        {"shavian-gb", "𐑳𐑜𐑧𐑯𐑕𐑑", {"𐑳𐑜𐑧𐑯𐑕𐑑 [\"𐑳𐑜𐑧𐑯𐑕𐑑\"] ?", "𐑩𐑜𐑧𐑯𐑕𐑑 *", "𐑩𐑜𐑧𐑯 𐑕𐑑𐑦𐑤"}},
        // Not sure enough to apply by itself.
        {"shavian-gb", "𐑷𐑤𐑒𐑧𐑛𐑦", {"𐑷𐑤𐑒𐑧𐑛𐑦 [\"𐑷𐑤𐑒𐑧𐑛𐑦\"] ?", "𐑷𐑤𐑮𐑧𐑛𐑦", "𐑷𐑤 𐑒𐑴𐑛𐑦"}},
        // A namer dot typed is looked up by the bare word and put back on every candidate.
        {"shavian-gb", "·𐑤𐑳𐑯𐑛𐑩𐑯", {"·𐑤𐑳𐑯𐑛𐑩𐑯 * +", "·𐑤𐑳𐑯𐑛𐑩𐑯𐑼𐑟", "·𐑳𐑯𐑛𐑳𐑯"}},
        {"shavian-gb", "·𐑩𐑚𐑬𐑬𐑑", {"·𐑩𐑚𐑬𐑬𐑑 [\"·𐑩𐑚𐑬𐑬𐑑\"] ?", "·𐑩𐑚𐑬𐑑 *", "·𐑩 𐑚𐑬𐑑"}},
        {"shavian-gb",
         "⸰⁠𐑯𐑨𐑕𐑩",
         {"⸰⁠𐑯𐑨𐑕𐑩 * +", "⸰⁠𐑯𐑨𐑕𐑩𐑯𐑑", "⸰⁠𐑯𐑧𐑕𐑩𐑕𐑼𐑦"}},
        {"shavian-gb", "2+𐑞𐑩", {"𐑞𐑩 [\"𐑞𐑩\"] ? +"}},
        // Shavian has no capitals: nothing changes at a sentence start.
        {"shavian-gb", "", {"𐑞", "𐑑 *", "𐑲"}},
        {"shavian-gb", "𐑞. ", {"𐑞", "𐑑 *", "𐑲"}},
    });
}

TEST_F(GeneratedTries, UserWordsAddToTheDictionaryAndShadowItsCapitals) {
    expectSuggestions(
        {
            // Added words complete, resolve and count as known.
            {"latin-gb", "zorbla", {"zorbla [\"zorbla\"] ? +", "Zorblat *", "Or black"}},
            {"latin-gb", "a zorblat", {"zorblat * +", "or blatant", "Zorn later"}},
            {"latin-gb", "a velk", {"velk [\"velk\"] ?", "Velk *", "velocity"}},
            // The user's lowercase word stands over the dictionary's capitalised one.
            {"latin-gb", "I went to london", {"london * +", "London", "London's"}},
            {"latin-gb", "2+london", {"london * +"}},
            // A user word stored with its namer dot is offered for the bare word.
            {"shavian-gb", "𐑝𐑧𐑤𐑒𐑕", {"𐑝𐑧𐑤𐑒𐑕 [\"𐑝𐑧𐑤𐑒𐑕\"] ?", "·𐑝𐑧𐑤𐑒𐑕 *", "𐑓𐑤𐑧𐑒𐑕"}},
            {"shavian-gb", "·𐑝𐑧𐑤𐑒𐑕", {"·𐑝𐑧𐑤𐑒𐑕 * +", "·𐑓𐑤𐑧𐑒𐑕", "·𐑝 𐑧𐑒𐑕"}},
            {"shavian-gb", "𐑝𐑧𐑤𐑒", {"𐑝𐑧𐑤𐑒 * +", "·𐑝𐑧𐑤𐑒𐑕", "𐑝𐑧𐑒𐑑𐑼"}},
        },
        {"Velk", "zorblat", "london", "𐑝𐑧𐑤𐑒", "·𐑝𐑧𐑤𐑒𐑕"});
}

// The letter keys of the Imperial Good Companion, row by row.
KeyLayerModel imperialGoodCompanionLetters() {
    // One string serves as identifier, label, output and token, so a key can be recognised by its
    // letter whichever of them is read.
    const auto row = [](const std::vector<std::string>& letters) {
        std::vector<KeyModel> keys;
        for (const std::string& letter : letters) {
            keys.push_back(KeyModel({.identifier = letter, .primaryLabel = letter, .output = letter, .token = letter}));
        }
        return KeyboardRow(std::move(keys), 0.85, std::nullopt, std::nullopt);
    };
    // The order within each row matters, since it decides which letters are neighbours: 𐑤 and 𐑥, 𐑯
    // and 𐑑, and 𐑳 and 𐑓 stand side by side, and these are the pairs the test below confuses.
    return KeyLayerModel("letters",
                         {row({"𐑭", "𐑷", "𐑵", "𐑱", "𐑳", "𐑓", "𐑞", "𐑤", "𐑥", "𐑒"}),
                          row({"𐑪", "𐑨", "𐑦", "𐑩", "𐑧", "𐑐", "𐑯", "𐑑", "𐑮"}), row({"𐑾", "𐑲", "𐑴", "𐑰", "𐑚", "𐑝", "𐑟"})},
                         KeyboardConfig{});
}

TEST_F(GeneratedTries, TheLayoutInUseDecidesWhichKeySlipsAreCorrected) {
    struct Case {
        std::string typed;  // one key beside the letter meant
        std::vector<std::string> withoutLayout;
        std::vector<std::string> withLayout;
    };
    // In the first case 𐑥 was hit for 𐑤. Without the layout that is no likely slip and the typed
    // word stands alone; with it, 𐑷𐑤𐑕𐑴 is offered and starred. In the other two the right word is
    // offered either way, but only the layout makes it sure enough to apply itself.
    const std::vector<Case> cases = {
        {"𐑷𐑥𐑕𐑴", {"𐑷𐑥𐑕𐑴 [\"𐑷𐑥𐑕𐑴\"] ?"}, {"𐑷𐑥𐑕𐑴 [\"𐑷𐑥𐑕𐑴\"] ?", "𐑷𐑤𐑕𐑴 *", "𐑷𐑤𐑕𐑴-𐑮𐑨𐑯"}},
        {"𐑨𐑑𐑦𐑥𐑩𐑤", {"𐑨𐑑𐑦𐑥𐑩𐑤 [\"𐑨𐑑𐑦𐑥𐑩𐑤\"] ?", "𐑨𐑯𐑦𐑥𐑩𐑤", "𐑨𐑯𐑦𐑥𐑩𐑤𐑟"}, {"𐑨𐑑𐑦𐑥𐑩𐑤 [\"𐑨𐑑𐑦𐑥𐑩𐑤\"] ?", "𐑨𐑯𐑦𐑥𐑩𐑤 *", "𐑨𐑯𐑦𐑥𐑩𐑤𐑟"}},
        {"𐑳𐑹𐑢𐑼𐑛", {"𐑳𐑹𐑢𐑼𐑛 [\"𐑳𐑹𐑢𐑼𐑛\"] ?", "𐑓𐑹𐑢𐑼𐑛", "𐑳𐑐𐑢𐑼𐑛"}, {"𐑳𐑹𐑢𐑼𐑛 [\"𐑳𐑹𐑢𐑼𐑛\"] ?", "𐑓𐑹𐑢𐑼𐑛 *", "𐑓𐑹𐑢𐑼𐑛𐑟"}},
    };
    const auto provider = readyProvider("shavian-gb");
    // The typed word follows another word, so no case is read as the start of the text.
    const auto suggestionsFor = [&](const std::string& typed) {
        return describe(provider->autocompleteSuggestions("𐑞 " + typed, KeyboardType::defaultType));
    };
    for (const Case& c : cases) {
        EXPECT_EQ(suggestionsFor(c.typed), c.withoutLayout) << c.typed;
    }
    const LayoutCorrectionData layout(imperialGoodCompanionLetters(), {});
    // The same provider is asked again with no wait in between: a new layout takes effect on the
    // next request and needs no new trie.
    provider->updateLayout(layout.adjacencyNeighbors, layout.layoutRules, layout.reachableLigatures);
    for (const Case& c : cases) {
        EXPECT_EQ(suggestionsFor(c.typed), c.withLayout) << c.typed;
    }
}

// These fields get nothing even for an empty text, where other fields are offered starting words.
// The last check shows that KeyboardType::other is not among them.
TEST_F(GeneratedTries, FieldsThatTakeTextVerbatimGetNothing) {
    const auto provider = readyProvider("latin-gb");
    for (const KeyboardType type : {KeyboardType::url, KeyboardType::emailAddress, KeyboardType::webSearch}) {
        EXPECT_TRUE(provider->autocompleteSuggestions("teh", type).empty());
        EXPECT_TRUE(provider->autocompleteSuggestions("", type).empty());
    }
    EXPECT_FALSE(provider->autocompleteSuggestions("teh", KeyboardType::other).empty());
}

TEST_F(GeneratedTries, TheCaretWordCarriesTheSuggestionsItsCorrectionAppliesFrom) {
    const auto provider = readyProvider("latin-gb");
    const std::optional<CaretWord> word = provider->caretWord("I saw teh\u201D", KeyboardType::defaultType);
    ASSERT_TRUE(word);
    EXPECT_EQ(word->word, "teh");
    EXPECT_EQ(word->trailing, "\u201D");
    EXPECT_EQ(word->preceding, "I saw ");
    ASSERT_TRUE(word->autoApplied());
    EXPECT_EQ(word->autoApplied()->text(), "the");
    EXPECT_FALSE(provider->caretWord("I saw ", KeyboardType::defaultType));
}

TEST_F(GeneratedTries, AUserWordIsReadThroughItsKey) {
    // Velk and VeLK differ only in case and so share a key. They first differ at the third letter,
    // and a capital L sorts before a small l, so VeLK is the one returned for velk.
    const auto latin = readyProvider("latin-gb", {"Velk", "VeLK", "zorblat"});
    const auto shavian = readyProvider("shavian-gb", {"𐑝𐑧𐑤𐑒"});
    struct Case {
        std::shared_ptr<UnifiedAutocompleteProvider> provider;
        std::string typed;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {latin, "VeLK", "VeLK"},  // stored so
        {latin, "velk", "VeLK"},  // the smallest of the spellings that share its key
        {latin, "ZORBLAT", "zorblat"},  {latin, "zorbla", std::nullopt},
        {shavian, "·𐑝𐑧𐑤𐑒", "𐑝𐑧𐑤𐑒"},  // a typed namer dot is no part of the key
        {shavian, "𐑝𐑧𐑤", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.provider->userWord(c.typed), c.expected) << c.typed;
    }
}

// A next-word file over the trie: each prior word's successors with their probabilities.
std::string nextWordFile(const AutocompleteTrie& trie,
                         const std::map<std::string, std::vector<std::pair<std::string, double>>>& table) {
    // An ordered map, so the priors are written by ascending node index whatever order the words
    // were given in.
    std::map<std::uint32_t, std::vector<std::uint32_t>> columns;
    for (const auto& [prior, successors] : table) {
        // The start of a sentence has no node in the trie and uses a reserved index. Other words
        // must be in the trie, as the value is taken without a check.
        const std::uint32_t priorNode =
            prior == BigramTable::startWord ? BigramTable::startNodeIndex : trie.wordNodeIndex(prior).value();
        for (const auto& [word, probability] : successors) {
            // One entry packs two numbers: the successor's node index times probabilitySteps, plus
            // the probability as a step from 0 to largestQuantum, rounded down. Probabilities must
            // lie between 0 and 1, or the step leaves its range.
            columns[priorNode].push_back(trie.wordNodeIndex(word).value() * BigramTable::probabilitySteps +
                                         static_cast<std::uint32_t>(probability * BigramTable::largestQuantum));
        }
    }
    std::string header, entries;
    const auto append = [](std::string& out, std::uint32_t value) {
        // The lowest byte goes first, whatever the machine's own order: 0x01020304 is written as
        // 04 03 02 01.
        for (int shift = 0; shift < 32; shift += 8) {
            out.push_back(static_cast<char>((value >> shift) & 0xFF));
        }
    };
    // Counts entries, not bytes. Columns of 3, 2 and 1 entries get the starts 0, 3 and 5, and the
    // loop ends with the total, 6.
    std::uint32_t start = 0;
    for (const auto& [prior, column] : columns) {
        append(header, prior);
        append(header, start);
        for (const std::uint32_t entry : column) {
            append(entries, entry);
        }
        start += static_cast<std::uint32_t>(column.size());
    }
    // The file opens with the number of priors and of entries, followed by a pair of numbers for
    // each prior and then the entries. Three priors with six entries make 8 + 24 + 24 = 56 bytes.
    std::string file;
    append(file, static_cast<std::uint32_t>(columns.size()));
    append(file, start);
    return file + header + entries;
}

TEST_F(GeneratedTries, TheNextWordTableLeadsAfterASpaceAndLiftsLikelyFollowers) {
    // Atomic because the loader runs on the load queue while the test reads the count from its own
    // thread.
    std::atomic<int> loads = 0;
    const auto withTable = [&](std::string_view, std::shared_ptr<const AutocompleteTrie> trie) {
        ++loads;
        const std::string file = nextWordFile(*trie, {
                                                         {"of", {{"course", 0.30}, {"them", 0.20}, {"it", 0.10}}},
                                                         {"<START>", {{"so", 0.05}, {"I", 0.04}}},
                                                         {"saw", {{"that", 0.5}}},
                                                     });
        return BigramTable::parse(std::as_bytes(std::span<const char>(file.data(), file.size())), trie);
    };
    const auto provider = readyProvider("latin-gb", {}, withTable);
    // The first request schedules the table and goes on without it.
    EXPECT_EQ(describe(provider->autocompleteSuggestions("some of ", KeyboardType::defaultType)),
              (std::vector<std::string>{"the", "I *", "to"}));
    waitForTheLoadQueue();
    // After "some of " the three followers come in the order of their probabilities. A sentence
    // start has two followers in the table, so the root's "The" fills the third place. After "saw"
    // the table lifts "that" above "the"; "like" has no column, so there the commoner word stays
    // ahead.
    const std::vector<SuggestionCase> cases = {
        {"latin-gb", "some of ", {"course", "them *", "it"}},
        {"latin-gb", "Hello. ", {"So", "I *", "The"}},  // the start of a sentence is a prior of its own
        {"latin-gb", "", {"So", "I *", "The"}},
        {"latin-gb", "hi there ", {"the", "I *", "to"}},  // a word the table does not list
        // A likely follower among the completions moves ahead of a commoner word ("the" without the table).
        {"latin-gb", "I saw th", {"th [\"th\"] ? +", "Th *", "that"}},
        {"latin-gb", "I like th", {"th [\"th\"] ? +", "Th *", "the"}},
    };
    for (const SuggestionCase& c : cases) {
        EXPECT_EQ(describe(provider->autocompleteSuggestions(c.before, KeyboardType::defaultType)), c.expected)
            << c.before;
    }
    // One load served the first request and all the cases after it.
    EXPECT_EQ(loads, 1);

    // With next-word ranking off, the table is neither used nor loaded.
    provider->setBigramReweightEnabled([] { return false; });
    EXPECT_EQ(describe(provider->autocompleteSuggestions("some of ", KeyboardType::defaultType)),
              (std::vector<std::string>{"the", "I *", "to"}));
    const auto off = readyProvider("latin-gb", {}, withTable);
    // readyProvider turns ranking on, so it is turned off again before the first request, the one
    // that would schedule the load. The count staying at 1 shows that none was scheduled.
    off->setBigramReweightEnabled([] { return false; });
    (void)off->autocompleteSuggestions("some of ", KeyboardType::defaultType);
    waitForTheLoadQueue();
    EXPECT_EQ(loads, 1);
}

TEST_F(GeneratedTries, TheGeneratedNextWordTablesPutTheCommonestFollowerFirst) {
    const BundleResourceLoader resources;
    // A check of its own, because the fixture looks only for the trie files and not for the
    // next-word tables.
    VELK_REQUIRE_GENERATED_DATA(resources.url("bigram-latin-gb", "bin") && resources.url("bigram-shavian-gb", "bin"),
                                "the next-word tables");
    const auto bundledTable = [](std::string_view dictionary, std::shared_ptr<const AutocompleteTrie> trie) {
        return BigramTable::load(dictionary, std::move(trie));
    };
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> cases = {
        {"latin-gb", {{"one of ", "the"}, {"thank ", "you"}, {"I would like to ", "be"}}},
        {"shavian-gb", {{"𐑢𐑳𐑯 𐑝 ", "𐑞"}, {"𐑔𐑨𐑙𐑒 ", "𐑿"}}},  // "one of", "thank"
    };
    for (const auto& [dictionary, followers] : cases) {
        const auto provider = readyProvider(dictionary, {}, bundledTable);
        (void)provider->autocompleteSuggestions("", KeyboardType::defaultType);  // starts loading the table
        // The request above came too early to use the table; after this wait the ones below have
        // it.
        waitForTheLoadQueue();
        for (const auto& [before, first] : followers) {
            const std::vector<AutocompleteSuggestion> suggestions =
                provider->autocompleteSuggestions(before, KeyboardType::defaultType);
            // Calling front on an empty vector is undefined, so the test has to stop here if
            // nothing was suggested. Only the first follower is compared, which leaves the others
            // free to change with the data.
            ASSERT_FALSE(suggestions.empty()) << before;
            EXPECT_EQ(suggestions.front().text(), first) << before;
        }
    }
}

// The next-word lift reaches only words typed without an edit, so at a sentence start a correction is
// chosen by its edits and frequency alone: "people" typed without its schwa, and the same with its first
// letter lost, which reads as "peel" with two letters swapped.
TEST_F(GeneratedTries, ACorrectionAtASentenceStartIsChosenByItsEditsAndFrequency) {
    const BundleResourceLoader resources;
    VELK_REQUIRE_GENERATED_DATA(resources.url("bigram-shavian-gb", "bin"), "the next-word tables");
    const auto provider =
        readyProvider("shavian-gb", {}, [](std::string_view dictionary, std::shared_ptr<const AutocompleteTrie> trie) {
            return BigramTable::load(dictionary, std::move(trie));
        });
    (void)provider->autocompleteSuggestions("", KeyboardType::defaultType);  // starts loading the table
    waitForTheLoadQueue();
    // An empty field, a new sentence and the middle of one must all give the same lists. 𐑐𐑰𐑐𐑤
    // lacks one letter of 𐑐𐑰𐑐𐑩𐑤, a single edit. 𐑰𐑐𐑤 lacks two, but swapping its first two letters
    // gives 𐑐𐑰𐑤, so that word wins.
    for (const std::string before : {"", "𐑞 𐑧𐑯𐑛. ", "𐑞 "}) {
        EXPECT_EQ(describe(provider->autocompleteSuggestions(before + "𐑐𐑰𐑐𐑤", KeyboardType::defaultType)),
                  (std::vector<std::string>{"𐑐𐑰𐑐𐑤 [\"𐑐𐑰𐑐𐑤\"] ? +", "𐑐𐑰𐑐𐑩𐑤 *", "𐑐𐑰𐑐𐑩𐑤𐑟"}))
            << before;
        EXPECT_EQ(describe(provider->autocompleteSuggestions(before + "𐑰𐑐𐑤", KeyboardType::defaultType)),
                  (std::vector<std::string>{"𐑰𐑐𐑤 [\"𐑰𐑐𐑤\"] ?", "𐑐𐑰𐑤 *", "𐑐𐑰𐑤𐑛"}))
            << before;
    }
}

// Opens once the test lets it, so that a build can be held on the load queue.
class Gate {
public:
    // The gate stays open for good, so a wait that begins after this returns at once and any
    // number of waiters get through.
    void open() {
        const std::scoped_lock guard(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void wait() {
        std::unique_lock guard(mutex_);
        // The condition guards against a wake-up without cause and against an open that came
        // before the wait.
        changed_.wait(guard, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

// Builds a trie from the entries themselves, so no resource loader is needed and null is passed
// for it.
std::shared_ptr<const AutocompleteTrie> smallTrie(const std::vector<AutocompleteTrie::Entry>& entries) {
    auto trie = std::make_shared<AutocompleteTrie>(nullptr);
    trie->build(entries);
    return trie;
}

TEST(UnifiedAutocompleteProvider, TheLatinProviderFollowsTheDialectOfTheShavianDictionary) {
    // The British Shavian dictionary pairs with latin-gb and the American one with latin-us. The
    // provider is never initialized here, so asking for its trie must find none.
    for (const auto& [shavian, latin] : {std::pair{UserSettings::Dictionary::shavianBritish, "latin-gb"},
                                         std::pair{UserSettings::Dictionary::shavianAmerican, "latin-us"}}) {
        const auto provider = UnifiedAutocompleteProvider::latin(shavian);
        EXPECT_EQ(provider->config().dictionaryName, latin);
        EXPECT_TRUE(provider->config().shouldNormalizeCaseForLookup);
        EXPECT_FALSE(provider->loadedTrie(latin));  // nothing loads before it is started
    }
}

TEST(UnifiedAutocompleteProvider, DotsANameTypedBareButNeverAWeekdayOrMonth) {
    // London and the weekday get the same number, 5000, so frequency cannot explain why only one
    // of them is applied.
    const auto builder = [](const TrieSelection&) {
        return smallTrie({{"·𐑤𐑳𐑯𐑛𐑩𐑯", 5000}, {"·𐑥𐑳𐑯𐑛𐑱", 5000}, {"𐑞", 9000}});
    };
    auto provider = UnifiedAutocompleteProvider::make(AutocompleteConfig::shavian("shavian-gb"), {}, {}, {},
                                                      std::make_shared<SilentLogger>(), builder, noNextWordTable);
    provider->initialize();
    waitForTheLoadQueue();
    // The bare name is unknown as typed, but its dotted entry is starred. Once the dot is typed,
    // the same entry is the typed word itself and counts as known.
    EXPECT_EQ(describe(provider->autocompleteSuggestions("𐑞 𐑤𐑳𐑯𐑛𐑩𐑯", KeyboardType::defaultType)),
              (std::vector<std::string>{"𐑤𐑳𐑯𐑛𐑩𐑯 [\"𐑤𐑳𐑯𐑛𐑩𐑯\"] ?", "·𐑤𐑳𐑯𐑛𐑩𐑯 *"}));
    EXPECT_EQ(describe(provider->autocompleteSuggestions("𐑞 ·𐑤𐑳𐑯𐑛𐑩𐑯", KeyboardType::defaultType)),
              (std::vector<std::string>{"·𐑤𐑳𐑯𐑛𐑩𐑯 * +"}));
    // A dotted weekday is only offered: the dictionary never dots the bare word of its own accord.
    EXPECT_EQ(describe(provider->autocompleteSuggestions("𐑞 𐑥𐑳𐑯𐑛𐑱", KeyboardType::defaultType)),
              (std::vector<std::string>{"𐑥𐑳𐑯𐑛𐑱 [\"𐑥𐑳𐑯𐑛𐑱\"] ?", "·𐑥𐑳𐑯𐑛𐑱"}));
}

TEST(UnifiedAutocompleteProvider, DropsABuildForADictionaryNoLongerSelected) {
    // Two gates put the threads in step: started tells the test that the British build is under
    // way, and release holds that build until the test has chosen another dictionary.
    Gate started, release;
    std::vector<std::string> built;
    std::mutex builtMutex;
    const auto builder = [&](const TrieSelection& selection) {
        {
            // The lock ends with its block, before the builder waits at the gate, so it is not
            // held while the build is stalled.
            const std::scoped_lock guard(builtMutex);
            built.push_back(std::string(toString(selection.dialect())));
        }
        // Only the British build stops here; the American one runs straight through once its turn
        // comes.
        if (selection.dialect() == Dialect::gb) {
            started.open();
            release.wait();
        }
        // Each dialect gets a different single word, so the checks at the end can tell which trie
        // landed.
        return smallTrie({{selection.dialect() == Dialect::gb ? "𐑞" : "𐑯", 100}});
    };
    auto provider = UnifiedAutocompleteProvider::make(AutocompleteConfig::shavian("shavian-gb"), {}, {}, {},
                                                      std::make_shared<SilentLogger>(), builder, noNextWordTable);
    ::testing::internal::CaptureStderr();
    provider->initialize();
    started.wait();
    provider->reloadDictionary("shavian-us");  // while the British trie is being built
    // The British trie is neither finished nor selected any more, so there is nothing to return
    // for it.
    EXPECT_FALSE(provider->loadedTrie("shavian-gb"));
    release.open();
    waitForTheLoadQueue();
    // The load lines are read from stderr, not from the logger, which is a silent one here. Times
    // and memory sizes vary from run to run, so they are matched by pattern.
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, ::testing::ContainsRegex("\\[TrieLoad\\] info: shavian \\(gb\\) trie waited [0-9]+ ms, built in "
                                              "[0-9]+ ms, discarded, superseded; footprint [0-9]+\\.[0-9] → "
                                              "[0-9]+\\.[0-9] MB\n"));
    EXPECT_THAT(log, ::testing::ContainsRegex("shavian \\(us\\) trie waited [0-9]+ ms, built in [0-9]+ ms, landed;"));

    // Both builds ran, in the order they were asked for: a build under way is finished and then
    // thrown away, not broken off.
    EXPECT_EQ(built, (std::vector<std::string>{"gb", "us"}));
    EXPECT_FALSE(provider->loadedTrie("shavian-gb"));
    const std::shared_ptr<const AutocompleteTrie> trie = provider->loadedTrie("shavian-us");
    ASSERT_TRUE(trie);
    EXPECT_TRUE(trie->wordNodeIndex("𐑯"));
    EXPECT_FALSE(trie->wordNodeIndex("𐑞"));
}

TEST(UnifiedAutocompleteProvider, KeepsTheSwipeTuningForTheMainThreadAlone) {
    auto provider = UnifiedAutocompleteProvider::make(AutocompleteConfig::shavian("shavian-gb"), {}, {}, {},
                                                      std::make_shared<SilentLogger>());
    EXPECT_EQ(provider->swipeTuning(), GestureTuning{});
    // A value unlike the default, so that reading it back proves it was stored.
    GestureTuning tighter;
    tighter.stateLimit = 4096;
    provider->setSwipeTuning(tighter);
    EXPECT_EQ(provider->swipeTuning().stateLimit, 4096);
    // The death check runs its statement in a child process, so the crash ends that process and
    // the test goes on to try the setter as well.
    EXPECT_DEATH(std::thread([&] { (void)provider->swipeTuning(); }).join(), "off the main thread");
    EXPECT_DEATH(std::thread([&] { provider->setSwipeTuning({}); }).join(), "off the main thread");
}

TEST(UnifiedAutocompleteProvider, BuildsOnceForRepeatedStartsAndReloadsOfTheSameName) {
    std::atomic<int> builds = 0;
    Gate release;
    // The build is held at the gate, so the repeated calls below arrive before any trie has
    // landed, which is when a second build could slip in.
    const auto builder = [&](const TrieSelection&) {
        ++builds;
        release.wait();
        return smallTrie({{"𐑞", 100}});
    };
    auto provider = UnifiedAutocompleteProvider::make(AutocompleteConfig::shavian("shavian-gb"), {}, {}, {},
                                                      std::make_shared<SilentLogger>(), builder, noNextWordTable);
    // Nothing is suggested before the trie lands.
    EXPECT_TRUE(provider->autocompleteSuggestions("𐑞", KeyboardType::defaultType).empty());
    // Three calls for the same name must lead to one build. The builder refers to local variables,
    // so the wait below must come before they go out of scope.
    provider->initialize();
    provider->initialize();
    provider->reloadDictionary("shavian-gb");
    release.open();
    waitForTheLoadQueue();
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(provider->loadedTrie("shavian-gb"));

    // Back and forth before any build runs: the first work item finds its name selected again, builds it,
    // and the later ones find a trie in place.
    std::atomic<int> rebuilds = 0;
    Gate hold;
    SerialQueue& queue = UnifiedAutocompleteProvider::loadQueue();
    // Blocks the shared queue before the second provider exists, so its three work items pile up
    // behind this one. By the time the first runs, shavian-gb is selected again.
    queue.async([&] { hold.wait(); });
    auto flipping = UnifiedAutocompleteProvider::make(
        AutocompleteConfig::shavian("shavian-gb"), {}, {}, {}, std::make_shared<SilentLogger>(),
        [&](const TrieSelection&) {
            ++rebuilds;
            return smallTrie({{"𐑞", 100}});
        },
        noNextWordTable);
    flipping->initialize();
    flipping->reloadDictionary("shavian-us");
    flipping->reloadDictionary("shavian-gb");
    hold.open();
    waitForTheLoadQueue();
    // A count of one also shows that shavian-us was never built, though it was selected for a
    // while.
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(flipping->loadedTrie("shavian-gb"));
}

TEST(UnifiedAutocompleteProvider, ReportsWhatItCannotLoadAndGoesOnWithout) {
    auto logger = std::make_shared<RecordingLogger>();
    std::atomic<int> tableLoads = 0;
    auto provider = UnifiedAutocompleteProvider::make(
        AutocompleteConfig::latin("latin-gb"), {}, {}, {}, logger,
        [](const TrieSelection& selection) -> std::shared_ptr<const AutocompleteTrie> {
            if (selection.dialect() == Dialect::us) {
                throw Error("no such file");
            }
            return smallTrie({{"the", 100}, {"then", 50}});
        },
        [&](std::string_view dictionary, std::shared_ptr<const AutocompleteTrie> trie) -> BigramTable {
            ++tableLoads;
            return noNextWordTable(dictionary, std::move(trie));
        });
    provider->setBigramReweightEnabled([] { return true; });
    // The two names fail at different points: latin-xx has no dictionary resource and never
    // reaches the builder, while latin-us is known and its builder throws.
    provider->reloadDictionary("latin-xx");
    provider->reloadDictionary("latin-us");
    waitForTheLoadQueue();
    EXPECT_FALSE(provider->loadedTrie("latin-us"));
    // Without a trie even the typed word is not offered back.
    EXPECT_TRUE(provider->autocompleteSuggestions("the", KeyboardType::defaultType).empty());

    // A failed load does not wedge the provider: choosing a dictionary that can be built brings
    // suggestions back.
    provider->reloadDictionary("latin-gb");
    waitForTheLoadQueue();
    // Each round waits for the queue, which gives a repeated table load the chance to run and be
    // counted. The plus in the expected line comes from "then", which goes on from "the".
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(describe(provider->autocompleteSuggestions("the", KeyboardType::defaultType)).front(), "the * +");
        waitForTheLoadQueue();
    }
    EXPECT_EQ(tableLoads, 1);  // an unavailable table is not tried again
    // Failed dictionaries are logged as errors, in the order they were chosen. A missing table is
    // only information, as suggestions work without it, and is logged once.
    EXPECT_EQ(logger->errors(), (std::vector<std::string>{
                                    "No autocomplete dictionary named \"latin-xx\": No dictionary resource latin-xx",
                                    "Failed to build the Latin (us) autocomplete Trie: no such file",
                                }));
    EXPECT_EQ(std::count(logger->lines.begin(), logger->lines.end(),
                         "info: No bigram table for latin-gb (context lift inactive): no next-word table for latin-gb"),
              1);
}

TEST(UnifiedAutocompleteProvider, QueuedWorkDoesNotKeepAReleasedProviderAlive) {
    // Holds the queue so that the build is still waiting when the provider is released.
    Gate hold;
    UnifiedAutocompleteProvider::loadQueue().async([&] { hold.wait(); });
    std::atomic<int> builds = 0;
    auto logger = std::make_shared<RecordingLogger>();
    auto provider = UnifiedAutocompleteProvider::make(
        AutocompleteConfig::shavian("shavian-gb"), {}, {}, {}, logger,
        [&](const TrieSelection&) {
            ++builds;
            return smallTrie({{"𐑞", 100}});
        },
        noNextWordTable);
    provider->initialize();
    // Drops the test's reference. If the queued build owned the provider, it would live on and the
    // builder would run.
    provider.reset();
    hold.open();
    waitForTheLoadQueue();
    EXPECT_EQ(builds, 0);
    // The provider is gone before the gate opens, so its last line is the one from its
    // destruction, and the waiting work item adds nothing after it.
    EXPECT_EQ(logger->lines, (std::vector<std::string>{
                                 "debug: UnifiedAutocompleteProvider created (shavian-gb)",
                                 "debug: Starting async Trie initialization for Shavian (gb)",
                                 "debug: UnifiedAutocompleteProvider deallocated (shavian-gb)",
                             }));
}

}  // namespace
}  // namespace velk
