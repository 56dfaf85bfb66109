// The dictionary files and next-word tables the build generates: real words of each direction and dialect
// find sensible entries, and common word pairs have a next-word probability.
#include "Core/Dictionary/DictionaryDigests.hpp"
#include "Core/Dictionary/DictionaryDirection.hpp"
#include "Core/Dictionary/DictionaryEntryResolver.hpp"
#include "Core/Services/BundleResourceLoader.hpp"
#include "Core/Services/DictionaryError.hpp"
#include "Core/Suggestions/BigramTable.hpp"
#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/MD5.hpp"
#include "support/GeneratedData.hpp"
#include "support/RecordingLogger.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace velk {
namespace {

using Direction = DictionaryDirection;

// Builds a resolver from the three files of one direction and dialect. The result is empty if a
// single one is absent, which lets the caller assert on it instead of opening a path that does not
// exist.
std::optional<DictionaryEntryResolver> resolverOf(Direction direction, const std::string& dialect,
                                                  std::shared_ptr<LoggerProtocol> logger) {
    const BundleResourceLoader resources;
    const auto index = resources.url(direction.indexResourceName(dialect), "bin");
    const auto model = resources.url(direction.modelResourceName(dialect), "json");
    const auto offsets = resources.url(direction.modelOffsetsResourceName(dialect), "bin");
    if (!index || !model || !offsets) {
        return std::nullopt;
    }
    return DictionaryEntryResolver{DictionaryIndexTable(*index, std::string(direction.entryKeyPrefix())),
                                   FlatJSONObjectFile(*model, *offsets), std::move(logger)};
}

// One and the same form has to match in spelling, kind and label; a match spread over two forms
// does not count. Without a label argument the label of the form is ignored.
bool hasForm(const std::vector<DictionaryEntry>& entries, const std::string& shavian, Form::Kind kind,
             const std::optional<std::string>& label = std::nullopt) {
    return std::any_of(entries.begin(), entries.end(), [&](const DictionaryEntry& entry) {
        return std::any_of(entry.forms.begin(), entry.forms.end(), [&](const Form& form) {
            return form.shavian == shavian && form.kind == kind && (!label || form.label == label);
        });
    });
}

// A sense with the right part of speech but no definitions does not count.
bool hasSense(const std::vector<DictionaryEntry>& entries, const std::string& pos) {
    return std::any_of(entries.begin(), entries.end(), [&](const DictionaryEntry& entry) {
        return std::any_of(entry.senses.begin(), entry.senses.end(),
                           [&](const Sense& sense) { return sense.pos == pos && !sense.definitions.empty(); });
    });
}

// Lists each headword once, in the order of first appearance, so several entries for "read" still
// compare equal to the single word "read".
std::vector<std::string> headwords(const std::vector<DictionaryEntry>& entries) {
    std::vector<std::string> words;
    for (const DictionaryEntry& entry : entries) {
        if (std::find(words.begin(), words.end(), entry.headword) == words.end()) {
            words.push_back(entry.headword);
        }
    }
    return words;
}

const std::string read = "\U0001046E\U00010470\U0001045B";  // read, reed
const std::string red = "\U0001046E\U00010467\U0001045B";   // red, read in the past
// Both dialects are asked for this one Shavian spelling, and each must answer with its own English
// word.
const std::string colour = "\U00010452\U00010473\U00010464\U0001047C";

TEST(GeneratedDictionaryFiles, RealWordsFindTheirEntriesInEachDirectionAndDialect) {
    // Only the gb index is looked up here. If another needed file of either dialect is absent,
    // resolverOf returns nothing and the assertion on both resolvers fails.
    VELK_REQUIRE_GENERATED_DATA(
        BundleResourceLoader().url(Direction(Direction::englishToShavian).indexResourceName("gb"), "bin"),
        "the dictionary files");
    // The loop variable is a std::string, so the comparison with "gb" further down compares
    // characters and not pointers.
    for (const std::string dialect : {"gb", "us"}) {
        SCOPED_TRACE(dialect);
        // Each dialect gets a new logger, shared by its two resolvers, so a logged line is
        // reported under the dialect that caused it.
        const auto logger = std::make_shared<testing::RecordingLogger>();
        const std::optional<DictionaryEntryResolver> english = resolverOf(Direction::englishToShavian, dialect, logger);
        const std::optional<DictionaryEntryResolver> shavian = resolverOf(Direction::shavianToEnglish, dialect, logger);
        ASSERT_TRUE(english && shavian);

        // The capital letter is deliberate input: the lookup has to reach the lower-case headword.
        const std::vector<DictionaryEntry> reads = english->entries("Read", Direction::englishToShavian, {});
        EXPECT_EQ(headwords(reads), std::vector<std::string>{"read"});
        EXPECT_TRUE(hasForm(reads, read, Form::Kind::lemma));
        // The label is needed here because "read" has two pronunciations, and this one belongs to
        // the past tense.
        EXPECT_TRUE(hasForm(reads, red, Form::Kind::derived, "past tense"));
        EXPECT_TRUE(hasSense(reads, "verb"));
        EXPECT_TRUE(hasSense(reads, "noun"));
        // An inflected form leads to its lemma's entries.
        EXPECT_EQ(headwords(english->entries("walked", Direction::englishToShavian, {})),
                  std::vector<std::string>{"walk"});
        // A proper name comes back with its capital, so headwords are not lowered on the way out.
        EXPECT_EQ(headwords(english->entries("London", Direction::englishToShavian, {})),
                  std::vector<std::string>{"London"});
        EXPECT_TRUE(english->entries("zzyzx", Direction::englishToShavian, {}).empty());

        const std::vector<std::string> redWords = headwords(shavian->entries(red, Direction::shavianToEnglish, {}));
        // Words that sound alike share a Shavian spelling, so "red" and the past tense "read" must
        // both be found. Membership is tested instead of equality, which leaves room for further
        // words with that sound.
        EXPECT_NE(std::find(redWords.begin(), redWords.end(), "red"), redWords.end());
        EXPECT_NE(std::find(redWords.begin(), redWords.end(), "read"), redWords.end());
        const std::vector<std::string> readWords = headwords(shavian->entries(read, Direction::shavianToEnglish, {}));
        EXPECT_NE(std::find(readWords.begin(), readWords.end(), "reed"), readWords.end());
        // Checked after the lookup of the unknown word too, so finding nothing must not be logged
        // either.
        EXPECT_TRUE(logger->lines.empty());

        // Each dialect spells its own English.
        const std::string spelled = dialect == "gb" ? "colour" : "color";
        // For gb the pair is "colour" and "color", for us the reverse. The Shavian lookup must
        // give the first alone, and the English lookup must find the first and nothing for the
        // second.
        const std::string other = dialect == "gb" ? "color" : "colour";
        EXPECT_EQ(headwords(shavian->entries(colour, Direction::shavianToEnglish, {})),
                  std::vector<std::string>{spelled});
        EXPECT_FALSE(english->entries(spelled, Direction::englishToShavian, {}).empty());
        EXPECT_TRUE(english->entries(other, Direction::englishToShavian, {}).empty());
    }
}

TEST(GeneratedDictionaryFiles, EachDialectsDigestIsThatOfItsEnglishToShavianModel) {
    const auto model =
        BundleResourceLoader().url(Direction(Direction::englishToShavian).modelResourceName("gb"), "json");
    VELK_REQUIRE_GENERATED_DATA(model, "the dictionary files");
    // The digest the program carries has to equal the MD5 of the model file's bytes in hex, so
    // changing the model without its digest fails here.
    EXPECT_EQ(DictionaryDigests::digest("gb"), MD5::hex(MD5::digest(files::MappedFile::open(*model).bytes())));
    // An MD5 has 16 bytes, written as two hex digits each.
    EXPECT_EQ(DictionaryDigests::digest("us").size(), 32U);
    EXPECT_THROW((void)DictionaryDigests::digest("xx"), DictionaryError);
}

// Follows a word pair through both structures: the table gives the successors of the first word as
// node indexes, and the trie gives the node index of the second word to look for among them.
TEST(GeneratedNextWordTables, CommonWordPairsHaveANextWordProbability) {
    VELK_REQUIRE_GENERATED_DATA(BundleResourceLoader().url("bigram-latin-gb", "bin"), "the next-word tables");
    struct Case {
        std::string script;
        std::string prior;
        std::string next;
    };
    const std::vector<Case> cases = {
        {"latin", "of", "the"},
        {"latin", "to", "be"},
        {"shavian", "\U0001045D", "\U0001045E"},            // of the
        {"shavian", "\U00010451", "\U0001045A\U00010470"},  // to be
    };
    for (const auto& [dialect, code] : {std::pair{Dialect::gb, "gb"}, std::pair{Dialect::us, "us"}}) {
        // The script is a std::string because it is joined with "-" and the code below, and two
        // plain character pointers cannot be added.
        for (const std::string script : {"latin", "shavian"}) {
            SCOPED_TRACE(script + "-" + code);
            auto trie = std::make_shared<AutocompleteTrie>(std::make_unique<BundleResourceLoader>());
            // The trie is built for the same script and dialect as the table, since node indexes
            // only mean the same word within one trie.
            trie->build(script, dialect);
            const BigramTable table = BigramTable::load(script + "-" + code, trie);
            const std::optional<std::vector<BigramTable::Successor>> starts = table.successors(BigramTable::startWord);
            ASSERT_TRUE(starts);
            // A table that loads but holds next to nothing would pass the checks above, so the
            // start needs more than 10 successors.
            EXPECT_GT(starts->size(), 10U);
            for (const Case& test : cases) {
                // Two of the four pairs belong to each script, so two dialects and two scripts
                // make eight pairs checked in all.
                if (test.script != script) {
                    continue;
                }
                const auto successors = table.successors(test.prior);
                ASSERT_TRUE(successors) << test.prior;
                const std::optional<std::uint32_t> next = trie->wordNodeIndex(test.next);
                // The index is dereferenced in the search below, so a word the trie lacks has to
                // stop the test here.
                ASSERT_TRUE(next);
                const auto found = std::find_if(successors->begin(), successors->end(),
                                                [&](const BigramTable::Successor& s) { return s.nodeIndex == *next; });
                ASSERT_NE(found, successors->end()) << test.prior << " " << test.next;
                // A common pair must have a chance above one in a hundred; exactly 1 is still
                // allowed.
                EXPECT_GT(found->probability, 0.01);
                EXPECT_LE(found->probability, 1.0);
            }
        }
    }
}

}  // namespace
}  // namespace velk
