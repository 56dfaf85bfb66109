/*
 * Checks which sound a key makes, when it may be heard, and the folder the clicks work in. A
 * recording engine takes the place of the real one, so sounds are compared as numbers. The folder
 * tests redirect XDG_RUNTIME_DIR to a temporary directory and put it back afterwards, because the
 * folder's path follows from that variable and the process id.
 */
#include "Keyboard/KeyClicks.hpp"

#include "Core/Keys/KeyModel.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/Error.hpp"
#include "support/TemporaryConfigHome.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace velk {
namespace {

namespace fs = std::filesystem;

// Keeps the sound numbers in the order played, so a test can check both that nothing played and
// exactly what did.
class RecordingClickEngine final : public KeyClickEngine {
public:
    void play(std::uint32_t sound) override { played.push_back(sound); }
    std::vector<std::uint32_t> played;
};

KeyModel key(std::string identifier, KeyType type) {
    return KeyModel({.identifier = std::move(identifier), .primaryLabel = "x", .keyType = type});
}

// Delete is recognized in either capitalization and has its own number. Other special keys share
// theirs with space, and characters have a third.
TEST(KeyClicks, EachKindOfKeyHasItsSound) {
    struct Case {
        const char* identifier;
        KeyType type;
        std::uint32_t sound;
    };
    const Case cases[] = {
        {"delete", KeyType::special, 1155}, {"Delete", KeyType::special, 1155}, {"shift", KeyType::special, 1156},
        {"return", KeyType::special, 1156}, {"space", KeyType::space, 1156},    {"𐑐", KeyType::character, 1104},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(KeyClicks::soundFor(key(test.identifier, test.type)), test.sound) << test.identifier;
    }
}

TEST(KeyClicks, PlayOnlyWithFullAccessAndTheSettingOn) {
    auto engine = std::make_shared<RecordingClickEngine>();
    // The test keeps its own shared pointer, so it can still read the recording after handing the
    // engine over.
    KeyClicks::setEngine(engine);
    const KeyModel letter = key("𐑐", KeyType::character);

    // Each of the two calls fails just one condition: first access is missing, then the setting is
    // off. Either alone must silence the click.
    UserSettings::setKeyboardClicks(true);
    KeyClicks::play(letter, false);
    UserSettings::setKeyboardClicks(false);
    KeyClicks::play(letter, true);
    EXPECT_TRUE(engine->played.empty());

    UserSettings::setKeyboardClicks(true);
    KeyClicks::play(key("delete", KeyType::special), true);
    EXPECT_EQ(engine->played, std::vector<std::uint32_t>{1155});
}

class KeyClicksFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied into a string before setenv, since the pointer from getenv may no
        // longer be valid once the variable changes.
        if (const char* earlier = std::getenv("XDG_RUNTIME_DIR")) saved_ = earlier;
        setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1);
    }
    void TearDown() override {
        // An empty string stands for a variable that was not set, so it is removed and not left
        // behind as an empty value.
        if (saved_.empty()) {
            unsetenv("XDG_RUNTIME_DIR");
        } else {
            setenv("XDG_RUNTIME_DIR", saved_.c_str(), 1);
        }
    }
    testing::TemporaryDirectory runtime_;
    std::string saved_;
};

TEST_F(KeyClicksFolderTest, TheFolderIsTheProcessOwnInTheRuntimeFolderOnlyTheUserCanOpen) {
    const fs::path folder = KeyClicks::prepareWorkingDirectory();
    EXPECT_EQ(folder, runtime_.path() / ("KeyClicks-" + std::to_string(::getpid())));
    // The mask keeps just the nine read, write and execute bits, so special mode bits play no part
    // in the comparison.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(KeyClicks::prepareWorkingDirectory(), folder);  // its own folder, made earlier, is kept
}

TEST_F(KeyClicksFolderTest, AFolderThatIsNotTheProgramsOwnIsRefused) {
    const fs::path folder = KeyClicks::workingDirectory();
    // The chmod sets the mode outright, so the umask of the run cannot turn this into a private
    // folder that would be accepted.
    fs::create_directory(folder);
    ::chmod(folder.c_str(), 0755);
    EXPECT_THROW((void)KeyClicks::prepareWorkingDirectory(), Error);

    // A link at the expected path is refused too, even though it leads to a directory the same
    // user has just made.
    fs::remove(folder);
    fs::create_directory(runtime_.path() / "elsewhere");
    fs::create_directory_symlink(runtime_.path() / "elsewhere", folder);
    EXPECT_THROW((void)KeyClicks::prepareWorkingDirectory(), Error);
}

TEST_F(KeyClicksFolderTest, WithoutARuntimeFolderAFreshUnguessableFolderStandsIn) {
    // With no runtime folder, two calls must give two different folders, and neither the process
    // id nor the temporary path may be enough to predict the name.
    unsetenv("XDG_RUNTIME_DIR");
    const fs::path first = KeyClicks::prepareWorkingDirectory();
    const fs::path second = KeyClicks::prepareWorkingDirectory();
    EXPECT_NE(first, second);
    EXPECT_NE(first, fs::temp_directory_path() / ("KeyClicks-" + std::to_string(::getpid())));
    EXPECT_EQ(fs::status(first).permissions() & fs::perms::all, fs::perms::owner_all);
    // The test removes these itself. fs::remove takes a directory only when it is empty, so this
    // also relies on the call leaving nothing inside.
    fs::remove(first);
    fs::remove(second);
}

TEST_F(KeyClicksFolderTest, NoFullAccessMakesNoEngine) {
    UserSettings::setKeyboardClicks(true);
    KeyClicks::play(key("𐑐", KeyType::character), false);
    // Asking for the path does not create the folder, so its absence shows that the refused click
    // stopped before any preparation.
    EXPECT_FALSE(fs::exists(KeyClicks::workingDirectory()));
}

}  // namespace
}  // namespace velk
