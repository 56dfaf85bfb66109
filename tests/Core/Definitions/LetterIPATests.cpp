#include "Core/Definitions/LetterIPA.hpp"

#include "Platform/Foundation/Text.hpp"
#include "Wordmend/ShavianCharacters.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velk {
namespace {

TEST(LetterIPA, EveryLetterHasOneDistinctSound) {
    const auto& sounds = LetterIPA::sounds();
    EXPECT_EQ(sounds.size(), 54U);
    std::set<std::string> distinct;
    std::size_t plainLetters = 0;
    for (const auto& [letter, sound] : sounds) {
        distinct.insert(sound);
        const std::u32string scalars = text::scalars(letter);
        ASSERT_TRUE(ShavianCharacters::isShavianLetter(scalars.front())) << letter;
        EXPECT_EQ(text::graphemeCount(letter), 1U) << letter;  // a variant letter is one character
        if (scalars.size() == 1) {
            ++plainLetters;
        } else {
            EXPECT_EQ(scalars, (std::u32string{scalars.front(), 0xFE00})) << letter;
        }
    }
    EXPECT_EQ(plainLetters, 48U);
    EXPECT_EQ(distinct.size(), sounds.size());
    EXPECT_EQ(sounds.at("\U0001045C"), "\u0261");  // the IPA letter, not the ASCII g
    EXPECT_EQ(LetterIPA::related().size(), 38U);
    EXPECT_EQ(LetterIPA::related().at("\U0001047F"), "y");
}

TEST(LetterIPA, FindsTheLetterWhoseSoundEndsAText) {
    struct Case {
        std::string text;
        std::optional<std::string> letter;
    };
    const std::vector<Case> cases = {
        {"", std::nullopt},          {"p", "\U00010450"},
        {"stɑːr", "\U00010478"},                                    // the longest sound wins over "r"
        {"ɔːr", "\U00010479"},       {"ʃər", "\U0001047C"},         // "ər" over "r"
        {"lɒx", "\U00010452\uFE00"},                                // a variant letter comes back with its selector
        {"ʁ", std::nullopt},                                        // a related sound is no sound of its own
        {"q", std::nullopt},         {"\U00010450", std::nullopt},  // a letter is not a sound
        {"ʊ", "\U0001046B"},         {"əʊ", "\U00010474"},
    };
    for (const auto& [text, letter] : cases) {
        EXPECT_EQ(LetterIPA::letter(text), letter) << text;
    }
}

TEST(LetterIPA, TheLongestSoundEndingTheTextWins) {
    struct Case {
        std::string text;
        std::string letter;
    };
    const std::vector<Case> cases = {
        {"ðeə", "\U0001047A\uFE00"},  // "eə" over "ə"
        {"beər", "\U0001047A"},       // "eər" over "ər" and "r"
        {"ɪə", "\U0001047E"},         // a text of two characters is tried whole
        {"ədʒ", "\U00010461"},        // "dʒ" over "ʒ"
        {"kjuː", "\U0001047F"},       // "juː" over "uː"
    };
    for (const auto& [text, letter] : cases) {
        EXPECT_EQ(LetterIPA::letter(text), letter) << text;
    }
}

}  // namespace
}  // namespace velk
