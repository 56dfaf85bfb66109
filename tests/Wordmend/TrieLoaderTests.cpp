/*
 * Checks that a trie file read for one dialect gives the right words, frequencies and completions,
 * or is refused with an exact reason. Tests describe a file as a TrieFileBytes, change a node,
 * count or link, and pass the bytes to load or, for refusals, to outcome. Reading prunes words and
 * completions of other dialects, yet tags and indices are checked in their records too. The order
 * of the checks is itself tested, since a file with two faults must report the one that comes
 * first.
 */
#include "Wordmend/TrieLoader.hpp"

#include "Wordmend/AutocompleteError.hpp"
#include "Wordmend/AutocompleteTrie.hpp"
#include "fixtures/trie/TrieFileBytes.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::TrieFileBytes;
using Price = TrieFileBytes::Price;

// A mask is one bit shifted by the dialect's price tag: tag 0 is universal and gives 1, tag 1 is
// gb and gives 2, tag 2 is us and gives 4. Masks mark words and completions, while a Price carries
// the bare tag.
constexpr std::uint8_t universalMask = 1;
constexpr std::uint8_t gbMask = 2;
constexpr std::uint8_t usMask = 4;

// Errors from read pass through to the caller. The script does not affect these words; it shows up
// as the file name in some of the refusals.
std::unique_ptr<AutocompleteTrie> load(const std::vector<std::byte>& bytes, Dialect dialect,
                                       std::string_view script = "shavian") {
    auto trie = std::make_unique<AutocompleteTrie>(nullptr);
    trie->read(bytes, dialect, script);
    return trie;
}

// The reason a file is refused with, or "loads" when it is not.
std::string outcome(const std::vector<std::byte>& bytes, Dialect dialect = Dialect::gb,
                    std::string_view script = "shavian") {
    try {
        (void)load(bytes, dialect, script);
        return "loads";
    } catch (const AutocompleteError& error) {
        // Only AutocompleteError is caught, so an exception of another type would fail the test
        // instead of being taken for a refusal.
        EXPECT_EQ(error.kind(), AutocompleteError::Kind::malformedTrie);
        EXPECT_EQ(error.reason(), error.what());
        return error.reason();
    }
}

std::vector<std::byte> minimalFile() { return TrieFileBytes{}.bytes(); }

// A root with one child, spelled by the given UTF-8 bytes.
std::vector<std::byte> fileSpelling(std::string spelling) {
    // The spelling is written as given, even when it is empty or not valid UTF-8, so that the
    // loader has to find the fault.
    TrieFileBytes file;
    file.add(0, std::move(spelling));
    return file.bytes();
}

TEST(TrieLoader, SmallestFileHoldsNoWords) {
    const std::vector<std::byte> bytes = minimalFile();
    // 12 bytes come before the nodes and 16 belong to the bare root. The offsets in the refusals
    // below count from this layout, so a change to the format moves them.
    ASSERT_EQ(bytes.size(), 28U);
    const auto trie = load(bytes, Dialect::gb);
    EXPECT_TRUE(trie->isBuilt());
    EXPECT_EQ(trie->nodeCount(), 1U);
    EXPECT_EQ(trie->cachedTotalWordFrequency(), 0U);
    EXPECT_TRUE(trie->children(AutocompleteTrie::rootIndex).empty());
}

TEST(TrieLoader, FileWithoutNodesHoldsNoWords) {
    TrieFileBytes file;
    file.nodes.clear();
    const std::vector<std::byte> bytes = file.bytes();
    ASSERT_EQ(bytes.size(), 12U);
    const auto trie = load(bytes, Dialect::us);
    // A file with no nodes still counts as built, although there is not even a root to read. The
    // look-ups that follow must each check for that before they touch node 0.
    EXPECT_TRUE(trie->isBuilt());
    EXPECT_EQ(trie->cachedTotalWordFrequency(), 0U);
    EXPECT_EQ(trie->suggestions("a"), AutocompleteTrie::Suggestions{});
    // The empty prefix stands for the root itself, so this call is the one most likely to read a
    // node that is not there.
    EXPECT_TRUE(trie->suggestions("").completions.empty());
    EXPECT_FALSE(trie->wordNodeIndex("a"));
    EXPECT_TRUE(trie->exactMatchEntries("a").empty());
    int words = 0;
    trie->forEachWord([&words](std::string_view, double) { ++words; });
    EXPECT_EQ(words, 0);
}

// One faulty file and the message expected for it. The bytes come from a function so that each
// case can build its file step by step, and since script comes before dialect, a case that sets
// the dialect has to name the script as well.
struct Refusal {
    std::string name;
    std::function<std::vector<std::byte>()> bytes;
    std::string reason;
    std::string script = "shavian";
    Dialect dialect = Dialect::gb;
};

TEST(TrieLoader, RefusesEachFaultWithItsReason) {
    const std::vector<Refusal> refusals = {
        {"empty file", [] { return std::vector<std::byte>{}; },
         "Trie .bin truncated/format mismatch: need 4 bytes at offset 0, have 0"},
        {"a byte removed",
         [] {
             std::vector<std::byte> bytes = minimalFile();
             // The last field is a four-byte count at offset 24, and only three of its bytes are
             // left.
             bytes.pop_back();
             return bytes;
         },
         "Trie .bin truncated/format mismatch: need 4 bytes at offset 24, have 27"},
        {"a byte appended",
         [] {
             std::vector<std::byte> bytes = minimalFile();
             // Reading must end exactly at the last byte, so a file that parses in full is still
             // refused when something follows.
             bytes.push_back(std::byte{0});
             return bytes;
         },
         "Trie .bin format mismatch: consumed 28 of 29 bytes after 1 nodes"},
        {"wrong magic",
         [] {
             TrieFileBytes file;
             // The message takes the file name from the script, which is why this case asks for
             // "latin".
             file.magic = "VLKX";
             return file.bytes();
         },
         "latin-trie.bin is not a trie file — regenerate with `trie-builder`", "latin"},
        {"unknown graft-root kind",
         [] {
             TrieFileBytes file;
             // The second number is the kind. 0 and 1 are accepted elsewhere in these tests, so 2
             // is the first value beyond them.
             file.graftRoots.push_back({0, 2});
             return file.bytes();
         },
         "shavian-trie.bin root 0 has unknown kind 2 — regenerate with `trie-builder`"},
        {"graft root beyond the nodes",
         [] {
             TrieFileBytes file;
             file.graftRoots.push_back({9, 1});
             return file.bytes();
         },
         "Trie .bin lists a graft root 9 beyond its 1 nodes"},
        {"spelling without a code", [] { return fileSpelling("\u00D7"); },
         "Trie .bin spells U+D7 before offset 40, which TrieAlphabet has no code for"},
        {"spelling of two scalars", [] { return fileSpelling("e\u0301"); },
         "Trie .bin holds a node spelling other than one UTF-8 code point before offset 40"},
        {"spelling that is not UTF-8", [] { return fileSpelling("\xC3"); },
         "Trie .bin holds a node spelling other than one UTF-8 code point before offset 40"},
        {"root that spells an edge",
         [] {
             TrieFileBytes file;
             // Node 0 is the root and must spell nothing; the case after this one covers the
             // reverse, a later node without a spelling.
             file.nodes[0].spelling = "a";
             return file.bytes();
         },
         "Trie .bin node 0 spells an edge, but only the root spells nothing"},
        {"node that spells nothing", [] { return fileSpelling(""); },
         "Trie .bin node 1 spells nothing, but only the root spells nothing"},
        {"65536 children",
         [] {
             TrieFileBytes file;
             // Only the written count changes and no children follow, so the refusal has to come
             // from the count, one above the 65535 a node can hold.
             file.nodes[0].childCountOverride = 65536;
             return file.bytes();
         },
         "Trie .bin node 0 has 65536 children, more than a node can hold"},
        {"unknown dialect tag",
         [] {
             TrieFileBytes file;
             file.add(0, "a", universalMask, {Price{3, 10}});
             return file.bytes();
         },
         "Trie .bin references unknown dialect tag 3"},
        {"unknown dialect tag of another dialect's word",
         [] {
             TrieFileBytes file;
             // The word belongs to us and the file is read for gb, but its prices are still
             // checked: the valid tag 2 passes and 7 is refused.
             file.add(0, "a", usMask, {Price{2, 10}, Price{7, 10}});
             return file.bytes();
         },
         "Trie .bin references unknown dialect tag 7"},
        {"child beyond the nodes",
         [] {
             TrieFileBytes file;
             file.add(0, "a");
             // Points the root's only child entry at node 5, while the file has nodes 0 and 1.
             file.nodes[0].children[0].child = 5;
             return file.bytes();
         },
         "Trie .bin node 0 has a child 5 beyond its 2 nodes"},
        {"graft root mounted with no price",
         [] {
             TrieFileBytes file;
             file.add(0, "a");
             // Node 1 becomes a graft root, but the arrival from node 0 lists no price at all. A
             // price for another dialect only would load, as
             // WordsUnderGraftRootsNeedNoPriceAndCarryNoFrequency shows.
             file.graftRoots.push_back({1, 1});
             return file.bytes();
         },
         "Trie .bin mounts node 1 from 0 with no price — regenerate with `trie-builder`"},
        {"256 completions kept",
         [] {
             TrieFileBytes file;
             file.add(0, "a", universalMask, {Price{0, 5}});
             // All 256 entries name the same node, so the limit is on entries kept and not on
             // distinct words.
             file.nodes[0].completions.assign(256, {1, universalMask});
             return file.bytes();
         },
         "Trie .bin bakes 256 completions on one node, more than a node can hold"},
        {"completion beyond the nodes",
         [] {
             TrieFileBytes file;
             // The completion is marked for us and would be dropped for gb, yet its index is
             // checked first.
             file.nodes[0].completions.push_back({9, usMask});
             return file.bytes();
         },
         "Trie .bin node 0 bakes a completion 9 beyond its 1 nodes"},
        {"word of the dialect without its price",
         [] {
             TrieFileBytes file;
             // The mask says gb but the only price has tag 2, so the word has neither a gb price
             // nor a universal one to fall back on.
             file.add(0, "a", gbMask, {Price{2, 10}});
             return file.bytes();
         },
         "Trie .bin marks a gb word with no gb frequency at node 1"},
        {"us word priced for gb only",
         [] {
             TrieFileBytes file;
             file.add(0, "a", usMask, {Price{1, 10}});
             return file.bytes();
         },
         "Trie .bin marks a us word with no us frequency at node 1", "shavian", Dialect::us},
        {"universal word priced for us only",
         [] {
             TrieFileBytes file;
             file.add(0, "a", universalMask, {Price{0, 4}});
             // Reading as universal accepts only tag 0. Node 1 has such a price and passes, so the
             // message names node 2.
             file.add(0, "b", universalMask, {Price{2, 4}});
             return file.bytes();
         },
         "Trie .bin marks a universal word with no universal frequency at node 2", "latin", Dialect::universal},
        {"parent beyond the nodes",
         [] {
             TrieFileBytes file;
             file.add(0, "a");
             file.nodes[1].parent = 7;
             return file.bytes();
         },
         "Trie .bin node 1 has a parent 7 beyond its 2 nodes"},
        {"parent links in a loop",
         [] {
             TrieFileBytes file;
             const std::uint32_t first = file.add(0, "a");
             const std::uint32_t second = file.add(first, "b");
             // Each node is now the other's parent. Spelling a word follows parents up to the
             // root, so such a loop would never end.
             file.nodes[first].parent = second;
             return file.bytes();
         },
         "Trie .bin node 1 has parent links that never reach the root"},
        {"node that is its own parent",
         [] {
             TrieFileBytes file;
             file.add(0, "a");
             file.nodes[1].parent = 1;
             return file.bytes();
         },
         "Trie .bin node 1 has parent links that never reach the root"},
        {"child list that leads back",
         [] {
             TrieFileBytes file;
             const std::uint32_t first = file.add(0, "a");
             const std::uint32_t second = file.add(first, "b");
             // The parent links are sound here and only the child list is wrong: 1 leads to 2 and
             // 2 back to 1. Walking down from the root would go round forever.
             file.nodes[second].children.push_back({first, 0, {}});
             return file.bytes();
         },
         "Trie .bin node 2 has a child 1 that leads back to it"},
        {"node count the file cannot hold",
         [] {
             TrieFileBytes file;
             // The count claims far more nodes than there are bytes. The loader has to fail when
             // it reaches for a second node at offset 28, and must not trust the count beforehand.
             file.nodeCountOverride = 0xFFFFFFFF;
             return file.bytes();
         },
         "Trie .bin truncated/format mismatch: need 1 bytes at offset 28, have 28"},
        {"completion count the file cannot hold",
         [] {
             std::vector<std::byte> bytes = minimalFile();
             // Overwrites the root's completion count, the last four bytes. Such a count is not
             // refused by itself, because entries of other dialects do not count towards the
             // limit, so the fault shows when the first entry is read.
             for (std::size_t offset = 24; offset < 28; ++offset) {
                 bytes[offset] = std::byte{0xFF};
             }
             return bytes;
         },
         "Trie .bin truncated/format mismatch: need 4 bytes at offset 28, have 28"},
    };
    for (const Refusal& refusal : refusals) {
        EXPECT_EQ(outcome(refusal.bytes(), refusal.dialect, refusal.script), refusal.reason) << refusal.name;
    }
}

// Each file holds two faults, and the expected message names the one that must be found first.
// Moving a check in the loader can change the message even though the file is still refused.
TEST(TrieLoader, FirstFaultInFileOrderIsReported) {
    const std::vector<Refusal> refusals = {
        {"a spelling without a code before one of nothing",
         [] {
             TrieFileBytes file;
             // The second child adds an 8-byte entry to the root's record, so the spelling now
             // ends at offset 48 and not at 40 as in the files with one child.
             file.add(0, "\u00D7");
             file.add(0, "");
             return file.bytes();
         },
         "Trie .bin spells U+D7 before offset 48, which TrieAlphabet has no code for"},
        {"graft-root records in their order",
         [] {
             TrieFileBytes file;
             file.graftRoots = {{9, 1}, {0, 4}};
             return file.bytes();
         },
         "Trie .bin lists a graft root 9 beyond its 1 nodes"},
        {"an arrival's prices before its child index",
         [] {
             TrieFileBytes file;
             // Prices are read ahead of the check on the child index, so tag 5 is reported and not
             // the child 9.
             file.add(0, "a", universalMask, {Price{5, 1}});
             file.nodes[0].children[0].child = 9;
             return file.bytes();
         },
         "Trie .bin references unknown dialect tag 5"},
        {"a child count before the children it promises",
         [] {
             TrieFileBytes file;
             file.add(0, "a");
             // One child is written but 70000 are claimed, so reading on would run out of bytes.
             // The count has to be judged before that.
             file.nodes[0].childCountOverride = 70000;
             return file.bytes();
         },
         "Trie .bin node 0 has 70000 children, more than a node can hold"},
        {"leftover bytes before the parent links",
         [] {
             TrieFileBytes file;
             file.add(0, "a");
             // Parent links can be followed only once the nodes are all read, so the spare byte at
             // the end is reported before this loop.
             file.nodes[1].parent = 1;
             std::vector<std::byte> bytes = file.bytes();
             bytes.push_back(std::byte{0});
             return bytes;
         },
         "Trie .bin format mismatch: consumed 52 of 53 bytes after 2 nodes"},
        {"parent links before words without a frequency",
         [] {
             TrieFileBytes file;
             // The gb word has no price, which is a fault too, but frequencies are settled after
             // the parent links have been checked.
             file.add(0, "a", gbMask);
             file.nodes[1].parent = 1;
             return file.bytes();
         },
         "Trie .bin node 1 has parent links that never reach the root"},
    };
    for (const Refusal& refusal : refusals) {
        EXPECT_EQ(outcome(refusal.bytes(), refusal.dialect, refusal.script), refusal.reason) << refusal.name;
    }
}

TEST(TrieLoader, NodeHoldsAsManyChildrenAsItsCountAllows) {
    TrieFileBytes file;
    // The highest count that is accepted, one below the refused 65536. The children all spell "a",
    // so the loader does not object to siblings that share a spelling.
    for (int child = 0; child < 65535; ++child) {
        file.add(0, "a");
    }
    const auto trie = load(file.bytes(), Dialect::gb);
    EXPECT_EQ(trie->children(AutocompleteTrie::rootIndex).size(), 65535U);
}

TEST(TrieLoader, KeepsUpTo255CompletionsOfTheLoadedDialect) {
    // Builds a root with some completions that each dialect keeps and others that only us keeps,
    // all naming node 1.
    const auto withCompletions = [](std::size_t kept, std::size_t others) {
        TrieFileBytes file;
        file.add(0, "a", universalMask, {Price{0, 5}});
        file.nodes[0].completions.assign(kept, {1, universalMask});
        file.nodes[0].completions.insert(file.nodes[0].completions.end(), others, {1, usMask});
        return file.bytes();
    };
    EXPECT_EQ(load(withCompletions(255, 0), Dialect::gb)->bakedCompletions(0).size(), 255U);
    // The file holds 300 entries, but the 100 for us are dropped before the limit is applied, so
    // gb keeps 200. For us all 300 stay, and the same file is refused.
    EXPECT_EQ(load(withCompletions(200, 100), Dialect::gb)->bakedCompletions(0).size(), 200U);
    EXPECT_EQ(outcome(withCompletions(200, 100), Dialect::us),
              "Trie .bin bakes 300 completions on one node, more than a node can hold");
}

TEST(TrieLoader, PrunesWordsToTheLoadedDialect) {
    TrieFileBytes file;
    const std::uint32_t gbWord = file.add(0, "a", gbMask, {Price{1, 40}});
    const auto asGB = load(file.bytes(), Dialect::gb);
    EXPECT_TRUE(asGB->node(gbWord).isWord);
    EXPECT_EQ(asGB->node(gbWord).frequency, 40U);
    for (const Dialect other : {Dialect::us, Dialect::universal}) {
        const auto trie = load(file.bytes(), other);
        // Pruning clears the word mark and the frequency but leaves the node among its parent's
        // children, so node indices stay as they are in the file.
        EXPECT_FALSE(trie->node(gbWord).isWord);
        EXPECT_EQ(trie->node(gbWord).frequency, 0U);
        EXPECT_EQ(std::vector<std::uint32_t>(trie->children(0).begin(), trie->children(0).end()),
                  std::vector<std::uint32_t>{gbWord});
    }
}

TEST(TrieLoader, OwnDialectPriceWinsOverUniversalWhateverTheOrder) {
    // The same two prices are written in both orders. us has its own price of 7 and takes it,
    // while gb has none and falls back on the universal 9.
    for (const std::vector<Price>& prices : {std::vector<Price>{{2, 7}, {0, 9}}, std::vector<Price>{{0, 9}, {2, 7}}}) {
        TrieFileBytes file;
        const std::uint32_t word = file.add(0, "a", universalMask, prices);
        EXPECT_EQ(load(file.bytes(), Dialect::us)->node(word).frequency, 7U);
        EXPECT_EQ(load(file.bytes(), Dialect::gb)->node(word).frequency, 9U);
        EXPECT_EQ(load(file.bytes(), Dialect::universal)->node(word).frequency, 9U);
    }
}

// An arrival's value for a dialect: its first own price, else its first universal price, else none.
TEST(TrieLoader, ResolvesEachWordsFrequencyForTheLoadedDialect) {
    struct Case {
        std::vector<Price> prices;
        Dialect dialect;
        std::uint32_t frequency;
    };
    // When a tag is repeated the first price counts: 3 and not 4 for gb. The last row holds the
    // largest value 32 bits allow, which must come through unchanged.
    const std::vector<Case> cases = {
        {{{1, 3}, {1, 4}}, Dialect::gb, 3},
        {{{0, 5}, {0, 6}, {2, 8}}, Dialect::gb, 5},
        {{{0, 5}, {0, 6}, {2, 8}}, Dialect::us, 8},
        {{{2, 8}, {0, 5}}, Dialect::universal, 5},
        {{{0, 4294967295U}}, Dialect::us, 4294967295U},
    };
    for (const Case& test : cases) {
        TrieFileBytes file;
        const std::uint32_t word = file.add(0, "a", universalMask, test.prices);
        const auto trie = load(file.bytes(), test.dialect);
        EXPECT_TRUE(trie->node(word).isWord);
        EXPECT_EQ(trie->node(word).frequency, test.frequency) << toString(test.dialect) << " " << test.frequency;
    }
}

TEST(TrieLoader, DropsCompletionsOfOtherDialects) {
    TrieFileBytes file;
    const std::uint32_t gbWord = file.add(0, "a", gbMask, {Price{1, 1}});
    const std::uint32_t usWord = file.add(0, "b", usMask, {Price{2, 1}});
    const std::uint32_t both = file.add(0, "c", universalMask, {Price{0, 1}});
    // Each entry carries its own mask, and the loader keeps those marked for the loaded dialect or
    // for universal, in file order.
    file.nodes[0].completions = {{gbWord, gbMask}, {usWord, usMask}, {both, universalMask}};
    const auto completions = [&file](Dialect dialect) {
        const auto trie = load(file.bytes(), dialect);
        const std::span<const std::uint32_t> kept = trie->bakedCompletions(0);
        return std::vector<std::uint32_t>(kept.begin(), kept.end());
    };
    EXPECT_EQ(completions(Dialect::gb), (std::vector<std::uint32_t>{gbWord, both}));
    EXPECT_EQ(completions(Dialect::us), (std::vector<std::uint32_t>{usWord, both}));
    // A universal reading keeps only what is marked universal, and is not the sum of gb and us.
    EXPECT_EQ(completions(Dialect::universal), (std::vector<std::uint32_t>{both}));
}

TEST(TrieLoader, GraftRecordOfKindZeroIsIgnored) {
    TrieFileBytes file;
    const std::uint32_t word = file.add(0, "a", universalMask, {Price{0, 3}});
    // The word is listed as a graft root, but kind 0 does not make it one, so it keeps its price
    // as an ordinary frequency.
    file.graftRoots.push_back({word, 0});
    const auto trie = load(file.bytes(), Dialect::gb);
    EXPECT_FALSE(trie->isGraftRoot(word));
    EXPECT_EQ(trie->node(word).frequency, 3U);
}

TEST(TrieLoader, WordsUnderGraftRootsNeedNoPriceAndCarryNoFrequency) {
    TrieFileBytes file;
    const std::uint32_t stem = file.addWord({"a"}, universalMask, {Price{0, 50}});
    const std::uint32_t graftRoot = file.add(stem, "s", universalMask, {Price{1, 2303}});
    // A us word with only a gb price would be refused when read for us if it stood in the plain
    // part of the trie. Below a graft root it is accepted.
    const std::uint32_t ending = file.add(graftRoot, "x", usMask, {Price{1, 10}});
    file.graftRoots.push_back({graftRoot, 1});
    const auto trie = load(file.bytes(), Dialect::us);
    EXPECT_TRUE(trie->isGraftRoot(graftRoot));
    EXPECT_TRUE(trie->isMountedSuffixNode(graftRoot));
    EXPECT_TRUE(trie->isMountedSuffixNode(ending));
    EXPECT_FALSE(trie->isMountedSuffixNode(stem));
    EXPECT_TRUE(trie->node(ending).isWord);
    EXPECT_EQ(trie->node(ending).frequency, 0U);
    // Nodes from the graft root down carry no frequency, although both have prices in the file.
    // The price on the way into the graft root is kept as the price of the mount from stem to
    // graftRoot.
    EXPECT_EQ(trie->node(graftRoot).frequency, 0U);
    // The only price is gb's, so in us the mount does not exist.
    const AutocompleteTrie::Mount mount{stem, graftRoot};
    EXPECT_FALSE(trie->mountLogPrices()[mount]);
    // Read for gb, the same file does have the mount, with the price as it was written.
    EXPECT_EQ(load(file.bytes(), Dialect::gb)->mountLogPrices()[mount], 2303);
}

TEST(TrieLoader, RootsOwnParentIsNeverFollowed) {
    TrieFileBytes file;
    // Node 99 does not exist, and on any other node this parent would be refused. Walks up the
    // tree stop at index 0, so the root's value is kept but not used.
    file.nodes[0].parent = 99;
    const std::uint32_t word = file.add(0, "a", universalMask, {Price{0, 3}});
    const auto trie = load(file.bytes(), Dialect::gb);
    EXPECT_EQ(trie->node(AutocompleteTrie::rootIndex).parent, 99U);
    EXPECT_EQ(trie->reconstructWord(word), "a");
    EXPECT_EQ(trie->suggestions("a").completions, std::vector<std::string>{"a"});
}

TEST(TrieLoader, ChildrenListedBeforeTheirNodesLoadWhenNoLoopForms) {
    TrieFileBytes file;
    // Numbers the nodes against the direction of the tree: the root leads to node 2 and node 2 to
    // node 1. Neither parents nor children need a particular index order, so a loader that
    // expected parents first would fail here.
    file.nodes.resize(3);
    file.nodes[0].children.push_back({2, 0, {}});
    file.nodes[2] = {"b", 0, {{1, universalMask, {Price{0, 8}}}}, {}, std::nullopt};
    file.nodes[1] = {"c", 2, {}, {}, std::nullopt};
    const auto trie = load(file.bytes(), Dialect::gb);
    // Both ways agree: going down by children finds "bc" at node 1, and going up by parents from
    // node 1 spells it again.
    EXPECT_EQ(trie->wordNodeIndex("bc"), 1U);
    EXPECT_EQ(trie->reconstructWord(1), "bc");
}

}  // namespace
}  // namespace velk
