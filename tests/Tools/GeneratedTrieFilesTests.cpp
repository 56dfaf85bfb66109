// The trie files the build generates: each dialect holds its own spellings, and shared endings are grafted.
#include "Core/Services/BundleResourceLoader.hpp"
#include "Wordmend/AutocompleteTrie.hpp"

#include "support/GeneratedData.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velk {
namespace {

// Builds a trie for each pairing of script and dialect from the generated files and asks it for
// the words of its own script. A word that belongs to the other dialect must give no node index at
// all.
TEST(GeneratedTrieFiles, EachDialectHoldsItsOwnSpellings) {
    const BundleResourceLoader resources;
    // The loop below builds from both scripts, so both files are required before the first trie is
    // made.
    VELK_REQUIRE_GENERATED_DATA(resources.url("shavian-trie", "bin") && resources.url("latin-trie", "bin"),
                                "the trie files");
    struct Case {
        std::string script;
        std::string word;
        bool inGb;
        bool inUs;
    };
    // Where the dialects spell a word apart, its two rows mirror each other: "colour" is wanted in
    // gb and refused in us, "color" the reverse.
    const std::vector<Case> cases = {
        {"latin", "colour", true, false},
        {"latin", "color", false, true},
        {"latin", "London", true, true},
        {"latin", "a", true, true},
        {"latin", "b", false, false},                                         // a letter, not a word to suggest
        {"shavian", "\U00010452\U00010473\U00010464\U0001047C", true, true},  // colour and color alike
        {"shavian", "\U00010455\U00010467\U0001046F\U00010451\U0001047C", true, true},  // centre and center
        {"shavian", "\U00010468\U00010464\U00010458\U00010469\U00010465\U00010466\U0001046F\U0001047E\U00010465", true,
         false},  // aluminium
        {"shavian", "\U00010469\U00010464\U00010475\U00010465\U00010466\U0001046F\U00010469\U00010465", false,
         true},  // aluminum
    };
    for (const Dialect dialect : {Dialect::gb, Dialect::us}) {
        for (const std::string script : {"shavian", "latin"}) {
            // A fresh trie for each round keeps words of an earlier build from answering for this
            // one.
            AutocompleteTrie trie(std::make_unique<BundleResourceLoader>());
            trie.build(script, dialect);
            EXPECT_FALSE(trie.mountLogPrices().empty()) << script << " grafts no ending";
            for (const Case& test : cases) {
                if (test.script == script) {
                    const bool expected = dialect == Dialect::gb ? test.inGb : test.inUs;
                    // Compares presence alone, so node numbers may change whenever the data is
                    // generated again.
                    EXPECT_EQ(trie.wordNodeIndex(test.word).has_value(), expected)
                        << script << " " << toString(dialect) << " " << test.word;
                }
            }
        }
    }
}

}  // namespace
}  // namespace velk
