#include "Platform/Foundation/Text.hpp"

#include <unicode/uchar.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk::text {
namespace {

// 𐑖 U+10456 and 𐑭 U+1046D: Shavian letters sit outside the BMP.
const std::string sure = "\U00010456";
const std::string ah = "\U0001046D";
const std::string familyEmoji = "\U0001F469\u200D\U0001F469\u200D\U0001F467";
const std::string eAcute = "e\u0301";

struct Measure {
    std::string text;
    std::size_t bytes;
    std::size_t utf16;
    std::size_t scalars;
    std::size_t graphemes;
};

TEST(Text, CountsEachUnitSeparately) {
    const std::vector<Measure> cases = {
        {"", 0, 0, 0, 0},
        {"abc", 3, 3, 3, 3},
        {sure, 4, 2, 1, 1},
        {sure + ah, 8, 4, 2, 2},
        {"\U00010450\U0001047F", 8, 4, 2, 2},  // both ends of the Shavian block
        {eAcute, 3, 2, 2, 1},
        {sure + "\u0301", 6, 3, 2, 1},  // a mark joins the letter before it
        {familyEmoji, 18, 8, 5, 1},
        {"\U0001F1EC\U0001F1E7", 8, 4, 2, 1},  // a flag: two regional indicators
        {"\r\n", 2, 2, 2, 1},
        {"\n\r", 2, 2, 2, 2},
        {"a\xF0\x90\x91", 4, 2, 2, 2},  // a cut four-byte sequence reads as one U+FFFD
    };
    for (const Measure& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.text.size(), c.bytes);
        EXPECT_EQ(utf16Length(c.text), c.utf16);
        EXPECT_EQ(utf16(c.text).size(), c.utf16);
        EXPECT_EQ(scalarCount(c.text), c.scalars);
        EXPECT_EQ(scalars(c.text).size(), c.scalars);
        EXPECT_EQ(graphemeCount(c.text), c.graphemes);
        EXPECT_EQ(graphemes(c.text).size(), c.graphemes);
    }
}

// ASCII and Shavian letters are counted without ICU: every pair of them must split as ICU splits it, and a
// following mark or joiner must still be counted by ICU.
TEST(Text, CountsAsciiAndShavianClustersAsTheBreakIteratorFindsThem) {
    std::vector<std::string> scalars;
    for (char32_t c = 0; c < 0x80; ++c) {
        scalars.push_back(utf8(c));
    }
    for (char32_t c = 0x10450; c <= 0x1047F; ++c) {
        scalars.push_back(utf8(c));
    }
    for (const std::string& first : scalars) {
        for (const std::string& second : scalars) {
            const std::string text = first + second;
            ASSERT_EQ(graphemeCount(text), graphemes(text).size()) << text;
        }
    }
    for (const std::string& joining : {std::string("\u0301"), std::string("\u200D"), std::string("\U0001F3FB")}) {
        for (const std::string& text : {"ab" + joining, sure + ah + joining, "a" + joining + "b"}) {
            EXPECT_EQ(graphemeCount(text), graphemes(text).size()) << text;
        }
    }
}

TEST(Text, SplitsExtendedGraphemeClusters) {
    const std::string text = "a" + sure + eAcute + "\r\n" + familyEmoji + ah + "\u0308";
    const std::vector<std::string> expected = {"a", sure, eAcute, "\r\n", familyEmoji, ah + "\u0308"};
    EXPECT_EQ(graphemes(text), expected);
    EXPECT_TRUE(graphemes("").empty());
}

TEST(Text, DropsAndTakesTrailingClusters) {
    const std::string text = "x" + sure + eAcute + familyEmoji;
    struct Case {
        std::size_t n;
        std::string dropped;
        std::string last;
    };
    const std::vector<Case> cases = {
        {0, text, ""},
        {1, "x" + sure + eAcute, familyEmoji},
        {2, "x" + sure, eAcute + familyEmoji},
        {3, "x", sure + eAcute + familyEmoji},
        {4, "", text},
        {9, "", text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(dropLastGraphemes(text, c.n), c.dropped);
        EXPECT_EQ(lastGraphemes(text, c.n), c.last);
    }
    EXPECT_EQ(dropLastGraphemes("ab\r\n", 1), "ab");
    EXPECT_EQ(lastGrapheme("ab" + eAcute), eAcute);
    EXPECT_EQ(lastGrapheme(""), std::nullopt);
}

TEST(Text, ConvertsScalarsAndUTF8BothWays) {
    EXPECT_EQ(scalars("a" + sure), (std::u32string{U'a', U'\U00010456'}));
    EXPECT_EQ(utf8(std::u32string{U'\U00010450', U'b'}), "\U00010450b");
    EXPECT_EQ(utf8(U'\U0001047F'), "\U0001047F");
    // Values that are not scalars cannot be written as UTF-8.
    EXPECT_EQ(utf8(static_cast<char32_t>(0xD801)), "\uFFFD");
    EXPECT_EQ(utf8(static_cast<char32_t>(0x110000)), "\uFFFD");
    // Each maximal ill-formed subsequence is one U+FFFD: C0 is never valid, E2 82 is a cut sequence.
    EXPECT_EQ(scalars("\xC0\xAF"
                      "a\xE2\x82"),
              (std::u32string{0xFFFD, 0xFFFD, U'a', 0xFFFD}));
}

TEST(Text, ValidatesUTF8) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"", true},
        {"plain", true},
        {sure + familyEmoji, true},
        {"\xEF\xBF\xBD", true},          // U+FFFD itself
        {"\xC0\xAF", false},             // overlong '/'
        {"\xE0\x80\xAF", false},         // overlong three-byte form
        {"\xED\xA0\x80", false},         // a surrogate
        {"\xF4\x90\x80\x80", false},     // above U+10FFFF
        {"\xF0\x90\x91", false},         // cut in the middle of a Shavian letter
        {"\x80", false},                 // stray continuation byte
        {std::string("a\0b", 3), true},  // NUL is a scalar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(isValidUTF8(c.bytes), c.valid);
    }
}

TEST(Text, FindsTheOnlyScalarOfBytes) {
    struct Case {
        std::string bytes;
        std::optional<char32_t> scalar;
    };
    const std::vector<Case> cases = {
        {"", std::nullopt},
        {"a", U'a'},
        {"\U00010450", U'\U00010450'},
        {"\U00010450\U00010451", std::nullopt},  // two scalars
        {"e\u0301", std::nullopt},               // one cluster, two scalars
        {"\xF0\x90\x91", std::nullopt},          // a cut letter
        {"\xED\xA0\x80", std::nullopt},          // a surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(onlyScalar(c.bytes), c.scalar);
    }
}

TEST(Text, RoundTripsUTF16) {
    const std::string text = "a" + sure + eAcute + familyEmoji;
    const std::u16string units = utf16(text);
    EXPECT_EQ(units.substr(0, 3), (std::u16string{u'a', 0xD801, 0xDC56}));
    EXPECT_EQ(fromUTF16(units), text);
}

TEST(Text, RepairsASurrogatePairCutAtEitherEnd) {
    const std::u16string units = utf16(sure + "a" + ah);  // D801 DC56 'a' D801 DC6D
    struct Case {
        std::u16string units;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {units.substr(1), "a" + ah},       // starts with a lone low half
        {units.substr(0, 4), sure + "a"},  // ends with a lone high half
        {units.substr(1, 3), "a"},         // both
        {std::u16string{0xDC56}, ""},
        {std::u16string{0xD801}, ""},
        {std::u16string{u'a', 0xDC56, u'b'}, "a\uFFFDb"},  // a lone half inside is damage, not a cut
        {std::u16string{u'a', 0xD801, u'b'}, "a\uFFFDb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.expected));
        EXPECT_EQ(fromUTF16(c.units), c.expected);
    }
}

TEST(Text, ConvertsOffsetsBetweenBytesAndUTF16) {
    const std::string text = "a" + sure + "b";  // bytes 0 1 5 6, UTF-16 units 0 1 3 4
    struct Case {
        std::size_t bytes;
        std::size_t units;
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 1}, {5, 3}, {6, 4}}) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(utf16Offset(text, c.bytes), c.units);
        EXPECT_EQ(byteOffset(text, c.units), c.bytes);
    }
    // An offset between the two halves of the letter names no place in UTF-8.
    EXPECT_EQ(byteOffset(text, 2), std::nullopt);
    EXPECT_EQ(byteOffset(text, 5), std::nullopt);
    EXPECT_EQ(byteOffset("", 0), 0u);
    // A byte offset inside the letter counts only what lies wholly before it; past the end clamps.
    EXPECT_EQ(utf16Offset(text, 3), 1u);
    EXPECT_EQ(utf16Offset(text, 99), 4u);
}

TEST(Text, MapsCaseWithoutALocale) {
    EXPECT_EQ(uppercased("straße"), "STRASSE");
    EXPECT_EQ(lowercased("ΌΣΟΣ"), "όσος");  // final sigma
    EXPECT_EQ(lowercased("I"), "i");        // no Turkish dotless i
    EXPECT_EQ(uppercased(sure + "x"), sure + "X");
    EXPECT_EQ(capitalized("hello wORLD"), "Hello World");
    EXPECT_EQ(capitalized("ǆemal"), "ǅemal");  // title case, not upper case
    EXPECT_EQ(capitalized(sure + ah + " ab"), sure + ah + " Ab");
}

TEST(Text, ComparesLowercasedAsLoweringFirstWould) {
    EXPECT_EQ(lowercased("@AZ[`az{ Don't-Stop"), "@az[`az{ don't-stop");  // only A to Z change in ASCII
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"Apple", "apple"},   {"apple", "Apples"},  {"Zebra", "apple"}, {"a[", "AZ"},    {"", "A"},
        {"Éclair", "éclair"}, {"Éclair", "eclair"}, {"ΌΣΟΣ", "όσος"},   {"zz", "Ωmega"}, {"Ab", "ab\u00E9"},
    };
    const auto sign = [](int order) { return (order > 0) - (order < 0); };
    for (const auto& [lhs, rhs] : pairs) {
        EXPECT_EQ(sign(compareLowercased(lhs, rhs)), sign(lowercased(lhs).compare(lowercased(rhs))))
            << lhs << " " << rhs;
        EXPECT_EQ(sign(compareLowercased(rhs, lhs)), sign(lowercased(rhs).compare(lowercased(lhs))))
            << rhs << " " << lhs;
    }
}

TEST(Text, NormalisesToNFC) {
    EXPECT_EQ(nfc(eAcute), "\u00E9");
    EXPECT_EQ(nfc("\u212B"), "\u00C5");  // the Ångström sign is a singleton
    EXPECT_EQ(nfc(sure + ah), sure + ah);
    EXPECT_EQ(nfc(""), "");
}

TEST(Text, ClassifiesScalars) {
    struct Case {
        char32_t scalar;
        bool letter, number, whitespace, whitespaceOrNewline, punctuation, digit, upper, lower;
    };
    const std::vector<Case> cases = {
        {U'a', true, false, false, false, false, false, false, true},
        {U'Q', true, false, false, false, false, false, true, false},
        {U'\U00010456', true, false, false, false, false, false, false, false},  // Shavian has no case
        {U'7', false, true, false, false, false, true, false, false},
        {U'\u0663', false, true, false, false, false, true, false, false},   // Arabic-Indic three
        {U'\u00BD', false, true, false, false, false, false, false, false},  // ½
        {U' ', false, false, true, true, false, false, false, false},
        {U'\t', false, false, true, true, false, false, false, false},
        {U'\u00A0', false, false, true, true, false, false, false, false},
        {U'\n', false, false, false, true, false, false, false, false},
        {U'\u2028', false, false, false, true, false, false, false, false},
        {U'\u0085', false, false, false, true, false, false, false, false},
        {U'.', false, false, false, false, true, false, false, false},
        {U'\u00AB', false, false, false, false, true, false, false, false},  // «
        {U'+', false, false, false, false, false, false, false, false},      // a symbol, not punctuation
        {U'\u0301', false, false, false, false, false, false, false, false},
        {U'\u205E', false, false, false, false, true, false, false, false},  // ⁞
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<std::uint32_t>(c.scalar));
        EXPECT_EQ(isLetter(c.scalar), c.letter);
        EXPECT_EQ(isNumber(c.scalar), c.number);
        EXPECT_EQ(isWhitespace(c.scalar), c.whitespace);
        EXPECT_EQ(isWhitespaceOrNewline(c.scalar), c.whitespaceOrNewline);
        EXPECT_EQ(isPunctuation(c.scalar), c.punctuation);
        EXPECT_EQ(isDecimalDigit(c.scalar), c.digit);
        EXPECT_EQ(isUppercase(c.scalar), c.upper);
        EXPECT_EQ(isLowercase(c.scalar), c.lower);
    }
    EXPECT_EQ(generalCategory(U'('), U_START_PUNCTUATION);
    EXPECT_EQ(generalCategory(U'\u201C'), U_INITIAL_PUNCTUATION);
    EXPECT_EQ(generalCategory(U'\U00010456'), U_OTHER_LETTER);
}

}  // namespace
}  // namespace velk::text
