/*
 * Compares the QWERTY neighbour map with a hand-written table of the 26 lower-case letters, then
 * checks that a sample of other characters has no entry.
 */
#include "Wordmend/LatinKeyboardAdjacency.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

// A set drops order, so the neighbours in the table below may be written in any order.
std::set<std::string> letters(std::string_view text) {
    std::set<std::string> result;
    for (char c : text) {
        result.insert(std::string(1, c));
    }
    return result;
}

TEST(LatinKeyboardAdjacency, GivesTheKeysTouchingEachLetter) {
    // Neighbours are mutual here: s lists z and z lists s, so a change to one row needs the
    // matching change in the other.
    const std::vector<std::pair<std::string, std::string_view>> expected = {
        {"q", "wa"},    {"w", "qeas"},  {"e", "wrsd"},  {"r", "etdf"},  {"t", "ryfg"},  {"y", "tugh"},  {"u", "yihj"},
        {"i", "uojk"},  {"o", "ipkl"},  {"p", "ol"},    {"a", "qws"},   {"s", "weadz"}, {"d", "ersfx"}, {"f", "rtdgc"},
        {"g", "tyfhv"}, {"h", "yugjb"}, {"j", "uihkn"}, {"k", "iojlm"}, {"l", "opk"},   {"z", "sx"},    {"x", "dzc"},
        {"c", "fxv"},   {"v", "gcb"},   {"b", "hvn"},   {"n", "jbm"},   {"m", "kn"},
    };
    const CharacterNeighbors& neighbors = LatinKeyboardAdjacency::qwertyNeighbors();
    // Equal sizes, together with a successful lookup of each expected letter, rule out extra keys
    // in the map.
    EXPECT_EQ(neighbors.size(), expected.size());
    for (const auto& [letter, around] : expected) {
        const auto found = neighbors.find(letter);
        ASSERT_NE(found, neighbors.end()) << letter;
        EXPECT_EQ(found->second, letters(around)) << letter;
    }
}

TEST(LatinKeyboardAdjacency, HasNoEntryForCapitalsOrOtherCharacters) {
    const CharacterNeighbors& neighbors = LatinKeyboardAdjacency::qwertyNeighbors();
    for (const char* other : {"A", "Q", "1", "'", "-", " ", "\u00E9"}) {
        EXPECT_FALSE(neighbors.contains(other)) << other;
    }
}

}  // namespace
}  // namespace velk
