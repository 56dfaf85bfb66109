/*
 * Runs the user dictionary over the real Enchant and word lists on disk, and checks that its
 * answers, the files and its observer's reports agree. The fixture gives Enchant a fresh folder,
 * and the tests write .dic lists and .exc exclusions there as another program would. What is read
 * from disk is adopted on the main queue, so a test has to drive that queue through observes(),
 * runUntil() or settle() before it looks at reports. Lists meant for the first read are written
 * before start().
 */
#include "Server/SpellCheckerUserDictionary.hpp"

#include "Server/SystemSpellChecker.hpp"
#include "support/MainQueueDriver.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace velk {
namespace {

using Words = UserDictionary::Words;
namespace fs = std::filesystem;

// A dictionary over the real Enchant, with its personal word lists in a fresh folder, and the words its
// observer was given.
struct SpellCheckerFixture {
    // Declared first so that it is destroyed last: the lists stay on disk until the queue and the
    // dictionary are gone.
    testing::TemporaryDirectory folder;
    testing::MainQueueDriver queue;
    std::unique_ptr<SpellCheckerUserDictionary> dictionary;
    std::vector<Words> observed;

    explicit SpellCheckerFixture(std::vector<fs::path> extraFolders = {}) {
        // Has to come before systemDirectories() and the SystemSpellChecker below, so that the
        // test's folder is used and not the user's own lists. The variable belongs to the whole
        // process, so two fixtures must not be alive at once.
        setenv("ENCHANT_CONFIG_DIR", folder.path().c_str(), 1);
        std::vector<fs::path> folders = SpellCheckerUserDictionary::systemDirectories();
        // The extra folders go last because the order counts: of one key in two folders, the first
        // folder's word stays.
        folders.insert(folders.end(), extraFolders.begin(), extraFolders.end());
        dictionary = std::make_unique<SpellCheckerUserDictionary>(folders, std::make_unique<SystemSpellChecker>());
    }
    SpellCheckerFixture(const SpellCheckerFixture&) = delete;
    SpellCheckerFixture& operator=(const SpellCheckerFixture&) = delete;
    ~SpellCheckerFixture() {
        // The observer appends to observed, which as the last member would be destroyed before the
        // dictionary. Resetting here ends the dictionary first, while the variable is still set as
        // well.
        dictionary.reset();
        unsetenv("ENCHANT_CONFIG_DIR");
    }

    void start() {
        dictionary->observeChanges([this](const Words& words) { observed.push_back(words); });
    }

    // Runs the main queue until the observer was last given these words, or fails after a while.
    bool observes(const Words& words) {
        // Only the last report counts, so states passed through on the way do no harm. A report
        // that already matches returns true at once.
        return runUntil([&] { return !observed.empty() && observed.back() == words; });
    }

    // Measures real time, since changes on disk are noticed at the system's pace. The queue runs
    // before each check, and false comes only after the full five seconds.
    bool runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            queue.runUntilIdle();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Lets reads and the watch's bursts settle.
    void settle() {
        // There is no condition to end this early: the whole 400 ms pass, so that an unwanted late
        // report has time to show up.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
        while (std::chrono::steady_clock::now() < end) {
            queue.runUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    fs::path list(const std::string& name) const { return folder.path() / name; }
};

// Writes a file in place, as an editor or another program might.
void write(const fs::path& path, const std::string& text) {
    // Truncating empties the file before the text arrives, so a reader may briefly find the list
    // empty or cut short.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A missing file gives empty text too, so comparing with "" does not tell an emptied list from a
// removed one.
std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SpellCheckerUserDictionary, AddLearnsTheWordThroughEnchantAndHoldsItsStoredForm) {
    struct Case {
        const char* word;
        const char* stored;
    };
    const Case cases[] = {
        {"Velkish", "Velkish"},
        {"Don\u2019t", "Don't"},
        {"co\u00ADop", "coop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        SpellCheckerFixture f;
        f.start();
        f.settle();
        EXPECT_EQ(f.dictionary->add(c.word), Words{c.stored});
        EXPECT_EQ(read(f.list("en_GB.dic")), std::string(c.word) + "\n");
        // Enchant's own write is read back to the same words.
        f.settle();
        EXPECT_EQ(f.dictionary->refresh(), Words{c.stored});
        f.settle();
        // This includes reports from before the add, so loading a folder without lists must not
        // report an empty set either.
        for (const auto& words : f.observed) EXPECT_EQ(words, Words{c.stored});
    }
}

TEST(SpellCheckerUserDictionary, AddOfAWordEnchantDoesNotTakeLearnsNothing) {
    // A line break would split the entry in two, "#" starts a comment line in a list, and the last
    // word is not valid UTF-8.
    for (const char* word : {"", "two\nwords", "line\rfeed", "#tag", "\xff\xfe"}) {
        SCOPED_TRACE(word);
        SpellCheckerFixture f;
        f.start();
        write(f.list("en_GB.dic"), "Velkish\n");
        // Waiting for a known word first makes the later checks tell "unchanged" from "not loaded
        // yet".
        ASSERT_TRUE(f.observes({"Velkish"}));
        EXPECT_EQ(f.dictionary->add(word), Words{"Velkish"});
        EXPECT_EQ(read(f.list("en_GB.dic")), "Velkish\n");
        f.settle();
        EXPECT_EQ(f.observed.back(), Words{"Velkish"});
    }
}

TEST(SpellCheckerUserDictionary, RemoveUnlearnsTheStoredFormInEveryLanguageHoldingIt) {
    SpellCheckerFixture f;
    write(f.list("en_GB.dic"), "Colour\nHue\n");
    write(f.list("en_US.dic"), "colour\n");
    f.start();
    // Spellings that differ only in case both stay here because different languages hold them;
    // within one language a single one would.
    ASSERT_TRUE(f.observes({"Colour", "colour", "Hue"}));

    // Earlier reports rightly hold the word and are skipped below. A count is kept, not an
    // iterator, because new reports may move the vector's storage.
    const auto before = f.observed.size();
    EXPECT_EQ(f.dictionary->remove("COLOUR"), Words{"Hue"});
    // Read without running the queue, so both files must be rewritten by the time remove()
    // returns.
    EXPECT_EQ(read(f.list("en_GB.dic")), "Hue\n");
    EXPECT_EQ(read(f.list("en_US.dic")), "");
    f.settle();
    EXPECT_EQ(f.dictionary->refresh(), Words{"Hue"});
    f.settle();
    // The lists read back hold no trace of the word.
    for (auto words = f.observed.begin() + before; words != f.observed.end(); ++words) EXPECT_EQ(*words, Words{"Hue"});

    // A word no list holds changes nothing.
    EXPECT_EQ(f.dictionary->remove("Velkish"), Words{"Hue"});
    EXPECT_EQ(read(f.list("en_GB.dic")), "Hue\n");
}

TEST(SpellCheckerUserDictionary, ListsEditedByAnotherProgramAreFollowed) {
    SpellCheckerFixture f;
    f.start();
    f.settle();

    // No list existed when the watch began, so a newly created file has to be noticed too.
    write(f.list("en_GB.dic"), "Zyx\n");
    EXPECT_TRUE(f.observes({"Zyx"}));

    // Replaced by rename, as programs that write atomically do.
    write(f.folder.path() / "new", "Quor\n");
    fs::rename(f.folder.path() / "new", f.list("en_US.dic"));
    EXPECT_TRUE(f.observes({"Zyx", "Quor"}));

    // Enchant unlearning elsewhere rewrites the list and adds the exclusion.
    write(f.list("en_GB.exc"), "Zyx\n");
    // The line "Zyx" is still in en_GB.dic; the exclusion alone hides it.
    EXPECT_TRUE(f.observes({"Quor"}));

    fs::remove(f.list("en_US.dic"));
    EXPECT_TRUE(f.observes({}));
}

TEST(SpellCheckerUserDictionary, ListsAreReadAsEnchantWritesThemAndDuplicatesResolveInAFixedOrder) {
    struct Case {
        const char* name;
        const char* britishList;
        const char* britishExclusions;
        const char* secondFolderList;
        Words words;
    };
    const Case cases[] = {
        {"comments and empty lines are no words", "#Colour\n\nHue\n", "", "", {"Hue"}},
        {"excluded lines are no words", "Colour\nHue\n", "Hue\n", "", {"Colour"}},
        {"of one key in one list, the last line stays", "Colour\ncolour\n", "", "", {"colour"}},
        {"the quotation mark and the apostrophe are one key", "don\u2019t\nDon't\n", "", "", {"Don't"}},
        {"of one key in two folders, the first folder's stays", "Colour\n", "", "COLOUR\nHue\n", {"Colour", "Hue"}},
        {"a list without a final line feed", "Colour\nHue", "", "", {"Colour", "Hue"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the fixture so that this folder outlives the dictionary that reads it.
        testing::TemporaryDirectory second;
        SpellCheckerFixture f({second.path()});
        write(f.list("en_GB.dic"), c.britishList);
        write(f.list("en_GB.exc"), c.britishExclusions);
        write(second.path() / "en_GB.dic", c.secondFolderList);
        f.start();
        EXPECT_TRUE(f.observes(c.words));
    }
}

TEST(SpellCheckerUserDictionary, AReadThatStartedBeforeAnAddIsDropped) {
    SpellCheckerFixture f;
    write(f.list("en_US.dic"), "Hue\n");
    f.start();
    // The first read is under way or done, but not yet adopted on the main queue.
    EXPECT_EQ(f.dictionary->add("Velkish"), Words{"Velkish"});
    f.settle();
    f.settle();
    // "Hue" can only come from a read adopted after the add, as the answer to add() did not have
    // it yet.
    EXPECT_EQ(f.dictionary->refresh(), (Words{"Hue", "Velkish"}));
    EXPECT_TRUE(f.observes({"Hue", "Velkish"}));
    // A read begun before the add would report "Hue" alone, so a report without "Velkish" means
    // that a stale read was adopted.
    for (const auto& words : f.observed) EXPECT_TRUE(words.contains("Velkish"));
}

TEST(SpellCheckerUserDictionary, AnUnreadableListIsLoggedOnceAndTheOthersStillLoad) {
    SpellCheckerFixture f;
    const std::string broken = f.list("en_GB.dic").string();
    // One line of invalid UTF-8 fails the whole list: "Colour" must not appear until the file is
    // mended.
    write(broken, "Colour\n\xff\n");
    write(f.list("en_US.dic"), "Color\n");
    ::testing::internal::CaptureStderr();
    f.start();
    EXPECT_TRUE(f.observes({"Color"}));
    // Gives the list, still broken, another chance to fail, which must not log the message a
    // second time.
    f.dictionary->refresh();
    f.settle();
    write(broken, "Colour\n");
    EXPECT_TRUE(f.observes({"Color", "Colour"}));
    const std::string log = ::testing::internal::GetCapturedStderr();

    const std::string failed = "Could not read the spell checker's words from " + broken + ": ";
    const auto first = log.find(failed);
    // Stops the test when nothing was found, as npos + 1 is 0 and the next search would start
    // over.
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(failed, first + 1), std::string::npos) << log;
    EXPECT_NE(log.find("Can read the spell checker's words from " + broken + " again"), std::string::npos) << log;
}

}  // namespace
}  // namespace velk
