/*
 * Checks how a word is resolved to dictionary entries. The word is normalised for its direction
 * and looked up in the index, whose references become keys into the model file, where the entries
 * are decoded. Only when the index has no such word is the autocomplete trie requested, to find
 * the stem of a composed word. The fixture builds index, model and offsets in memory and records
 * the log, so the tests can also see which failures are reported and which are silent.
 */
#include "Core/Dictionary/DictionaryEntryResolver.hpp"

#include "Platform/Foundation/Json.hpp"
#include "fixtures/dictionary/DictionaryFileBytes.hpp"
#include "fixtures/trie/TrieFileBytes.hpp"
#include "support/RecordingLogger.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::bytesOf;
using testing::IndexFileBytes;
using testing::ModelFileBytes;
using Direction = DictionaryDirection;

// The headword goes into the JSON unescaped, so it must not contain a quote or a backslash.
std::string entryJSON(const std::string& headword) {
    return R"({"headword": ")" + headword + R"(", "forms": [], "senses": [{"pos": "noun", "definitions": []}]})";
}

struct Fixture {
    // Must stay declared before resolver: members are initialised in declaration order, and the
    // constructor hands this logger to the resolver.
    std::shared_ptr<testing::RecordingLogger> logger = std::make_shared<testing::RecordingLogger>();
    DictionaryEntryResolver resolver;

    // The direction here only sets the prefix of the index's entry keys; each lookup passes its
    // own. The offset table also receives the model's bytes, so both must come from the same
    // ModelFileBytes.
    Fixture(const IndexFileBytes& index, const ModelFileBytes& model, Direction direction = Direction::englishToShavian)
        : resolver{DictionaryIndexTable(SharedBytes::copying(bytesOf(index.bytes())), "index.bin",
                                        std::string(direction.entryKeyPrefix())),
                   FlatJSONObjectFile(SharedBytes::copying(bytesOf(model.model())),
                                      ModelOffsetTable(SharedBytes::copying(bytesOf(model.offsets())), "offsets.bin",
                                                       bytesOf(model.model()))),
                   logger} {}

    std::vector<std::string> headwords(const std::string& word, Direction direction,
                                       const DictionaryEntryResolver::ComposingTrie& trie = {}) const {
        std::vector<std::string> found;
        for (const DictionaryEntry& entry : resolver.entries(word, direction, trie)) {
            found.push_back(entry.headword);
        }
        return found;
    }
};

// "Walk" (more frequent) and "walk" both take the grafted ending "ing", so "walking" and "Walking" are
// composed words whose stem has the exact matches "Walk" then "walk".
std::shared_ptr<const AutocompleteTrie> composingTrie() {
    testing::TrieFileBytes file;
    const std::uint32_t upper = file.addWord({"W", "a", "l", "k"}, 1, {{0, 100}});
    const std::uint32_t lower = file.addWord({"w", "a", "l", "k"}, 1, {{0, 50}});
    const std::uint32_t graftRoot = file.add(upper, "i", 0, {{0, 3000}});
    // The graft root was added under "Walk"; this second edge lets "walk" share the same "ing"
    // subtree.
    file.nodes[lower].children.push_back({graftRoot, 0, {{0, 3000}}});
    file.add(file.add(graftRoot, "n"), "g", 1);
    file.graftRoots.push_back({graftRoot, 1});
    auto trie = std::make_shared<AutocompleteTrie>(nullptr);
    trie->read(file.bytes(), Dialect::gb, "latin");
    return trie;
}

TEST(DictionaryEntryResolver, LooksUpTheNormalisedWordInTheIndex) {
    const Fixture fixture({{{"Dog", {{"Dog", 1}}, ""}, {"dog's", {{"dog", 1}, {"dog", 2}}, "dog"}}},
                          {{{"latn_Dog_1", entryJSON("Dog")},
                            {"latn_dog_1", entryJSON("dog")},
                            {"latn_dog_2", entryJSON("dog (verb)")}}});
    int trieCalls = 0;
    const auto countingTrie = [&]() -> std::shared_ptr<const AutocompleteTrie> {
        ++trieCalls;
        return nullptr;
    };
    // "Dog’s" becomes "dog's", whose two references lead to latn_dog_1 and latn_dog_2, returned in
    // that order. An index hit must not request the trie, so the count stays 0.
    EXPECT_EQ(fixture.headwords("Dog\u2019s", Direction::englishToShavian, countingTrie),
              (std::vector<std::string>{"dog", "dog (verb)"}));
    EXPECT_EQ(trieCalls, 0);
    // Shavian text keeps its letters as typed: here the index's "Dog" is found only by its own case.
    EXPECT_EQ(fixture.headwords("Dog", Direction::shavianToEnglish, countingTrie), std::vector<std::string>{"Dog"});
    // The apostrophe is normalised but the capitals stay, so "DOG'S" misses the index and the trie
    // is requested once. A null trie gives an empty result and no log line.
    EXPECT_EQ(fixture.headwords("DOG\u02BCS", Direction::shavianToEnglish, countingTrie), std::vector<std::string>{});
    EXPECT_EQ(trieCalls, 1);
    EXPECT_TRUE(fixture.logger->lines.empty());
}

TEST(DictionaryEntryResolver, SkipsAKeyTheModelLacksWithAWarning) {
    // The model lacks latn_read_2, the second of three references. The entries on either side of
    // it must still come back, and the warning quotes the normalised key "reads", not the typed
    // "Reads".
    const Fixture fixture({{{"reads", {{"read", 1}, {"read", 2}, {"read", 3}}, "read"}}},
                          {{{"latn_read_1", entryJSON("read")}, {"latn_read_3", entryJSON("read (noun)")}}});
    EXPECT_EQ(fixture.headwords("Reads", Direction::englishToShavian),
              (std::vector<std::string>{"read", "read (noun)"}));
    EXPECT_EQ(fixture.logger->lines,
              std::vector<std::string>{"warning: Index key 'reads' references missing model entry 'latn_read_2'"});
}

TEST(DictionaryEntryResolver, AnEntryThatDoesNotDecodeFailsTheWholeCall) {
    // The second entry exists but has no "senses". Unlike a missing entry it is not skipped: the
    // error reaches the caller, and the good first entry is not returned.
    const Fixture fixture(
        {{{"read", {{"read", 1}, {"read", 2}}, "read"}}},
        {{{"latn_read_1", entryJSON("read")}, {"latn_read_2", R"({"headword": "read", "forms": []})"}}});
    const auto error = testing::thrown<json::DecodingError>(
        [&] { (void)fixture.resolver.entries("read", Direction::englishToShavian, {}); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, json::DecodingError::Kind::keyNotFound);
}

TEST(DictionaryEntryResolver, AWordComposedFromAStemFindsTheFirstStemInTheIndex) {
    const ModelFileBytes model = {{{"velk_Walk_1", entryJSON("Walk")}, {"velk_walk_1", entryJSON("walk")}}};
    const auto trie = composingTrie();
    const auto giveTrie = [&] { return trie; };
    // Only the direction whose normalisation keeps letter case tells "Walk" from "walk".
    const Fixture onlyLower({{{"walk", {{"walk", 1}}, ""}}}, model, Direction::shavianToEnglish);
    const Fixture both({{{"Walk", {{"Walk", 1}}, ""}, {"walk", {{"walk", 1}}, ""}}}, model,
                       Direction::shavianToEnglish);
    // "Walk" is tried first and is not in this index, so the search moves on to "walk".
    EXPECT_EQ(onlyLower.headwords("walking", Direction::shavianToEnglish, giveTrie), std::vector<std::string>{"walk"});
    // With both stems indexed the more frequent "Walk" wins and ends the search, although the
    // typed word was in lower case.
    EXPECT_EQ(both.headwords("walking", Direction::shavianToEnglish, giveTrie), std::vector<std::string>{"Walk"});
    // The trie has no ending "ed", so no stem is found.
    EXPECT_EQ(both.headwords("walked", Direction::shavianToEnglish, giveTrie), std::vector<std::string>{});
    // Without a trie function a word missing from the index simply has no entries.
    EXPECT_EQ(both.headwords("walking", Direction::shavianToEnglish), std::vector<std::string>{});

    // An exception from the trie function passes through to the caller; it is neither logged nor
    // turned into an empty result.
    EXPECT_TRUE(testing::thrown<std::runtime_error>([&] {
        (void)both.resolver.entries(
            "walking", Direction::shavianToEnglish,
            []() -> std::shared_ptr<const AutocompleteTrie> { throw std::runtime_error("no trie"); });
    }));
    EXPECT_TRUE(both.logger->lines.empty());
}

}  // namespace
}  // namespace velk
