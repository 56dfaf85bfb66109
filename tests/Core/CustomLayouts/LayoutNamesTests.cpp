/*
 * Checks three name helpers by tables: a test for blank names, equality without case and the order
 * used for sorting. Equality also joins different Unicode spellings of one text, and the sort
 * reads runs of digits as numbers.
 */
#include "Core/CustomLayouts/LayoutNames.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velk {
namespace {

TEST(LayoutNames, BlankMeansNothingButWhiteSpaceAndLineBreaks) {
    const struct {
        std::string name;
        bool blank;
    } cases[] = {
        {"", true},         {"   ", true},
        {" \t\n\r ", true}, {"\u2028\u00a0\u3000", true},  // line separator, no-break and ideographic spaces
        {" Mine ", false},  {"\U00010450", false},
        {"\u200b", false},  // a zero-width space is no white space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayoutNames::isBlank(c.name), c.blank) << testing::PrintToString(c.name);
    }
}

TEST(LayoutNames, SameIgnoringCaseFoldsCaseAndCanonicalSpellings) {
    const struct {
        std::string a;
        std::string b;
        bool same;
    } cases[] = {
        {"Mine", "MINE", true},
        {"Mine", "Mine ", false},
        {"caf\u00e9", "CAFE\u0301", true},  // composed and decomposed accents
        {"cafe", "caf\u00e9", false},
        {"\U00010450\U00010451", "\U00010450\U00010451", true},  // Shavian has no case
        {"\U00010450", "\U00010451", false},
        {"", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayoutNames::sameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
        // Asked in both directions, since the answer must not depend on the order of the names.
        EXPECT_EQ(LayoutNames::sameIgnoringCase(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
}

// A strict order: "mine" and "Mine" are false both ways, which makes them equals, so their final
// order is up to the sort that uses it. "alpha 9" comes before "alpha 10" because 9 < 10, although
// '1' is the smaller character.
TEST(LayoutNames, SortIgnoresCaseAndReadsNumbersByValue) {
    const struct {
        std::string a;
        std::string b;
        bool before;
    } cases[] = {
        {"alpha 9", "alpha 10", true}, {"alpha 10", "alpha 9", false},  {"alpha", "Zeta", true},
        {"Zeta", "alpha", false},      {"mine", "Mine", false},         {"Mine", "mine", false},
        {"cafe", "caf\u00e9", true},   {"Layout 2", "layout 10", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayoutNames::sortsBefore(c.a, c.b), c.before) << c.a << " / " << c.b;
    }
}

}  // namespace
}  // namespace velk
