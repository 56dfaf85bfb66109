/*
 * Checks a word trie filled in one of three ways: from a list of words and frequencies, from file
 * bytes put together in memory, or from a file found through a resource lookup. Reading picks one
 * dialect, so the same bytes can answer differently as gb and as us. Small vocabularies then test
 * completions, exact words and composed words, whose shared ending hangs under several stems and
 * is priced for each stem. Some tests compare node numbers noted while writing a file with those
 * of the loaded trie, so they rely on loading to keep the numbering. The last test uses the
 * generated word data.
 */
#include "Wordmend/AutocompleteTrie.hpp"

#include "Core/Services/BundleResourceLoader.hpp"
#include "Platform/Foundation/Files.hpp"
#include "Wordmend/AutocompleteError.hpp"
#include "fixtures/trie/TrieFileBytes.hpp"
#include "support/GeneratedData.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::TrieFileBytes;
using Price = TrieFileBytes::Price;
using Strings = std::vector<std::string>;

// These are bits, and the first number of a Price is the matching bit's position: 0 for mask 1,
// every dialect, and 1 for mask 2, gb only.
constexpr std::uint8_t universalMask = 1;
constexpr std::uint8_t gbMask = 2;

// No resources are needed, because the words are handed over directly.
std::unique_ptr<AutocompleteTrie> built(const std::vector<AutocompleteTrie::Entry>& entries) {
    auto trie = std::make_unique<AutocompleteTrie>(nullptr);
    trie->build(entries);
    return trie;
}

// Reads from memory, so the trie gets no resources. The dialect given here decides which words and
// prices are kept.
std::unique_ptr<AutocompleteTrie> loaded(const TrieFileBytes& file, Dialect dialect) {
    auto trie = std::make_unique<AutocompleteTrie>(nullptr);
    trie->read(file.bytes(), dialect, "latin");
    return trie;
}

// Also checks that enumeration gives no word twice: emplace reports false for a key already in the
// map.
std::map<std::string, double> allWords(const AutocompleteTrie& trie) {
    std::map<std::string, double> words;
    trie.forEachWord([&words](std::string_view word, double logFrequency) {
        EXPECT_TRUE(words.emplace(word, logFrequency).second) << word;
    });
    return words;
}

// Folders of trie files for the resource lookups of a build.
class FolderResources final : public ResourceLoading {
public:
    explicit FolderResources(std::filesystem::path folder) : folder_(std::move(folder)) {}

    [[nodiscard]] std::optional<std::filesystem::path> url(std::string_view resource,
                                                           std::string_view extension) const override {
        std::filesystem::path location = folder_ / (std::string(resource) + "." + std::string(extension));
        // A folder of that name also counts as existing, which the test of an unreadable file
        // depends on.
        if (!std::filesystem::exists(location)) {
            return std::nullopt;
        }
        return location;
    }

private:
    std::filesystem::path folder_;
};

// walk (100) and talk (50) share the grafted ending "ing": priced 2303 under walk in every dialect and
// 1000 under talk in gb only.
struct GraftedFile {
    TrieFileBytes file;
    std::uint32_t walk = 0;
    std::uint32_t talk = 0;
    std::uint32_t graftRoot = 0;
    std::uint32_t ending = 0;

    GraftedFile() {
        walk = file.addWord({"w", "a", "l", "k"}, universalMask, {Price{0, 100}});
        talk = file.addWord({"t", "a", "l", "k"}, universalMask, {Price{0, 50}});
        // Mask 0 makes this node a step on the way and not a word, so "walki" is not valid.
        graftRoot = file.add(walk, "i", 0, {Price{0, 2303}});
        // The same node becomes a child of a second parent, with that parent's own price. No nodes
        // are copied, so a change below the graft root shows under both stems.
        file.nodes[talk].children.push_back({graftRoot, 0, {Price{1, 1000}}});
        const std::uint32_t n = file.add(graftRoot, "n");
        // It has no price of its own: what a word ending here costs depends on the stem it was
        // reached from.
        ending = file.add(n, "g", universalMask);
        file.graftRoots.push_back({graftRoot, 1});
    }
};

// Lookups on an unbuilt trie give empty answers rather than failing, so callers need not ask
// isBuilt first.
TEST(AutocompleteTrie, StartsEmptyAndUnbuilt) {
    const AutocompleteTrie trie(nullptr);
    EXPECT_FALSE(trie.isBuilt());
    EXPECT_FALSE(trie.cachedTotalWordFrequency());
    EXPECT_EQ(trie.nodeCount(), 0U);
    EXPECT_EQ(trie.suggestions(""), AutocompleteTrie::Suggestions{});
    EXPECT_EQ(trie.suggestions("a"), AutocompleteTrie::Suggestions{});
    EXPECT_FALSE(trie.wordNodeIndex("a"));
    EXPECT_TRUE(trie.exactMatchEntries("a").empty());
    EXPECT_TRUE(trie.composedEntries("a").empty());
    EXPECT_TRUE(trie.nodesReached("a", true).empty());
    EXPECT_TRUE(trie.dotPrefixSkipSeeds().empty());
    // With no nodes at all, even index 0 is out of range.
    EXPECT_FALSE(trie.isResidentWord(0));
}

// Unlike the lookups, enumeration treats a missing build as a programming error. The call runs in
// a child process, so this one survives it.
TEST(AutocompleteTrie, EnumeratingAnUnbuiltTrieStopsTheProgram) {
    const AutocompleteTrie trie(nullptr);
    EXPECT_DEATH(trie.forEachWord([](std::string_view, double) {}), "not built");
}

TEST(AutocompleteTrie, CompletesPrefixesWordFirstThenByFrequency) {
    const auto trie = built({{"car", 10},
                             {"cart", 50},
                             {"care", 40},
                             {"cars", 5},
                             {"bill", 30},
                             {"Bill", 60},
                             {"don't", 45},
                             {"dog", 20},
                             {"billow", 2}});
    struct Case {
        std::string prefix;
        Strings completions;
        bool isValidWord;
    };
    // At most two completions come back. For "car" the word itself leads with 10, then cart with
    // 50, and care with 40 is cut. For "ca", which is no word, frequency alone decides: cart, then
    // care. "BILL" matches without regard to case, and the stored spellings return as 60 and 30. A
    // typed curly apostrophe finds the straight one in "don't" and comes back curly.
    const std::vector<Case> cases = {
        {"car", {"car", "cart"}, true},
        {"ca", {"cart", "care"}, false},
        {"bill", {"Bill", "bill"}, true},
        {"BILL", {"Bill", "bill"}, true},
        {"bil", {"Bill", "bill"}, false},
        {"do", {"don't", "dog"}, false},
        {"don\u2019", {"don\u2019t"}, false},
        {"don\u2019t", {"don\u2019t"}, true},
        {"dx", {}, false},
        {"\u00D7", {}, false},
    };
    for (const Case& test : cases) {
        const AutocompleteTrie::Suggestions suggestions = trie->suggestions(test.prefix);
        EXPECT_EQ(suggestions.completions, test.completions) << test.prefix;
        EXPECT_EQ(suggestions.isValidWord, test.isValidWord) << test.prefix;
    }
}

// The completions a file bakes for its dialects: pruned to the loaded one, both spellings of a prefix
// reached, ranked by frequency, cut to two and each word given once.
TEST(AutocompleteTrie, CompletesFromTheBakedCompletionsOfTheLoadedDialect) {
    TrieFileBytes file;
    const std::uint32_t sam = file.addWord({"s", "a", "m"}, universalMask, {Price{0, 20}});
    const std::uint32_t same = file.addWord({"s", "a", "m", "e"}, universalMask, {Price{0, 30}});
    const std::uint32_t sample = file.addWord({"s", "a", "m", "p", "l", "e"}, universalMask, {Price{0, 80}});
    const std::uint32_t capitalSam = file.addWord({"S", "a", "m"}, universalMask, {Price{0, 50}});
    const std::uint32_t samba = file.addWord({"S", "a", "m", "b", "a"}, gbMask, {Price{1, 90}});
    // Stored on the node for "sa", the parent of the final m. "Sa" is a separate branch with a
    // list of its own, so a lookup of "sa" has to merge the two.
    file.nodes[file.nodes[sam].parent].completions = {
        {sample, universalMask}, {same, universalMask}, {sam, universalMask}};
    file.nodes[file.nodes[capitalSam].parent].completions = {{samba, gbMask}, {capitalSam, universalMask}};
    // The word is in its own list as well, so "same" would appear twice if duplicates were not
    // dropped.
    file.nodes[same].completions = {{same, universalMask}};
    // Deliberately out of frequency order, 80 before 90: for the empty prefix the list comes back
    // as stored, less the words of other dialects, and is not cut to two.
    file.nodes[0].completions = {{sample, universalMask}, {samba, gbMask}, {same, universalMask}};
    const auto gb = loaded(file, Dialect::gb);
    const auto us = loaded(file, Dialect::us);
    struct Case {
        const AutocompleteTrie* trie;
        std::string prefix;
        AutocompleteTrie::Suggestions suggestions;
    };
    // For "sa" the merged gb candidates are 90, 80, 50, 30 and 20, so Samba and sample win.
    // Without Samba in us, sample with 80 and Sam with 50 remain. The nodes for "sam" and "Sam"
    // carry no list, so just the two words themselves are given.
    const std::vector<Case> cases = {
        {gb.get(), "sa", {{"Samba", "sample"}, false}},
        {us.get(), "sa", {{"sample", "Sam"}, false}},
        {gb.get(), "sam", {{"Sam", "sam"}, true}},
        {gb.get(), "same", {{"same"}, true}},
        {gb.get(), "samba", {{"Samba"}, true}},
        {us.get(), "samba", {{}, false}},
        {gb.get(), "", {{"sample", "Samba", "same"}, false}},
        {us.get(), "", {{"sample", "same"}, false}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.trie->suggestions(test.prefix), test.suggestions)
            << test.prefix << (test.trie == gb.get() ? " gb" : " us");
    }
}

// Building from entries computes the root's list by frequency, 10, 5, 1, and all three come back,
// past the limit of two for typed prefixes. An empty prefix is not a valid word.
TEST(AutocompleteTrie, EmptyPrefixGivesTheRootsBakedCompletions) {
    const auto trie = built({{"a", 5}, {"ab", 10}, {"ac", 1}});
    EXPECT_EQ(trie->suggestions(""), (AutocompleteTrie::Suggestions{{"ab", "a", "ac"}, false}));
}

// The prefixes are typed without a marker, yet reach words stored behind one. Marked and plain
// words are ranked together, 80 before 20.
TEST(AutocompleteTrie, ShavianPrefixReachesNamesAndAcronymsBehindTheirMarkers) {
    const auto trie = built({{"\u00B7\U00010464\U00010473\U0001046F", 80},  // ·𐑤𐑳𐑯
                             {"\U00010464\U00010473\U00010452", 20},        // 𐑤𐑳𐑒
                             {"\u2E30\u2060\U00010452\U00010452", 5}});     // ⸰⁠𐑒𐑒
    EXPECT_EQ(trie->suggestions("\U00010464\U00010473").completions,
              (Strings{"\u00B7\U00010464\U00010473\U0001046F", "\U00010464\U00010473\U00010452"}));
    EXPECT_EQ(trie->suggestions("\U00010452").completions, (Strings{"\u2E30\u2060\U00010452\U00010452"}));
    // These are the nodes just past a marker, where a search may begin as if at the root. The
    // second marker is two characters long, so its seed lies two steps down.
    const std::vector<AutocompleteTrie::Reached> seeds = trie->dotPrefixSkipSeeds();
    ASSERT_EQ(seeds.size(), 2U);
    EXPECT_EQ(seeds[0].spelled, "\u00B7");
    EXPECT_EQ(seeds[1].spelled, "\u2E30\u2060");
    EXPECT_EQ(trie->reconstructWord(seeds[1].index), "\u2E30\u2060");
}

// Here case counts, unlike in completion. "Pari" has a node but ends no word, so it is not found
// either.
TEST(AutocompleteTrie, ExactWordLookupKeepsTheStoredCase) {
    const auto trie = built({{"Paris", 9}, {"pa", 4}});
    EXPECT_TRUE(trie->wordNodeIndex("Paris"));
    EXPECT_FALSE(trie->wordNodeIndex("paris"));
    EXPECT_FALSE(trie->wordNodeIndex("Pari"));
    EXPECT_FALSE(trie->wordNodeIndex(""));
    EXPECT_EQ(trie->reconstructWord(*trie->wordNodeIndex("Paris")), "Paris");
    EXPECT_TRUE(trie->isResidentWord(*trie->wordNodeIndex("pa")));
    // One past the last index gives false rather than reading beyond the nodes.
    EXPECT_FALSE(trie->isResidentWord(static_cast<std::uint32_t>(trie->nodeCount())));
}

// Case and a leading marker are ignored, but the length must agree: "polis" is too short to match,
// and "polishes" runs past the stored words.
TEST(AutocompleteTrie, ExactMatchesReachEveryCaseAndMarkerByFrequency) {
    const auto trie = built({{"polish", 30}, {"Polish", 60}, {"\u00B7polish", 10}, {"polis", 3}});
    EXPECT_EQ(trie->exactMatchEntries("polish"),
              (std::vector<AutocompleteTrie::StoredWord>{{"Polish", 60}, {"polish", 30}, {"\u00B7polish", 10}}));
    EXPECT_TRUE(trie->exactMatchEntries("").empty());
    EXPECT_TRUE(trie->exactMatchEntries("polishes").empty());
}

TEST(AutocompleteTrie, ComposedWordsTakeTheirMountsPrice) {
    const GraftedFile grafted;
    const auto gb = loaded(grafted.file, Dialect::gb);
    // The 3 is the length of the ending "ing", not a price: talking gives 3 as well, though its
    // mount is priced differently.
    EXPECT_EQ(gb->composedEntries("walking"), (std::vector<AutocompleteTrie::ComposedEntry>{{"walking", 3}}));
    EXPECT_EQ(gb->composedEntries("Talking"), (std::vector<AutocompleteTrie::ComposedEntry>{{"talking", 3}}));
    EXPECT_TRUE(gb->composedEntries("walk").empty());
    // Exact matches stay among the plain words, so a composed word has to be asked for through
    // composedEntries.
    EXPECT_TRUE(gb->exactMatchEntries("walking").empty());
    EXPECT_FALSE(gb->suggestions("walki").isValidWord);

    // Two stems and two composed words. Mount prices are thousandths of a natural logarithm, so
    // 2303 reads as 2.303, while the plain word walk gives the logarithm of its frequency of 100.
    const std::map<std::string, double> words = allWords(*gb);
    EXPECT_EQ(words.size(), 4U);
    EXPECT_DOUBLE_EQ(words.at("walking"), 2.303);
    EXPECT_DOUBLE_EQ(words.at("talking"), 1.0);
    EXPECT_DOUBLE_EQ(words.at("walk"), std::log(100.0));

    // In us the mount under talk has no price: its ending is never entered there.
    const auto us = loaded(grafted.file, Dialect::us);
    EXPECT_TRUE(us->composedEntries("talking").empty());
    const std::map<std::string, double> usWords = allWords(*us);
    EXPECT_FALSE(usWords.contains("talking"));
    EXPECT_TRUE(usWords.contains("walking"));
    // The ending's node counts as 2 in the total, whatever its mounts.
    EXPECT_EQ(us->cachedTotalWordFrequency(), 152U);
}

// Log prices are signed: a mount may price its words below a log frequency of 0.
TEST(AutocompleteTrie, GraftRootThatIsAWordTakesItsMountsPriceEvenBelowZero) {
    TrieFileBytes file;
    const std::uint32_t run = file.addWord({"r", "u", "n"}, universalMask, {Price{0, 40}});
    // The file field is unsigned, so -500 is stored as 4294966796 and must be read back as a
    // signed number. The mask makes this node a word as well as a graft root.
    const std::uint32_t graftRoot = file.add(run, "s", universalMask, {Price{0, static_cast<std::uint32_t>(-500)}});
    file.graftRoots.push_back({graftRoot, 1});
    const auto trie = loaded(file, Dialect::gb);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((trie->mountLogPrices()[AutocompleteTrie::Mount{run, graftRoot}]), -500);
    const std::map<std::string, double> words = allWords(*trie);
    EXPECT_EQ(words.size(), 2U);
    EXPECT_DOUBLE_EQ(words.at("runs"), -0.5);
    EXPECT_DOUBLE_EQ(words.at("run"), std::log(40.0));
    // The ending is the single letter s, so the length given is 1.
    EXPECT_EQ(trie->composedEntries("runs"), (std::vector<AutocompleteTrie::ComposedEntry>{{"runs", 1}}));
}

TEST(AutocompleteTrie, MountPricesAreFoundByStemAndGraftRootFirstGivenFirst) {
    using Mount = AutocompleteTrie::Mount;
    // Given out of order and with one mount twice, to test both the sorting and which duplicate
    // wins.
    const AutocompleteTrie::MountLogPrices prices({{Mount{1, 2}, 7}, {Mount{0, 5}, -3}, {Mount{1, 2}, 9}});
    // The stem fills the upper 32 bits and the graft root the lower, so sorting by key sorts by
    // stem first. Mount 0, 5 is simply 5 and comes before mount 1, 2.
    const std::uint64_t stemOneGraftTwo = (std::uint64_t{1} << 32) | 2;
    EXPECT_EQ(prices.keys(), (std::vector<std::uint64_t>{5, stemOneGraftTwo, stemOneGraftTwo}));
    EXPECT_EQ(prices.logPrices(), (std::vector<std::int32_t>{-3, 7, 9}));
    // Both prices are kept, but a lookup gives 7, which was listed before 9.
    EXPECT_EQ((prices[Mount{1, 2}]), 7);
    EXPECT_EQ((prices[Mount{0, 5}]), -3);
    // Stem and graft root are not interchangeable: 1, 2 is stored, 2, 1 is not.
    EXPECT_EQ((prices[Mount{2, 1}]), std::nullopt);
    EXPECT_EQ((prices[Mount{5, 0}]), std::nullopt);
}

TEST(AutocompleteTrie, WalkingThroughMountsRecordsTheStem) {
    const GraftedFile grafted;
    const auto trie = loaded(grafted.file, Dialect::gb);
    // True lets the walk cross from a stem into a graft; with false it stops at "walk" and finds
    // nothing.
    const std::vector<AutocompleteTrie::Reached> crossing = trie->nodesReached("walki", true);
    ASSERT_EQ(crossing.size(), 1U);
    EXPECT_EQ(crossing[0].index, grafted.graftRoot);
    EXPECT_EQ(crossing[0].spelled, "walki");
    // The graft root hangs under both walk and talk, so its index alone cannot tell which word is
    // being spelled. The stem has to be carried along.
    EXPECT_EQ(crossing[0].stem, (AutocompleteTrie::Reached::Stem{grafted.walk, "walk"}));
    EXPECT_TRUE(trie->nodesReached("walki", false).empty());
    // Only the part below the graft root, "ng", is added to the text already spelled.
    EXPECT_EQ(trie->surface(grafted.ending, grafted.graftRoot, "walki"), "walking");
}

TEST(AutocompleteTrie, ChildLookupsFollowChildOrder) {
    const auto trie = built({{"ab", 1}, {"aB", 1}, {"ac", 1}});
    const std::uint32_t a = *trie->childIndex(AutocompleteTrie::rootIndex, "a");
    const std::uint32_t lower = *trie->childIndex(a, "b");
    const std::uint32_t upper = *trie->childIndex(a, "B");
    // B sorts before b by character code, though "ab" was entered first. A letter passed as
    // nullopt is skipped.
    EXPECT_EQ(trie->childIndices(a, 'B', 'b'), (std::vector<std::uint32_t>{upper, lower}));
    EXPECT_EQ(trie->childIndices(a, std::nullopt, 'b'), (std::vector<std::uint32_t>{lower}));
    EXPECT_TRUE(trie->childIndices(a, std::nullopt, std::nullopt).empty());
    EXPECT_FALSE(trie->childIndex(a, "e\u0301"));
    // Both frequencies are 1, and the tie leaves the order as given.
    EXPECT_EQ(trie->rankByFrequency({upper, lower}), (std::vector<std::uint32_t>{upper, lower}));
}

TEST(AutocompleteTrie, ApostrophesFoldAndRenderInTheTypedStyle) {
    EXPECT_EQ(AutocompleteTrie::foldingApostrophes("it\u2019s o\u02BCclock"), "it's o'clock");
    EXPECT_EQ(AutocompleteTrie::foldingApostrophes("plain's"), "plain's");
    // A straight apostrophe is no style to restore, so it gives nothing, just like text without
    // any.
    EXPECT_EQ(AutocompleteTrie::apostropheStyle("it's"), std::nullopt);
    // With two kinds in one text the later one decides, here U+2018.
    EXPECT_EQ(AutocompleteTrie::apostropheStyle("a\u201Bb\u2018c"), U'\u2018');
    EXPECT_EQ(AutocompleteTrie::renderingApostrophes("rock'n'roll", U'\u2019'), "rock\u2019n\u2019roll");
    EXPECT_EQ(AutocompleteTrie::renderingApostrophes("rock", U'\u2019'), "rock");
}

TEST(AutocompleteTrie, BuildFindsTheScriptsFileThroughItsResources) {
    const velk::testing::TemporaryDirectory folder;
    TrieFileBytes file;
    file.addWord({"a"}, universalMask, {Price{0, 7}});
    const std::vector<std::byte> bytes = file.bytes();
    files::writeAtomically(folder.path() / "latin-trie.bin",
                           std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // Just the first four bytes, so the read runs out of data straight away.
    files::writeAtomically(folder.path() / "shavian-trie.bin", "VLKT");

    AutocompleteTrie trie(std::make_unique<FolderResources>(folder.path()));
    trie.build("latin", Dialect::us);
    EXPECT_EQ(trie.exactMatchEntries("a"), (std::vector<AutocompleteTrie::StoredWord>{{"a", 7}}));

    AutocompleteTrie truncated(std::make_unique<FolderResources>(folder.path()));
    EXPECT_THROW(truncated.build("shavian", Dialect::gb), AutocompleteError);
    // A failed build must not leave a half-filled trie that claims to be ready.
    EXPECT_FALSE(truncated.isBuilt());

    AutocompleteTrie missing(std::make_unique<FolderResources>(folder.path() / "elsewhere"));
    // Caught by hand rather than with EXPECT_THROW, because the error's kind, name and text are
    // checked too.
    try {
        missing.build("shavian", Dialect::gb);
        FAIL() << "a missing file loaded";
    } catch (const AutocompleteError& error) {
        EXPECT_EQ(error.kind(), AutocompleteError::Kind::dictionaryNotFound);
        EXPECT_EQ(error.name(), "shavian-trie.bin");
        EXPECT_STREQ(error.what(), "No dictionary resource shavian-trie.bin");
    }
    EXPECT_FALSE(missing.isBuilt());

    // A file that cannot be read gives the reading error itself.
    const velk::testing::TemporaryDirectory unreadable;
    // A folder under the file's name passes the existence check in FolderResources, so the failure
    // comes from reading and not from the lookup.
    std::filesystem::create_directory(unreadable.path() / "latin-trie.bin");
    AutocompleteTrie directory(std::make_unique<FolderResources>(unreadable.path()));
    try {
        directory.build("latin", Dialect::gb);
        FAIL() << "a folder loaded as a trie";
    } catch (const files::FileError& error) {
        EXPECT_EQ(error.code, EISDIR);
    }
    EXPECT_FALSE(directory.isBuilt());
}

// The generated word data: both scripts load for their dialects and know the commonest words well.
TEST(AutocompleteTrie, GeneratedTriesHoldCommonWords) {
    const BundleResourceLoader resources;
    VELK_REQUIRE_GENERATED_DATA(resources.url("shavian-trie", "bin") && resources.url("latin-trie", "bin"),
                                "the trie files");
    struct Case {
        std::string script;
        std::vector<std::string> words;
    };
    const std::vector<Case> cases = {
        {"shavian", {"\U0001045E", "\U0001046F"}},  // 𐑞 the, 𐑯 and
        {"latin", {"the", "and"}},
    };
    for (const Case& test : cases) {
        for (const Dialect dialect : {Dialect::gb, Dialect::us}) {
            AutocompleteTrie trie(std::make_unique<BundleResourceLoader>());
            trie.build(test.script, dialect);
            // Must stop the test on failure, since the value is dereferenced next.
            ASSERT_TRUE(trie.cachedTotalWordFrequency());
            const double total = static_cast<double>(*trie.cachedTotalWordFrequency());
            for (const std::string& word : test.words) {
                const std::optional<std::uint32_t> index = trie.wordNodeIndex(word);
                ASSERT_TRUE(index) << test.script << " " << word;
                // Each of these words must make up more than 1% of the total.
                EXPECT_GT(trie.node(*index).frequency / total, 0.01) << test.script << " " << word;
            }
            // Each case lists its commonest word first, and the root's completions must lead with
            // it.
            EXPECT_EQ(trie.suggestions("").completions.front(), test.words.front()) << test.script;
        }
    }
}

}  // namespace
}  // namespace velk
