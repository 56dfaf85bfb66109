/*
 * Opens stores on files in temporary folders, changes them through the public calls and then
 * checks what a second store or a raw read of the file finds. A lookup prefers a stored value to a
 * registered one, and only stored ones are written. Closing the first store, or simply opening
 * another on the same path, shows what has really reached the disk. Several tests put a file in
 * place before the store is built, because the damaged and unreadable cases turn on what opening
 * does with it.
 */
#include "Platform/Foundation/UserDefaults.hpp"

#include "Platform/Foundation/Json.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "support/TemporaryConfigHome.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>

namespace velk {
namespace {

// Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
// string, not an error.
std::string contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The parent folder is made first, since a DefaultsFile starts without it. The stream is a
// temporary, flushed and closed at the end of its statement, so a store opened next sees the whole
// text.
void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A defaults file in a folder of its own that is not there yet.
struct DefaultsFile {
    // Declared before path, whose initializer uses it: members are initialized in the order of
    // declaration.
    testing::TemporaryDirectory folder;
    std::filesystem::path path = folder.path() / "velk-keys" / "defaults.json";
};

TEST(UserDefaults, StoredValuesCoverRegisteredOnesUntilRemoved) {
    const DefaultsFile defaultsFile;
    const auto& file = defaultsFile.path;
    UserDefaults defaults(file);
    defaults.registerDefaults({{"autoFormFractions", true}, {"selectedDictionary", "shavian-gb"}});
    EXPECT_EQ(defaults.object("autoFormFractions"), PropertyListValue(true));
    EXPECT_EQ(defaults.object("unknown"), std::nullopt);

    defaults.set("autoFormFractions", false);
    EXPECT_EQ(defaults.object("autoFormFractions"), PropertyListValue(false));
    defaults.registerDefaults({{"autoFormFractions", true}});
    EXPECT_EQ(defaults.object("autoFormFractions"), PropertyListValue(false))
        << "registering never covers a stored value";

    defaults.removeObject("autoFormFractions");
    EXPECT_EQ(defaults.object("autoFormFractions"), PropertyListValue(true));
}

TEST(UserDefaults, OnlyStoredValuesReachTheFile) {
    const DefaultsFile defaultsFile;
    const auto& file = defaultsFile.path;
    {
        // The inner scope ends this store before the file is read, so anything it writes on
        // closing is included.
        UserDefaults defaults(file);
        defaults.registerDefaults({{"registered", "in memory"}});
        defaults.set("stored", "on disk");
    }
    const auto saved = json::parse(contents(file));
    EXPECT_EQ(saved, json::Value({{"stored", "on disk"}}));
    UserDefaults reopened(file);
    EXPECT_EQ(reopened.string("stored"), "on disk");
    EXPECT_EQ(reopened.object("registered"), std::nullopt);
}

TEST(UserDefaults, EveryKindSurvivesTheFile) {
    const DefaultsFile defaultsFile;
    const auto& file = defaultsFile.path;
    using Array = PropertyListValue::Array;
    using Dictionary = PropertyListValue::Dictionary;
    // The integer is -(2^53 + 1), which a double would round to -9007199254740992, so integers
    // must not pass through one. The dictionaries with $date and $data are the hard cases: written
    // plainly, they would be read back as a date and as the bytes 00 FF, so the file has to mark
    // them as ordinary dictionaries.
    const std::pair<const char*, PropertyListValue> cases[] = {
        {"boolean", true},
        {"integer", std::int64_t{-9'007'199'254'740'993}},
        {"real", 2.5},
        {"string", "𐑖𐑱𐑝𐑾𐑯 \"quoted\" / slash"},
        {"data", PropertyListValue::Data{std::byte{0}, std::byte{0xFF}, std::byte{0x10}, std::byte{0x80}}},
        {"one byte", PropertyListValue::Data{std::byte{0x7F}}},
        {"no bytes", PropertyListValue::Data{}},
        {"date", PropertyListValue::Date{599529600.5}},
        {"array", Array{"igc", "imperial", Array{1, false}}},
        {"dictionary", Dictionary{{"rename", Dictionary{{"from", "a"}, {"to", "b"}}}, {"empty", Dictionary{}}}},
        // Dictionaries shaped like the file's own forms of data and dates stay dictionaries.
        {"like a date", Dictionary{{"$date", 599529600.5}}},
        {"like data", Dictionary{{"$data", "AP8="}}},
        {"like a wrapped one", Dictionary{{"$dictionary", Dictionary{{"$date", "now"}}}}},
        {"nested", Array{Dictionary{{"$data", Dictionary{{"$date", 1}}}}}},
    };
    {
        UserDefaults defaults(file);
        for (const auto& [key, value] : cases) defaults.set(key, value);
    }
    UserDefaults reopened(file);
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(reopened.object(key), value);
    }
}

TEST(UserDefaults, ReadsTheTaggedFormsFilesAlreadyHold) {
    const DefaultsFile defaultsFile;
    // A tag counts only when it is the sole member and its value fits. A lone base64 character
    // carries six bits, less than one byte, so "A" is no data and its dictionary is kept as it
    // stands.
    write(defaultsFile.path, R"({"data": {"$data": "AP8="}, "date": {"$date": 5}, "not base64": {"$data": "A"},
        "not a number": {"$date": "soon"}, "two members": {"$date": 5, "x": 1}})");
    using Dictionary = PropertyListValue::Dictionary;
    const UserDefaults defaults(defaultsFile.path);
    EXPECT_EQ(defaults.object("data"), PropertyListValue(PropertyListValue::Data{std::byte{0}, std::byte{0xFF}}));
    EXPECT_EQ(defaults.object("date"), PropertyListValue(PropertyListValue::Date{5}));
    EXPECT_EQ(defaults.object("not base64"), PropertyListValue(Dictionary{{"$data", "A"}}));
    EXPECT_EQ(defaults.object("not a number"), PropertyListValue(Dictionary{{"$date", "soon"}}));
    EXPECT_EQ(defaults.object("two members"), PropertyListValue(Dictionary{{"$date", 5}, {"x", 1}}));
}

TEST(UserDefaults, TypedReadingsCoerceAsFoundationDoes) {
    const DefaultsFile defaultsFile;
    const auto& file = defaultsFile.path;
    using Array = PropertyListValue::Array;
    struct Case {
        const char* name;
        std::optional<PropertyListValue> value;
        bool boolean;
        std::int64_t integer;
        double real;
        std::optional<std::string> string;
    };
    // Reals are cut towards zero for integers, so -3.7 gives -3, while 0.5 gives 0 yet is still
    // true. Beyond the range the integer stops at the largest 64-bit value, for 1e300 as for
    // twenty nines. Text is read as far as its leading number goes, after any spaces: "  12abc"
    // gives 12. YES, yes and TRUE are true but count as 0. Arrays and data give false, zero and no
    // string.
    const Case cases[] = {
        {"missing", std::nullopt, false, 0, 0.0, std::nullopt},
        {"true", true, true, 1, 1.0, "1"},
        {"false", false, false, 0, 0.0, "0"},
        {"zero", 0, false, 0, 0.0, "0"},
        {"five", 5, true, 5, 5.0, "5"},
        {"minus one", -1, true, -1, -1.0, "-1"},
        {"real zero", 0.0, false, 0, 0.0, "0"},
        {"a half", 0.5, true, 0, 0.5, "0.5"},
        {"minus 3.7", -3.7, true, -3, -3.7, "-3.7"},
        {"huge real", 1e300, true, std::numeric_limits<std::int64_t>::max(), 1e300, "1e+300"},
        {"YES", "YES", true, 0, 0.0, "YES"},
        {"yes", "yes", true, 0, 0.0, "yes"},
        {"TRUE", "TRUE", true, 0, 0.0, "TRUE"},
        {"NO", "NO", false, 0, 0.0, "NO"},
        {"false text", "false", false, 0, 0.0, "false"},
        {"one", "1", true, 1, 1.0, "1"},
        {"zero text", "0", false, 0, 0.0, "0"},
        {"leading integer", "  12abc", true, 12, 12.0, "  12abc"},
        {"signed", "-4", true, -4, -4.0, "-4"},
        {"decimal text", "3.7", true, 3, 3.7, "3.7"},
        {"words", "hello", false, 0, 0.0, "hello"},
        {"empty text", "", false, 0, 0.0, ""},
        {"overflowing text", "99999999999999999999", true, std::numeric_limits<std::int64_t>::max(), 1e20,
         "99999999999999999999"},
        {"array", Array{"a"}, false, 0, 0.0, std::nullopt},
        {"data", PropertyListValue::Data{std::byte{1}}, false, 0, 0.0, std::nullopt},
    };
    UserDefaults defaults(file);
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        if (testCase.value) {
            defaults.set("key", *testCase.value);
        } else {
            defaults.removeObject("key");
        }
        EXPECT_EQ(defaults.boolForKey("key"), testCase.boolean);
        EXPECT_EQ(defaults.integer("key"), testCase.integer);
        EXPECT_DOUBLE_EQ(defaults.doubleForKey("key"), testCase.real);
        EXPECT_EQ(defaults.string("key"), testCase.string);
    }
}

// A single element of another kind spoils the whole array: it is neither dropped nor turned into
// text. An empty array is still a string array, so callers can tell it from a missing key.
TEST(UserDefaults, AStringArrayIsAnArrayOfStringsOnly) {
    const DefaultsFile defaultsFile;
    const auto& file = defaultsFile.path;
    using Array = PropertyListValue::Array;
    UserDefaults defaults(file);
    defaults.set("strings", Array{"igc", "duvo"});
    defaults.set("mixed", Array{"igc", 1});
    defaults.set("empty", Array{});
    defaults.set("text", "igc");
    EXPECT_EQ(defaults.stringArray("strings"), (std::vector<std::string>{"igc", "duvo"}));
    EXPECT_EQ(defaults.stringArray("empty"), std::vector<std::string>{});
    EXPECT_EQ(defaults.stringArray("mixed"), std::nullopt);
    EXPECT_EQ(defaults.stringArray("text"), std::nullopt);
    EXPECT_EQ(defaults.stringArray("missing"), std::nullopt);
}

TEST(UserDefaults, PostsAChangeAfterEverySetAndEveryRemoval) {
    const DefaultsFile defaultsFile;
    const auto& file = defaultsFile.path;
    UserDefaults defaults(file);
    std::vector<std::optional<PropertyListValue>> seen;
    // The observer reads the store during the notice, so seen records the value in force at that
    // moment; a notice sent before the change would record nullopt first. The token is declared
    // last and so is destroyed before the vector and the store that the lambda refers to.
    const auto token = NotificationCenter::defaultCenter().addObserver(
        std::string(UserDefaults::didChangeNotification),
        [&](const Notification&) { seen.push_back(defaults.object("key")); });
    defaults.set("key", 1);
    // Setting an equal value still posts, which is why 1 appears twice below.
    defaults.set("key", 1);
    defaults.removeObject("key");
    defaults.removeObject("key");  // nothing stored: no change, no notice
    // Registering posts nothing, though it does change what a lookup finds: a notice here would
    // add a fourth entry holding 2.
    defaults.registerDefaults({{"key", 2}});
    EXPECT_EQ(seen, (std::vector<std::optional<PropertyListValue>>{PropertyListValue(1), PropertyListValue(1),
                                                                   std::nullopt}));
}

TEST(UserDefaults, AValueTheFileCannotHoldIsRefusedAndChangesNothing) {
    const DefaultsFile defaultsFile;
    const auto& file = defaultsFile.path;
    UserDefaults defaults(file);
    defaults.set("kept", "yes");
    int notices = 0;
    const auto token = NotificationCenter::defaultCenter().addObserver(std::string(UserDefaults::didChangeNotification),
                                                                       [&](const Notification&) { ++notices; });
    // JSON has no NaN and no infinity, and its strings must be valid Unicode. The infinity sits
    // inside an array, so the check has to go down into nested values.
    const PropertyListValue refused[] = {std::numeric_limits<double>::quiet_NaN(),
                                         PropertyListValue::Array{std::numeric_limits<double>::infinity()},
                                         std::string("\xFF\xFE not UTF-8")};
    for (const auto& value : refused) {
        EXPECT_THROW(defaults.set("bad", value), json::EncodingError);
    }
    EXPECT_EQ(defaults.object("bad"), std::nullopt);
    EXPECT_EQ(notices, 0);
    // The first store is still open, so set must have written the file by the time it returned,
    // and the refused values did not disturb it.
    EXPECT_EQ(UserDefaults(file).string("kept"), "yes");
}

TEST(UserDefaults, ACorruptFileIsSetAsideAndTheRegisteredDefaultsApply) {
    const std::string cases[] = {"{\"autoFormFractions\": fals", "[true]", "\"text\"", "", "\xFF\xFE{}"};
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        const testing::TemporaryDirectory home;
        const auto corrupt = home.path() / "defaults.json";
        write(corrupt, text);

        UserDefaults defaults(corrupt);
        defaults.registerDefaults({{"autoFormFractions", true}});
        EXPECT_TRUE(defaults.boolForKey("autoFormFractions"));
        EXPECT_FALSE(std::filesystem::exists(corrupt));

        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(home.path())) aside.push_back(entry.path());
        // One entry means the file was moved and no new one has been written yet. The assertion
        // stops the test here because the next lines index aside[0].
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(aside[0].filename().string().starts_with("defaults.json.corrupt-")) << aside[0];
        EXPECT_EQ(contents(aside[0]), text) << "the corrupt file is kept as it was";

        defaults.set("autoFormFractions", false);
        // This store registers nothing, so false can only come from a new file written at the old
        // path.
        EXPECT_EQ(UserDefaults(corrupt).object("autoFormFractions"), PropertyListValue(false));
    }
}

TEST(UserDefaults, AFileThatCannotBeReadIsNeverReplaced) {
    namespace fs = std::filesystem;
    const std::string settings = R"({"kept": "every setting"})";
    // 4 << 20 is 4,194,304 letters, and the text around them makes it 4,194,316 bytes. It is
    // well-formed JSON, so it is the size alone that puts the store off.
    const std::string tooLarge = R"({"kept": ")" + std::string(4 << 20, 'x') + "\"}";
    // Whether the file as made is still there, at its path or set aside beside it.
    const auto keptBeside = [](const fs::path& file, const std::string& text) {
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            if (entry.path().filename().string().starts_with("defaults.json") && entry.is_regular_file() &&
                contents(entry.path()) == text) {
                return true;
            }
        }
        return false;
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::function<bool(const fs::path&)> kept;
        // True by default, so only the row about permissions is skipped for root.
        bool unreadableToRoot = true;
    };
    const Case cases[] = {
        {"too large", [&](const fs::path& file) { write(file, tooLarge); },
         [&](const fs::path& file) { return keptBeside(file, tooLarge); }},
        {"a folder",
         [&](const fs::path& file) {
             fs::create_directories(file);
             write(file / "inside", settings);
         },
         [&](const fs::path& file) { return fs::is_directory(file) && contents(file / "inside") == settings; }},
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         [](const fs::path& file) { return fs::is_fifo(file); }},
        {"no permission",
         [&](const fs::path& file) {
             write(file, settings);
             fs::permissions(file, fs::perms::none);
         },
         [&](const fs::path& file) {
             // Read permission is given back first, or the test itself could not read the file to
             // compare it.
             fs::permissions(file, fs::perms::owner_read);
             return contents(file) == settings;
         },
         false},
    };
    for (const auto& [name, make, kept, unreadableToRoot] : cases) {
        SCOPED_TRACE(name);
        if (!unreadableToRoot && ::geteuid() == 0) {
            continue;  // root reads it all the same
        }
        const DefaultsFile defaultsFile;
        fs::create_directories(defaultsFile.path.parent_path());
        make(defaultsFile.path);

        // With the pipe in place, an ordinary blocking open for reading would wait for a writer
        // and hang here.
        UserDefaults defaults(defaultsFile.path);
        defaults.set("new", 1);
        defaults.removeObject("new");
        defaults.set("new", 2);
        EXPECT_EQ(defaults.object("new"), PropertyListValue(2)) << "kept for this process";
        EXPECT_TRUE(kept(defaultsFile.path)) << "the file as it was is lost";
    }
}

TEST(UserDefaults, ASecondCorruptFileDoesNotReplaceTheFirstSetAside) {
    const DefaultsFile defaultsFile;
    const auto& file = defaultsFile.path;
    // Opening a store and closing it again is enough to set the file aside; no key has to be read
    // or set.
    write(file, "{broken");
    { UserDefaults first(file); }
    write(file, "{broken again");
    { UserDefaults second(file); }
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        kept.push_back(contents(entry.path()));
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"{broken", "{broken again"}));
}

TEST(UserDefaults, NullEntriesAreSkippedAndTheRestIsRead) {
    const DefaultsFile defaultsFile;
    const auto& file = defaultsFile.path;
    // The null inside the array is dropped and the rest closes up, so "x" moves from index 2 to 1.
    // The big number is 2^64 - 1, too large for a signed 64-bit integer, and comes back as a real,
    // which rounds it to 2^64.
    write(file, R"({"gone": null, "kept": [1, null, "x"], "big": 18446744073709551615})");
    UserDefaults defaults(file);
    EXPECT_EQ(defaults.object("gone"), std::nullopt);
    EXPECT_EQ(defaults.object("kept"), PropertyListValue(PropertyListValue::Array{1, "x"}));
    EXPECT_EQ(defaults.object("big"), PropertyListValue(18446744073709551615.0));
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(UserDefaults, TheStandardStoreLivesInTheConfigHome) {
    const char* home = std::getenv("XDG_CONFIG_HOME");
    // The variable has to be set before this test runs. Stopping here keeps a null pointer from
    // reaching the path constructor.
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(UserDefaults::standard().file(), std::filesystem::path(home) / "velk-keys" / "defaults.json");
    EXPECT_EQ(&UserDefaults::standard(), &UserDefaults::standard());
}

}  // namespace
}  // namespace velk
