/*
 * Exercises learning and unlearning words through Enchant, and checks the results in the word list
 * files it writes. The fixture points Enchant at a temporary folder through an environment
 * variable, which holds for the whole process, so just one fixture may be alive at a time.
 */
#include "Platform/Desktop/SpellChecker.hpp"

#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace velk {
namespace {

using Outcome = SpellChecker::Outcome;

// Enchant with its personal word lists in a fresh folder.
struct EnchantFixture {
    testing::TemporaryDirectory folder;
    std::unique_ptr<SpellChecker> spellChecker;

    EnchantFixture() {
        // Has to be set before the checker is made, so that Enchant starts out with this folder
        // and not the user's own.
        setenv("ENCHANT_CONFIG_DIR", folder.path().c_str(), 1);
        spellChecker = std::make_unique<SpellChecker>();
    }
    EnchantFixture(const EnchantFixture&) = delete;
    EnchantFixture& operator=(const EnchantFixture&) = delete;
    ~EnchantFixture() {
        // The checker goes while its folder and the variable are still there.
        spellChecker.reset();
        unsetenv("ENCHANT_CONFIG_DIR");
    }

    // A missing file also reads as an empty string, so an empty result does not show that the list
    // exists.
    std::string list(const std::string& name) const {
        std::ifstream in(folder.path() / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST(SpellChecker, TheWordListFolderIsEnchantsOwn) {
    EnchantFixture f;
    EXPECT_EQ(SpellChecker::personalWordListFolder(), f.folder.path());
    unsetenv("ENCHANT_CONFIG_DIR");
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string kept = configHome != nullptr ? configHome : "";
    setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
    EXPECT_EQ(SpellChecker::personalWordListFolder(), std::filesystem::path("/somewhere/config/enchant"));
    // A variable that was unset is unset again, not left set to an empty string.
    if (configHome != nullptr) {
        setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

TEST(SpellChecker, LearningAndUnlearningGoThroughThePersonalWordList) {
    EnchantFixture f;
    EXPECT_EQ(f.spellChecker->learn("Velkish", "en_GB"), Outcome::done);
    EXPECT_EQ(f.spellChecker->learn("Colour", "en_GB"), Outcome::done);
    EXPECT_EQ(f.list("en_GB.dic"), "Velkish\nColour\n");
    EXPECT_EQ(f.spellChecker->unlearn("Velkish", "en_GB"), Outcome::done);
    EXPECT_EQ(f.list("en_GB.dic"), "Colour\n");
    // Unlearning both takes the word out of the added words and puts it among the excluded ones.
    EXPECT_EQ(f.list("en_GB.exc"), "Velkish\n");
}

TEST(SpellChecker, WordsThatCannotStandAsOneLineAndLanguagesWithoutADictionaryAreRefused) {
    EnchantFixture f;
    // A line break would split the entry, # starts a comment in Enchant's lists, and the last word
    // is not valid UTF-8.
    for (const char* word : {"", "two\nwords", "line\rfeed", "#tag", "\xff\xfe"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(f.spellChecker->learn(word, "en_GB"), Outcome::refused);
        EXPECT_EQ(f.spellChecker->unlearn(word, "en_GB"), Outcome::refused);
    }
    EXPECT_EQ(f.list("en_GB.dic"), "");
    EXPECT_EQ(f.list("en_GB.exc"), "");
    // The word was accepted for en_GB above, so here it is the language that fails.
    EXPECT_EQ(f.spellChecker->learn("Velkish", "xx_YY"), Outcome::noDictionary);
    EXPECT_EQ(f.spellChecker->unlearn("Velkish", "xx_YY"), Outcome::noDictionary);
}

}  // namespace
}  // namespace velk
