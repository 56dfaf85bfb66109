#include "tools/trie-builder/LatinWordSource.hpp"
#include "tools/trie-builder/ShavianWordSource.hpp"

#include "Platform/Foundation/Files.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <map>

namespace velk {
namespace {

// Dialects as bits of a mask; a word that both lists hold is universal rather than gb and us
// together.
constexpr std::uint8_t universal = 1;
constexpr std::uint8_t gb = 2;
constexpr std::uint8_t us = 4;

// Two small lists: a British and an American spelling each, and words both list.
LatinWordLists listsIn(const std::filesystem::path& folder) {
    // The files must be on disk before the lists are constructed from their paths. Besides the
    // spelling pairs they hold entries that the expected words lack: "b", the lower-case "i",
    // "Frob" and "frob's".
    files::writeAtomically(folder / "british",
                           "colour\ncentre\naeroplane\nFrob\nfrob's\nthe\nI\ni\nb\nMay\nmay\nLondon\n");
    files::writeAtomically(folder / "american", "color\ncenter\nairplane\nFrob\nthe\nI\ni\nb\nMay\nmay\nLondon\n");
    return LatinWordLists(folder / "british", folder / "american");
}

class WordSource : public ::testing::Test {
protected:
    // Probabilities of lower-case words, as the language model gives them.
    static std::optional<double> probability(const std::vector<std::string>& words) {
        // The key is a sequence of words, so "a bit" has a probability of its own that is not
        // derived from those of "a" and "bit".
        static const std::map<std::vector<std::string>, double> model = {
            {{"the"}, 0.05},   {{"i"}, 0.02},      {{"may"}, 1e-4},    {{"london"}, 1e-5},  {{"colour"}, 1e-6},
            {{"color"}, 2e-6}, {{"there"}, 0.002}, {{"their"}, 0.003}, {{"a", "bit"}, 1e-5}};
        // No value means that the model does not know the words, which is different from a
        // probability of 0.
        const auto found = model.find(words);
        return found == model.end() ? std::nullopt : std::optional<double>(found->second);
    }

    // The order of these members matters: the lists are made from files in the folder, so the
    // folder must be constructed first.
    testing::TemporaryDirectory folder;
    UnsuggestedWords unsuggested{{"frob"}};
    LatinWordLists lists = listsIn(folder.path());
};

TEST_F(WordSource, LatinWordsTakeTheirListsAndTheModelsCounts) {
    // A count is the probability times 10^10: "i" at 0.02 gives 200,000,000 and "colour" at 1e-6
    // gives 10,000. Words unknown to the model get the fixed frequency instead. The comparison
    // includes the order, which puts capitals before lower case.
    const std::vector<DialectWord> expected = {
        {"I", universal, 200'000'000},
        {"London", universal, 100'000},
        {"May", universal, unknownWordFrequency},  // its lower-case twin keeps the count
        {"aeroplane", gb, unknownWordFrequency},
        {"airplane", us, unknownWordFrequency},
        {"center", us, unknownWordFrequency},
        {"centre", gb, unknownWordFrequency},
        {"color", us, 20'000},
        {"colour", gb, 10'000},
        {"may", universal, 1'000'000},
        {"the", universal, 500'000'000},
    };
    EXPECT_EQ(LatinWordSource::words(lists, unsuggested, probability), expected);
}

// Several Latin words can share a Shavian spelling. Their dialects are united and their
// probabilities added before the count is taken: "there" and "their" give 0.002 + 0.003 = 0.005,
// hence 50,000,000.
TEST_F(WordSource, ShavianSpellingsJoinTheDialectsAndCountsOfTheirLatinWords) {
    const std::string colour = "\U00010452\U00010473\U00010464\U0001047C";
    const std::string centre = "\U00010455\U00010467\U0001046F\U00010451\U0001047C";
    const std::string aeroplane = "\U0001047A\U0001047C\U00010450\U00010464\U00010471\U0001046F";
    const std::string there = "\U0001045E\U0001047A";
    const std::string unknown = "\U00010465\U00010466";
    // "aeroplane" is in the British list alone, and its American counterpart is a different word
    // with other sounds, so it stays gb. The phrase is in neither list and counts as universal.
    const std::vector<ReadLexiconEntry> lexicon = {
        {{"colour"}, std::nullopt, colour},
        {{"color"}, std::nullopt, colour},
        {{"centre"}, std::nullopt, centre},
        {{"aeroplane"}, std::nullopt, aeroplane},
        {{"there"}, std::nullopt, there},
        {{"their"}, std::nullopt, there},
        {{"there"}, "RB", there},  // the same Latin word counts once
        {{"a", "bit"}, std::nullopt, "\U00010469 \U0001045A"},
        {{"Zyx"}, std::nullopt, unknown},
        {{"frob"}, std::nullopt, "\U00010453\U0001046E\U00010474\U0001045A"},  // unsuggested
    };
    // Keyed by spelling, so this test does not depend on the order in which the source gives its
    // words.
    std::map<std::string, DialectWord> words;
    for (const DialectWord& word : ShavianWordSource::words(lexicon, lists, unsuggested, probability)) {
        words.emplace(word.spelling, word);
    }
    const std::vector<DialectWord> expected = {
        {colour, universal, 30'000},                // gb colour and us color
        {centre, universal, unknownWordFrequency},  // the American list spells it center
        {aeroplane, gb, unknownWordFrequency},      // a word of its own
        {there, universal, 50'000'000},
        {"\U00010469 \U0001045A", universal, 100'000},
        {unknown, universal, unknownWordFrequency},  // in neither list
    };
    // Equal sizes rule out an extra spelling, such as that of the unsuggested "frob", which the
    // loop below would not notice.
    ASSERT_EQ(words.size(), expected.size());
    for (const DialectWord& word : expected) {
        EXPECT_EQ(words.at(word.spelling), word) << word.spelling;
    }
}

}  // namespace
}  // namespace velk
