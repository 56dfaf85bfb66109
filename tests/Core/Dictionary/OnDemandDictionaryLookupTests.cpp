// The one-word lookup that opens the selected dialect's files on every request: real words of the generated
// dictionary in each direction, a dialect switched between requests, and a dialect missing a file.
#include "Core/Dictionary/OnDemandDictionaryLookup.hpp"

#include "Core/Services/DictionaryError.hpp"
#include "fixtures/dictionary/DictionaryFileBytes.hpp"
#include "support/FixedSettingsProvider.hpp"
#include "support/GeneratedData.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TemporaryDirectory.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velk {
namespace {

using Direction = DictionaryDirection;
using Dictionary = UserSettings::Dictionary;

// Keeps repeated headwords, so comparing with a list of one word also proves that there was
// exactly one entry.
std::vector<std::string> headwords(const std::vector<DictionaryEntry>& entries) {
    std::vector<std::string> words;
    for (const DictionaryEntry& entry : entries) {
        words.push_back(entry.headword);
    }
    return words;
}

// The headword is put into the JSON as it is, without escaping, so it must not contain a quote or
// a backslash.
std::string entryJSON(const std::string& headword) {
    return R"({"headword": ")" + headword + R"(", "forms": [], "senses": [{"pos": "noun", "definitions": []}]})";
}

// The English direction of a dialect, holding one headword.
void writeEnglish(const std::filesystem::path& folder, const std::string& dialect, const std::string& word) {
    const Direction direction = Direction::englishToShavian;
    // Index and model are made from the same word so that the one leads to the other: for "color"
    // the model key is "latn_color_1".
    const testing::IndexFileBytes index{{{word, {{word, 1}}, word}}};
    const testing::ModelFileBytes model{{{"latn_" + word + "_1", entryJSON(word)}}};
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // before a lookup opens it. Binary mode keeps the bytes unchanged on every platform, which the
    // offsets depend on.
    std::ofstream(folder / (direction.indexResourceName(dialect) + ".bin"), std::ios::binary) << index.bytes();
    std::ofstream(folder / (direction.modelResourceName(dialect) + ".json"), std::ios::binary) << model.model();
    std::ofstream(folder / (direction.modelOffsetsResourceName(dialect) + ".bin"), std::ios::binary) << model.offsets();
}

// Holds what a lookup is given and records what it asks for. The tests keep the settings and the
// logger through shared pointers, so they can change the dialect or read the log while the lookup
// exists.
struct Requests {
    std::shared_ptr<testing::FixedSettingsProvider> settings = std::make_shared<testing::FixedSettingsProvider>();
    std::shared_ptr<testing::RecordingLogger> logger = std::make_shared<testing::RecordingLogger>();
    std::vector<std::pair<Direction, Dictionary>> trieRequests;

    OnDemandDictionaryLookup::ComposingTrie composingTrie() {
        // The function captures this, so the Requests object must stay in place and outlive the
        // lookup that holds the function. Each test declares it first, and so it is destroyed
        // last.
        return [this](Direction direction, Dictionary dictionary) -> std::shared_ptr<const AutocompleteTrie> {
            trieRequests.emplace_back(direction, dictionary);
            // Without a trie nothing can be composed, so a word that is no headword ends as an
            // empty result, and the recorded request shows that the lookup got that far.
            return nullptr;
        };
    }
};

TEST(OnDemandDictionaryLookup, FindsRealWordsOfTheGeneratedDictionaryInEachDirection) {
    VELK_REQUIRE_GENERATED_DATA(
        BundleResourceLoader().url(Direction(Direction::shavianToEnglish).indexResourceName("gb"), "bin"),
        "the dictionary files");
    const std::string read = "\U0001046E\U00010470\U0001045B";
    const std::string colour = "\U00010452\U00010473\U00010464\U0001047C";
    Requests requests;
    const OnDemandDictionaryLookup lookup(requests.logger, requests.settings, requests.composingTrie());
    for (const Dictionary dictionary : UserSettings::allDictionaries) {
        SCOPED_TRACE(rawValue(dictionary));
        // The lookup is built once before the loop; only the setting it shares with the test
        // changes.
        requests.settings->dictionary = dictionary;
        const std::vector<DictionaryEntry> english = lookup.entries("Read", Direction::englishToShavian);
        ASSERT_FALSE(english.empty());
        EXPECT_EQ(english.front().headword, "read");
        EXPECT_TRUE(std::ranges::any_of(english.front().forms, [&](const Form& form) { return form.shavian == read; }));
        // The Shavian word leads to the English of the selected dialect.
        const std::vector<std::string> spelled = headwords(lookup.entries(colour, Direction::shavianToEnglish));
        // A set, because a word may have several entries with the same headword; what matters is
        // that no other spelling is among them.
        EXPECT_EQ(std::set<std::string>(spelled.begin(), spelled.end()),
                  std::set<std::string>{dictionary == Dictionary::shavianBritish ? "colour" : "color"});
    }
    // A word that no headword is and no trie composes has no entries; the host's trie is asked once.
    EXPECT_TRUE(lookup.entries("qzxv", Direction::englishToShavian).empty());
    // The loop left the American dictionary selected, its last one, so the request names that. As
    // the list holds this single request, none of the words found in the loop asked for a trie.
    EXPECT_EQ(
        requests.trieRequests,
        (std::vector<std::pair<Direction, Dictionary>>{{Direction::englishToShavian, Dictionary::shavianAmerican}}));
    EXPECT_TRUE(requests.logger->lines.empty());
}

// Uses two small dialects with one word each, so a lookup that held on to the files of an earlier
// request would return the wrong word or none.
TEST(OnDemandDictionaryLookup, EachRequestReadsTheDialectSelectedThen) {
    const testing::TemporaryDirectory folder;
    writeEnglish(folder.path(), "gb", "colour");
    writeEnglish(folder.path(), "us", "color");
    Requests requests;
    // The loader is given only the temporary folder, so the entries can come only from the two
    // dialects written above.
    const OnDemandDictionaryLookup lookup(requests.logger, requests.settings, requests.composingTrie(),
                                          BundleResourceLoader({Bundle(folder.path())}));
    // No dialect has been selected yet, and the provider's initial setting leads to the gb files.
    EXPECT_EQ(headwords(lookup.entries("Colour", Direction::englishToShavian)), std::vector<std::string>{"colour"});
    EXPECT_TRUE(lookup.entries("color", Direction::englishToShavian).empty());
    // The same lookup goes on; the next request must open the us files and no longer know
    // "colour".
    requests.settings->dictionary = Dictionary::shavianAmerican;
    EXPECT_EQ(headwords(lookup.entries("Color", Direction::englishToShavian)), std::vector<std::string>{"color"});
    EXPECT_TRUE(lookup.entries("colour", Direction::englishToShavian).empty());
    // Of the four requests two found their headword. The two misses each asked for a trie, with
    // the dialect selected at that moment.
    EXPECT_EQ(requests.trieRequests, (std::vector<std::pair<Direction, Dictionary>>{
                                         {Direction::englishToShavian, Dictionary::shavianBritish},
                                         {Direction::englishToShavian, Dictionary::shavianAmerican}}));
}

TEST(OnDemandDictionaryLookup, AMissingFileOfTheSelectedDialectIsNamed) {
    const testing::TemporaryDirectory folder;
    writeEnglish(folder.path(), "us", "color");
    Requests requests;
    requests.settings->dictionary = Dictionary::shavianAmerican;
    const OnDemandDictionaryLookup lookup(requests.logger, requests.settings, requests.composingTrie(),
                                          BundleResourceLoader({Bundle(folder.path())}));
    const std::string offsets = Direction(Direction::englishToShavian).modelOffsetsResourceName("us") + ".bin";
    // The index and the model of this direction stay, so the offsets file is the only one the
    // first case can name.
    std::filesystem::remove(folder.path() / offsets);
    struct Case {
        Direction direction;
        std::string missing;
    };
    // In the second case no file of the direction was written, and the error names the index, so
    // that is the first one reported.
    const std::vector<Case> cases = {
        {Direction::englishToShavian, "dictionary-en-velk-us-offsets.bin"},
        {Direction::shavianToEnglish, "dictionary-velk-en-us-index.bin"},
    };
    for (const Case& test : cases) {
        const auto error = testing::thrown<DictionaryError>([&] { (void)lookup.entries("color", test.direction); });
        ASSERT_TRUE(error);
        // The name in the error includes the extension but not the folder.
        EXPECT_EQ(*error, DictionaryError::resourceNotFound(test.missing));
    }
    EXPECT_TRUE(requests.logger->lines.empty());
    // The exception comes before any trie is requested, so an absent file is not mistaken for an
    // unknown word.
    EXPECT_TRUE(requests.trieRequests.empty());
}

}  // namespace
}  // namespace velk
