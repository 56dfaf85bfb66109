/*
 * Checks that a name made of script, hyphen and dialect parses to the same value as the matching
 * factory call, and that other names raise an AutocompleteError carrying the refused name.
 * Equality has to take in both script and dialect, or the parsing checks would prove little.
 */
#include "Wordmend/TrieSelection.hpp"

#include "Wordmend/AutocompleteError.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(TrieSelection, ReadsTheFourDictionaryNames) {
    const std::vector<std::tuple<std::string, TrieSelection, std::string>> cases = {
        {"shavian-gb", TrieSelection::shavian(Dialect::gb), "shavian"},
        {"shavian-us", TrieSelection::shavian(Dialect::us), "shavian"},
        {"latin-gb", TrieSelection::latin(Dialect::gb), "latin"},
        {"latin-us", TrieSelection::latin(Dialect::us), "latin"},
    };
    for (const auto& [name, selection, script] : cases) {
        EXPECT_EQ(TrieSelection(name), selection) << name;
        EXPECT_EQ(TrieSelection(name).script(), script) << name;
    }
    EXPECT_EQ(TrieSelection("latin-gb").dialect(), Dialect::gb);
    EXPECT_NE(TrieSelection::latin(Dialect::gb), TrieSelection::shavian(Dialect::gb));
    EXPECT_NE(TrieSelection::latin(Dialect::gb), TrieSelection::latin(Dialect::us));
}

TEST(TrieSelection, RefusesOtherNames) {
    // Near misses: an unknown dialect, a script with no dialect, a capital letter and the empty
    // string. Matching is exact and no part falls back to a default.
    for (const std::string name : {"shavian-xx", "shavian", "latin-universal", "Shavian-gb", ""}) {
        try {
            (void)TrieSelection(name);
            FAIL() << name;
        } catch (const AutocompleteError& error) {
            EXPECT_EQ(error.kind(), AutocompleteError::Kind::dictionaryNotFound);
            EXPECT_EQ(error.name(), name);
            EXPECT_EQ(error.errorDescription(), "No dictionary resource " + name);
        }
    }
}

}  // namespace
}  // namespace velk
