/*
 * Checks how a typed word becomes a ranked list of corrections, mostly against one small trie that
 * is built once and only read afterwards, so the tests do not depend on their order. Most of them
 * go through a helper that fixes the Latin rules and keyboard neighbours, while those that need
 * other rules, a listing or another trie call the search directly. Expected scores are spelled out
 * as the natural log of the word's frequency, less the weight of the edits and a penalty for
 * letters not typed yet.
 */
#include "Wordmend/CorrectionSearch.hpp"

#include "Core/Services/BundleResourceLoader.hpp"
#include "FixtureTries.hpp"
#include "Wordmend/CorrectionWalk.hpp"
#include "Wordmend/LatinKeyboardAdjacency.hpp"
#include "Wordmend/LatinSpellingCorrectionRules.hpp"
#include "Wordmend/SpellingTuning.hpp"
#include "Wordmend/TrieAlphabet.hpp"
#include "support/GeneratedData.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::graftedTrie;
using testing::trieOf;

// Common words, with "Word" and "word" equally frequent to show the order of equal scores.
const AutocompleteTrie& fixtureTrie() {
    // Built on first use and kept until the program ends, so the reference handed out stays valid
    // for every search made on it.
    static const std::unique_ptr<AutocompleteTrie> trie = trieOf({
        {"the", 5000},   {"there", 800}, {"their", 900},   {"then", 700},    {"cat", 300},
        {"cast", 120},   {"act", 200},   {"receive", 150}, {"believe", 160}, {"phone", 140},
        {"which", 2000}, {"with", 3000}, {"don't", 400},   {"separate", 90}, {"friend", 250},
        {"Word", 10},    {"word", 10},   {"a", 4000},      {"lot", 300},
    });
    return *trie;
}

// The defaults stand for no context, no preference and no user words, so a test names only what it
// varies. Rules, exponent and neighbours stay the same, which makes scores from different tests
// comparable.
LookupResult lookUp(std::string_view word, int maxResults = 5, const CorrectionSearch::ContextMultiplier& context = {},
                    const CorrectionSearch::Preference& preferring = {}, const std::vector<UserWord>& userWords = {}) {
    return CorrectionSearch(fixtureTrie())
        .lookUp(word, LatinSpellingCorrectionRules::directedRules(), SpellingTuning::latinLengthPenaltyExponent,
                LatinKeyboardAdjacency::qwertyNeighbors(), {}, maxResults, context, preferring, userWords);
}

// Phrases subtract this once for each missing space. It turns the product of the parts'
// frequencies into a figure on the scale of a single word: log(5000) + log(300) - logTotal() is
// the log of 5000 * 300 / total.
double logTotal() { return std::log(static_cast<double>(*fixtureTrie().cachedTotalWordFrequency())); }

std::vector<std::string> words(const std::vector<SpellingCorrection>& corrections) {
    std::vector<std::string> result;
    for (const SpellingCorrection& correction : corrections) {
        result.push_back(correction.word);
    }
    return result;
}

// The pointer leads into the given vector, so that vector must outlive its use. Null means the
// word is not among the corrections.
const SpellingCorrection* find(const std::vector<SpellingCorrection>& corrections, std::string_view word) {
    const auto found = std::ranges::find(corrections, word, &SpellingCorrection::word);
    return found == corrections.end() ? nullptr : &*found;
}

TEST(CorrectionSearch, CorrectsTypicalSlips) {
    struct Case {
        std::string typed;
        std::string best;
        double score;
    };
    // Each slip takes exactly one edit, and a correction one letter longer than the typed text
    // pays 0.1 more. For "fone" that gives log(140) - 3.0 - 0.1, about 1.84.
    const std::vector<Case> cases = {
        {"recieve", "receive", std::log(150.0) - 1.5},     // two letters swapped
        {"teh", "the", std::log(5000.0) - 1.0},            // the swapped pair "eh" has its own rule
        {"fone", "phone", std::log(140.0) - 3.0 - 0.1},    // sound rule f for ph; one letter longer
        {"seperate", "separate", std::log(90.0) - 3.0},    // vowel rule
        {"wich", "which", std::log(2000.0) - 4.0 - 0.1},   // rule for the silent h
        {"xat", "cat", std::log(300.0) - 3.0},             // neighbouring key
        {"cqat", "cat", std::log(300.0) - 8.0},            // a letter too many
        {"frend", "friend", std::log(250.0) - 4.5 - 0.1},  // a letter left out
        {"dont", "don't", std::log(400.0) - 0.25},         // the apostrophe left out
    };
    for (const Case& c : cases) {
        const LookupResult result = lookUp(c.typed);
        // front() on an empty vector is undefined, so the test has to stop here rather than go on
        // after a failure.
        ASSERT_FALSE(result.corrections.empty()) << c.typed;
        EXPECT_EQ(result.corrections.front().word, c.best) << c.typed;
        EXPECT_DOUBLE_EQ(result.corrections.front().score, c.score) << c.typed;
        EXPECT_EQ(result.corrections.front().substitutionCount, 1) << c.typed;
        EXPECT_FALSE(result.isValidWord) << c.typed;
    }
}

// Rules changed between searches, even in place, are the rules searched with.
TEST(CorrectionSearch, SearchesWithTheRulesOfEachCall) {
    // Held by the test and captured by reference below, so that the same vector can be edited
    // between two searches. A search that remembered rules by the vector's address would still
    // answer with the old weight.
    std::vector<SpellingCorrectionRule> rules = {{.source = "f", .replacement = "ph", .weight = 3.0}};
    const auto bestFor = [&](std::string_view typed) {
        // Without keyboard neighbours the rule is the only cheap way from "fone" to "phone", so
        // losing the rule loses the result.
        const LookupResult result =
            CorrectionSearch(fixtureTrie())
                .lookUp(typed, rules, SpellingTuning::latinLengthPenaltyExponent, {}, {}, 1, {}, {}, {});
        return result.corrections.empty() ? std::optional<SpellingCorrection>() : result.corrections.front();
    };
    ASSERT_TRUE(bestFor("fone"));
    EXPECT_DOUBLE_EQ(bestFor("fone")->score, std::log(140.0) - 3.0 - 0.1);
    // Only the weight changes, so the score must rise by exactly 2.0, from log(140) - 3.1 to
    // log(140) - 1.1.
    rules.front().weight = 1.0;
    ASSERT_TRUE(bestFor("fone"));
    EXPECT_DOUBLE_EQ(bestFor("fone")->score, std::log(140.0) - 1.0 - 0.1);
    // The rule now turns f into itself and no longer leads to "ph". One rule is still present,
    // unlike after the clear() below, so both ways of losing the correction are covered.
    rules.front().replacement = "f";
    EXPECT_FALSE(bestFor("fone"));
    rules.clear();
    EXPECT_FALSE(bestFor("fone"));
}

TEST(CorrectionSearch, ReadsTwoWordsTypedWithoutASpace) {
    const LookupResult result = lookUp("thecat");
    ASSERT_FALSE(result.corrections.empty());
    EXPECT_EQ(result.corrections.front().word, "the cat");
    // Both words are spelled exactly, so the missing space is the only charge: 3.0, with no length
    // penalty.
    EXPECT_DOUBLE_EQ(result.corrections.front().score, std::log(5000.0) + std::log(300.0) - logTotal() - 3.0);
    EXPECT_EQ(lookUp("alot").corrections.front().word, "a lot");
}

// Four words with three missing spaces, once with the table's rules and once with a rule of a weight whose
// sums are not exact added, which walks every restart on its own: both score the sum of the parts.
TEST(CorrectionSearch, ReadsFourWordsTypedWithoutSpaces) {
    // A copy, because the second round of the loop appends a rule to it.
    std::vector<SpellingCorrectionRule> rules = LatinSpellingCorrectionRules::directedRules();
    const double expected = std::log(5000.0) + std::log(300.0) + std::log(4000.0) + std::log(300.0) - 3 * logTotal() -
                            3 * SpellingCorrectionRule::baselineWeight;
    // 0.0 is the round with the table's rules alone. In the second round the added rule replaces t
    // with itself for 0.1, so it offers no new word and the best reading must stay the same.
    for (const double unevenWeight : {0.0, 0.1}) {
        if (unevenWeight > 0.0) {
            rules.push_back({.source = "t", .replacement = "t", .weight = unevenWeight});
        }
        const LookupResult result =
            CorrectionSearch(fixtureTrie())
                .lookUp("thecatalot", rules, SpellingTuning::latinLengthPenaltyExponent, {}, {}, 3, {}, {}, {});
        ASSERT_FALSE(result.corrections.empty()) << unevenWeight;
        EXPECT_EQ(result.corrections.front().word, "the cat a lot") << unevenWeight;
        EXPECT_DOUBLE_EQ(result.corrections.front().score, expected) << unevenWeight;
        // Each of the three missing spaces counts as one edit, which matches the three baseline
        // weights in the expected score.
        EXPECT_EQ(result.corrections.front().substitutionCount, 3) << unevenWeight;
    }
}

TEST(CorrectionSearch, AValidWordIsNotItsOwnCorrection) {
    const LookupResult result = lookUp("cat");
    EXPECT_TRUE(result.isValidWord);
    EXPECT_FALSE(find(result.corrections, "cat"));
    // "act" takes a swap of two letters and "cast" one letter more. The more frequent "act" also
    // has the cheaper edit, so it leads.
    EXPECT_EQ(words(result.corrections), (std::vector<std::string>{"act", "cast"}));
    EXPECT_EQ(result.exactMatches, (std::vector<ExactMatch>{{"cat", 300, false}}));
    EXPECT_EQ(result.beginnings, (std::vector<std::string>{"cat"}));
    EXPECT_FALSE(result.composedStem);

    // Unlike the corrections of a lookup, a listing does contain the typed word itself, here in
    // first place because it needs no edit.
    const CorrectionSearch::Listing listing =
        CorrectionSearch(fixtureTrie()).listing("cat", LatinSpellingCorrectionRules::directedRules(), 2.0, {});
    ASSERT_FALSE(listing.words.empty());
    EXPECT_EQ(listing.words.front().word, "cat");
    EXPECT_EQ(listing.editFreePrefixes, (std::vector<std::string>{"cat"}));
}

// A caller that can use only some words gets the listing it would get without saying so, less the words it
// cannot use, whether it rules out the words after a missing space or not.
TEST(CorrectionSearch, AnAdmissionListsOnlyTheAdmittedWords) {
    const std::vector<std::string> admitted = {"cat", "cast", "the cat", "a lot", "their", "with", "which"};
    const auto isAdmitted = [&](const std::string& word) {
        return std::ranges::find(admitted, word) != admitted.end();
    };
    std::vector<std::string> asked;
    // Records each word it is asked about, so that the end of the test can prove the search
    // consulted it. "the" and "a" are the only first words of the admitted phrases "the cat" and
    // "a lot".
    const auto continuesAfter = [&](const Landing& finished) {
        asked.push_back(finished.text());
        return finished.text() == "the" || finished.text() == "a";
    };
    const WordAdmission admission{[&](const Landing& word) { return isAdmitted(word.text()); }, continuesAfter, {}};
    // Allows a further word after every finished one, so unwanted phrases have to be dropped by
    // the first callback alone. The result must not differ from the stricter admission above.
    const WordAdmission askingNothing{
        [&](const Landing& word) { return isAdmitted(word.text()); }, [](const Landing&) { return true; }, {}};
    // The best log frequency of an admitted word at or below each node, so that a short listing can skip
    // what cannot rank.
    const AutocompleteTrie& trie = fixtureTrie();
    // Infinity means no bound, so a node that the recursion below does not reach would never be
    // skipped by mistake.
    std::vector<double> ceilings(trie.nodeCount(), std::numeric_limits<double>::infinity());
    // A lambda cannot name itself, so it receives itself as the first argument. Each node is
    // filled in after its children, because its ceiling is the highest of its own value and
    // theirs.
    const auto ceilingOf = [&](const auto& self, std::uint32_t node, const std::string& spelled) -> double {
        // A node that ends no admitted word adds nothing of its own. At "a" the ceiling is even
        // minus infinity, as neither "a" nor "act" is admitted, and yet "a lot" is an admitted
        // phrase that starts there.
        double ceiling = trie.node(node).isWord && isAdmitted(spelled) ? CorrectionWalk::nodeLogFrequency(trie, node)
                                                                       : -std::numeric_limits<double>::infinity();
        for (const std::uint32_t child : trie.children(node)) {
            ceiling = std::max(
                ceiling, self(self, child, spelled + std::string(TrieAlphabet::characterUTF8(trie.node(child).code))));
        }
        return ceilings[node] = ceiling;
    };
    (void)ceilingOf(ceilingOf, AutocompleteTrie::rootIndex, "");
    // The same two callbacks with the ceilings added, so any difference in the results comes from
    // skipping nodes.
    const WordAdmission bounded{admission.admits, admission.continuesAfter,
                                [&](std::uint32_t node) { return ceilings[node]; }};
    const CorrectionSearch search(trie);
    const std::vector<SpellingCorrectionRule>& rules = LatinSpellingCorrectionRules::directedRules();
    for (const char* typed : {"ca", "cat", "thecat", "alot", "teh", "wich", "th", "t", "w"}) {
        CorrectionSearch::Listing expected = search.listing(typed, rules, 2.0, {});
        // Only the words are filtered. The prefixes typed without an edit stay as they are, since
        // an admission must not change them.
        std::erase_if(expected.words, [&](const SpellingCorrection& word) { return !isAdmitted(word.word); });
        for (const WordAdmission* given : {&admission, &askingNothing, &bounded}) {
            // With no number of words asked for, the admitted listing must equal the filtered one
            // as a whole, whichever admission is given.
            EXPECT_EQ(search.listing(typed, rules, 2.0, {}, std::nullopt, given), expected) << typed;
            for (const std::size_t needed : {1U, 2U, 3U}) {
                const CorrectionSearch::Listing first = search.listing(typed, rules, 2.0, {}, needed, given);
                // A short listing must hold exactly the first words of the full one, no more and
                // in the same order. The minimum keeps the range inside the vector when fewer
                // words are admitted than needed.
                EXPECT_EQ(first.words, std::vector(expected.words.begin(),
                                                   expected.words.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                                needed, expected.words.size()))))
                    << typed << " " << needed;
            }
        }
    }
    // Without this, a search that ignored the callback and merely filtered its results would pass
    // the comparisons above.
    EXPECT_NE(std::ranges::find(asked, "the"), asked.end());
    EXPECT_EQ(words(search.listing("thecat", rules, 2.0, {}, std::nullopt, &admission).words),
              std::vector<std::string>{"the cat"});
}

TEST(CorrectionSearch, CompletesAPrefixAndChargesMoreAfterASlip) {
    const LookupResult exact = lookUp("ca");
    const LookupResult slipped = lookUp("xa");
    ASSERT_TRUE(find(exact.corrections, "cat") && find(slipped.corrections, "cat"));
    // Both inputs lack one letter of "cat", so they share this penalty and differ only by the
    // slip.
    const double penalty = SpellingTuning::lengthPenalty(1, 2.0);
    EXPECT_DOUBLE_EQ(find(exact.corrections, "cat")->score, std::log(300.0) - penalty);
    // The slip itself costs 3.0, for x typed in place of c, and completing a word after a slip
    // costs another 2.0. That takes "cat" from about 5.60 down to about 0.60.
    EXPECT_DOUBLE_EQ(find(slipped.corrections, "cat")->score, std::log(300.0) - penalty - 3.0 - 2.0);
    // Only what was typed without a slip can still grow into words.
    EXPECT_EQ(exact.beginnings, (std::vector<std::string>{"ca"}));
    EXPECT_TRUE(slipped.beginnings.empty());
}

TEST(CorrectionSearch, OneCharacterAllowsNoEdit) {
    // x is a neighbour of c, and "xa" does reach "cat", but a single typed character leaves
    // nothing to show that it was a slip.
    EXPECT_TRUE(lookUp("x").corrections.empty());
    const LookupResult a = lookUp("a");
    EXPECT_TRUE(a.isValidWord);
    for (const SpellingCorrection& correction : a.corrections) {
        // Longer words may still be offered, but only as completions that keep the typed letter.
        EXPECT_EQ(correction.substitutionCount, 0) << correction.word;
        EXPECT_EQ(correction.word.front(), 'a') << correction.word;
    }
}

TEST(CorrectionSearch, KeepsTheTypedApostropheStyle) {
    // The trie holds the word with a straight apostrophe. A typed curly one must match it and come
    // back curly, both in the exact match and in a correction.
    const LookupResult result = lookUp("don\u2019t");
    EXPECT_TRUE(result.isValidWord);
    EXPECT_EQ(result.exactMatches, (std::vector<ExactMatch>{{"don\u2019t", 400, false}}));
    EXPECT_EQ(words(lookUp("dont\u2019").corrections).front(), "don\u2019t");
}

TEST(CorrectionSearch, OrdersEqualScoresByWordLowerCaseFirst) {
    // Both words have frequency 10 and need the same swap, so their scores are equal. The typed
    // capital does not favour "Word".
    EXPECT_EQ(words(lookUp("Wrod").corrections), (std::vector<std::string>{"word", "Word"}));
}

TEST(CorrectionSearch, MaxResultsLimitsOnlyTheCorrections) {
    // Zero is a valid count that yields no corrections, while the beginnings are still worked out.
    const LookupResult none = lookUp("ca", 0);
    EXPECT_TRUE(none.corrections.empty());
    EXPECT_EQ(none.beginnings, (std::vector<std::string>{"ca"}));
    // Fewer asked for are the first of the full ranking.
    for (const char* typed : {"ca", "teh", "thecat", "Wrod", "wich"}) {
        // A generous count stands for the full ranking, against which the short ones are compared,
        // scores included.
        const std::vector<SpellingCorrection> all = lookUp(typed, 100).corrections;
        for (const int count : {1, 2, 3}) {
            const std::size_t expected = std::min(all.size(), static_cast<std::size_t>(count));
            EXPECT_EQ(lookUp(typed, count).corrections,
                      std::vector<SpellingCorrection>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(expected)))
                << typed << " " << count;
        }
    }
}

TEST(CorrectionSearch, ContextAndPreferenceReorderTheCorrections) {
    EXPECT_EQ(words(lookUp("ca", 2).corrections), (std::vector<std::string>{"cat", "cast"}));
    const auto favourCast = [](const std::string& word) { return word == "cast" ? 100.0 : 1.0; };
    const LookupResult boosted = lookUp("ca", 2, favourCast);
    EXPECT_EQ(words(boosted.corrections), (std::vector<std::string>{"cast", "cat"}));
    // The factor is added as a logarithm: log(120) - 0.4 + log(100) is about 8.99 and passes "cat"
    // at about 5.60. The 0.4 is the penalty for two missing letters, against 0.1 for one.
    EXPECT_DOUBLE_EQ(boosted.corrections.front().score, std::log(120.0) - 0.4 + std::log(100.0));

    // A factor that is not a positive number changes nothing, so the order stays well defined.
    const auto broken = [](const std::string& word) {
        // Covers both kinds of unusable factor at once: "cast" gets no number at all and every
        // other word a negative one. A NaN score would break the strict ordering that sorting
        // relies on.
        return word == "cast" ? std::numeric_limits<double>::quiet_NaN() : -1.0;
    };
    EXPECT_EQ(lookUp("ca", 5, broken).corrections, lookUp("ca").corrections);

    // With no context to lift the score, the preference alone has to bring "cast" ahead of the
    // more frequent "cat".
    const auto preferCast = [](const std::string& word) { return word == "cast"; };
    EXPECT_EQ(words(lookUp("ca", 2, {}, preferCast).corrections), (std::vector<std::string>{"cast", "cat"}));
}

// A context lift that differs from word to word, up to 481 times, as the next-word boost gives.
double liftOf(const std::string& word) { return 1.0 + static_cast<double>(std::hash<std::string>{}(word) % 481); }

TEST(CorrectionSearch, AKnownContextCeilingKeepsTheFullRanking) {
    const auto expectSameRanking = [](const AutocompleteTrie& trie, const std::vector<std::string>& typedWords,
                                      const std::vector<SpellingCorrectionRule>& rules,
                                      const CharacterNeighbors& adjacency) {
        const CorrectionSearch search(trie);
        for (const std::string& typed : typedWords) {
            for (const int count : {1, 2, 3}) {
                const LookupResult full = search.lookUp(typed, rules, 2.0, adjacency, {}, count, liftOf, {}, {});
                // 481.0 is the highest value liftOf can return: the remainder is at most 480, plus
                // 1. The ceiling must not be lower than any real lift, or the search could skip a
                // word that belongs in the ranking.
                const LookupResult bounded =
                    search.lookUp(typed, rules, 2.0, adjacency, {}, count, liftOf, {}, {}, 481.0);
                EXPECT_EQ(bounded.corrections, full.corrections) << typed << " " << count;
            }
        }
    };
    expectSameRanking(fixtureTrie(), {"ca", "teh", "thecat", "Wrod", "wich", "th", "recieve"},
                      LatinSpellingCorrectionRules::directedRules(), LatinKeyboardAdjacency::qwertyNeighbors());

    const BundleResourceLoader resources;
    VELK_REQUIRE_GENERATED_DATA(resources.url("latin-trie", "bin"), "the trie files");
    AutocompleteTrie latin(std::make_unique<BundleResourceLoader>());
    // Must come before the searches: an unbuilt trie finds nothing, and two empty rankings would
    // compare equal without testing anything.
    latin.build("latin", Dialect::gb);
    expectSameRanking(latin, {"t", "th", "the", "teh", "wrld", "recieve", "becaus", "goverment", "x", "qu"},
                      LatinSpellingCorrectionRules::directedRules(), LatinKeyboardAdjacency::qwertyNeighbors());
}

TEST(CorrectionSearch, ScoresThatAreNoNumberRankNothing) {
    // With no number for the exponent, only completions by at most one character keep a number as score.
    const LookupResult result =
        CorrectionSearch(fixtureTrie())
            .lookUp("ca", LatinSpellingCorrectionRules::directedRules(), std::numeric_limits<double>::quiet_NaN(),
                    LatinKeyboardAdjacency::qwertyNeighbors(), {}, 20, {}, {}, {});
    EXPECT_TRUE(std::ranges::none_of(result.corrections, [](const auto& c) { return std::isnan(c.score); }));
    ASSERT_TRUE(find(result.corrections, "cat"));
    // One raised to any power is 1, even when the exponent is NaN, so the penalty for one missing
    // letter stays 0.1. "cast" lacks two letters, its penalty becomes NaN, and it has to drop out.
    EXPECT_DOUBLE_EQ(find(result.corrections, "cat")->score, std::log(300.0) - 0.1);
    EXPECT_FALSE(find(result.corrections, "cast"));
}

TEST(CorrectionSearch, ReachesNamesBelowTheNamerDot) {
    const auto trie = trieOf({{"\u00B7Bob", 40}, {"bob", 10}});
    const LookupResult result = CorrectionSearch(*trie).lookUp("bob", {}, 2.0, {}, {}, 5, {}, {}, {});
    EXPECT_TRUE(result.isValidWord);
    // The dot counts as one more letter, which costs 0.1, but not as an edit. Plain "bob" is
    // missing from the list because it is the typed word itself.
    EXPECT_EQ(result.corrections, (std::vector<SpellingCorrection>{{"\u00B7Bob", 0, 0, std::log(40.0) - 0.1}}));
}

TEST(CorrectionSearch, OffersUserWords) {
    // The first text is what gets offered and the second is what has to be typed for it.
    const std::vector<UserWord> userWords = {UserWord("Velk Keys", "velkkeys")};
    const LookupResult result = lookUp("velk", 5, {}, {}, userWords);
    ASSERT_FALSE(result.corrections.empty());
    EXPECT_EQ(result.corrections.front().word, "Velk Keys");
    // The user word ranks with a frequency of 1000. The penalty counts the four letters "keys"
    // still to be typed and not the space in the offered text.
    EXPECT_DOUBLE_EQ(result.corrections.front().score, std::log(1000.0) - SpellingTuning::lengthPenalty(4, 2.0));
    // The beginning is given as the offered text spells it, with its capital and the space that
    // follows, though neither was typed.
    EXPECT_EQ(result.beginnings, (std::vector<std::string>{"Velk "}));
    EXPECT_FALSE(result.isValidWord);

    const LookupResult whole = lookUp("velkkeys", 5, {}, {}, userWords);
    EXPECT_TRUE(whole.isValidWord);
    EXPECT_EQ(whole.exactMatches, (std::vector<ExactMatch>{{"Velk Keys", 1000, true}}));
    EXPECT_TRUE(CorrectionSearch(fixtureTrie()).isValidWord("velkkeys", userWords));
    // The start of a user word is not valid by itself; only the whole typed form is.
    EXPECT_FALSE(CorrectionSearch(fixtureTrie()).isValidWord("velk", userWords));
    EXPECT_TRUE(CorrectionSearch(fixtureTrie()).isValidWord("their", {}));
}

TEST(CorrectionSearch, AnEmptyWordOrUnbuiltTrieFindsNothing) {
    EXPECT_EQ(lookUp(""), LookupResult{});
    // Has no loader and is never built, so the search must cope with a trie that holds no words.
    const AutocompleteTrie unbuilt(nullptr);
    EXPECT_EQ(CorrectionSearch(unbuilt).lookUp("cat", LatinSpellingCorrectionRules::directedRules(), 2.0,
                                               LatinKeyboardAdjacency::qwertyNeighbors(), {}, 5, {}, {}, {}),
              LookupResult{});
    EXPECT_FALSE(CorrectionSearch(unbuilt).isValidWord("cat", {}));
}

TEST(CorrectionSearch, ReadsAWordAsStemAndGraftedEnding) {
    const auto trie = graftedTrie();
    const CorrectionSearch search(*trie);
    const LookupResult result = search.lookUp("walking", {}, 2.0, {}, {}, 5, {}, {}, {});
    // The word is not stored whole, so there is no exact match. It is valid only through its stem
    // "walk" and the grafted ending.
    EXPECT_TRUE(result.exactMatches.empty());
    EXPECT_EQ(result.composedStem, (ComposedStem{3, {{"walk", 100, false}}, {"walking"}}));
    EXPECT_TRUE(result.isValidWord);
    EXPECT_EQ(result.beginnings, (std::vector<std::string>{"walking"}));

    // The stem typed alone offers its inflection at the graft's price, one edit away.
    const LookupResult stem = search.lookUp("walk", {}, 2.0, {}, {}, 5, {}, {}, {});
    ASSERT_EQ(stem.corrections.size(), 1U);
    // 3.0 is the log frequency the graft gives the inflected word, and 0.9 the penalty for three
    // missing letters, 0.1 times 3 squared. Entering the graft counts as the one edit but adds no
    // weight.
    EXPECT_EQ(stem.corrections.front(), (SpellingCorrection{"walking", 1, 0, 3.0 - 0.9}));
}

}  // namespace
}  // namespace velk
