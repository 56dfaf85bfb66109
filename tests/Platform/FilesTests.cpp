/*
 * Runs the file helpers against the real file system: XDG folder lookup, atomic writes, renames
 * that never replace, capped reads and read-only mapping. The fixture gives each test a new folder
 * in root and removes it afterwards. A step that should fail goes through fileErrorOf, which turns
 * the throw into a value whose code and path can be compared. After writes and renames the tests
 * compare the exact set of names in a folder, so a leftover temporary file fails them. Environment
 * variables, the file size limit and signal handlers belong to the whole process, so a test that
 * changes them must put them back.
 */
#include "Platform/Foundation/Files.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velk::files {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string, and root can only be taken from it after the call. A failed assertion here also
        // keeps the test body from running with an empty root.
        std::string pattern = (fs::temp_directory_path() / "velk-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    // A file that cannot be opened reads as an empty string, so an expectation of "" does not
    // prove that the file exists.
    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Replaces whatever the file held. The stream is a temporary that closes at the end of the
    // statement, so the bytes are written out before the caller's next step.
    static void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    // Lists names only, without descending or following links. The set makes the result
    // independent of the order in which the folder is iterated.
    static std::set<std::string> entries(const fs::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    // Only FileError is caught; another exception type passes through and fails the test by
    // itself. When nothing is thrown, the failure is recorded without stopping the test, and the
    // returned error has code 0, which none of the expected codes equals.
    static FileError fileErrorOf(const std::function<void()>& step) {
        try {
            step();
        } catch (const FileError& error) {
            return error;
        }
        ADD_FAILURE() << "no FileError was thrown";
        return FileError("none", {}, 0);
    }

    fs::path root;
};

// Sets environment variables for one test and puts the old values back.
class Environment {
public:
    void set(const char* name, const char* value) {
        // The old value is copied into a string before the change, because setenv and unsetenv may
        // invalidate the pointer that getenv returned. An unset variable is saved as nullopt,
        // which keeps it apart from one set to "".
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~Environment() {
        // Goes backwards because one variable may have been set several times. After setting X to
        // "1" and then "2", the saved values are the original and "1"; undoing "1" first leaves
        // the original in place at the end.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            it->second ? ::setenv(it->first.c_str(), it->second->c_str(), 1) : ::unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

using Files = FilesTest;

TEST_F(Files, FindsTheXDGFolders) {
    struct Case {
        const char* variable;
        fs::path (*folder)();
        fs::path fallback;
    };
    const std::vector<Case> cases = {
        {"XDG_CONFIG_HOME", configHome, "/home/u/.config"},
        {"XDG_DATA_HOME", dataHome, "/home/u/.local/share"},
        {"XDG_CACHE_HOME", cacheHome, "/home/u/.cache"},
    };
    Environment environment;
    // The fallbacks are built from HOME, so it is fixed to make the expected paths the same on
    // every machine.
    environment.set("HOME", "/home/u");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        // The folder function is called again after each change, so it has to read the environment
        // on every call; a result remembered from the first call would fail the next line.
        environment.set(c.variable, "/elsewhere/x");
        EXPECT_EQ(c.folder(), "/elsewhere/x");
        environment.set(c.variable, "relative/x");  // relative paths are ignored
        EXPECT_EQ(c.folder(), c.fallback);
        environment.set(c.variable, "");
        EXPECT_EQ(c.folder(), c.fallback);
        environment.set(c.variable, nullptr);
        EXPECT_EQ(c.folder(), c.fallback);
    }
    environment.set("XDG_RUNTIME_DIR", "/run/user/7");
    EXPECT_EQ(runtimeDir(), "/run/user/7");
    environment.set("XDG_RUNTIME_DIR", nullptr);
    EXPECT_EQ(runtimeDir(), fs::temp_directory_path());
}

TEST_F(Files, WritesAtomicallyIntoNewFolders) {
    const fs::path target = root / "a" / "b" / "layout.json";
    // The length is given because the text holds a zero byte: 5 + 1 + 5 = 11. Built from the bare
    // literal, the string would end after "first".
    writeAtomically(target, std::string("first\0bytes", 11));
    EXPECT_EQ(contents(target), std::string("first\0bytes", 11));
    writeAtomically(target, "second");
    EXPECT_EQ(contents(target), "second");
    writeAtomically(target, "");
    EXPECT_EQ(contents(target), "");
    // Also shows that the emptied file still exists, which the comparison with "" alone cannot.
    EXPECT_EQ(entries(target.parent_path()), std::set<std::string>{"layout.json"});
}

TEST_F(Files, WritesATargetWhoseNameIsAsLongAsAllowed) {
    const std::string name = std::string(250, 'x') + ".json";  // 255 bytes: no room for a longer temporary name
    writeAtomically(root / name, "{}");
    EXPECT_EQ(contents(root / name), "{}");
    EXPECT_EQ(entries(root), std::set<std::string>{name});
}

TEST_F(Files, KeepsThePermissionsOfTheReplacedFile) {
    const fs::path target = root / "private";
    put(target, "old");
    // Mode 0600 is narrower than what a new file usually gets, so a replacement created with
    // default permissions would show.
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    writeAtomically(target, "new");
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    // The mask drops the file type bits of st_mode and keeps the permission, set-id and sticky
    // bits.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

TEST_F(Files, AFailedWriteLeavesTheOldFile) {
    const fs::path target = root / "settings.json";
    put(target, "old contents");
    // Let the process write only a few bytes, so the write itself fails half way.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit return EFBIG
    // instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so an unprivileged process may raise
    // the soft one again afterwards.
    small.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Of the 100 bytes at most 4 fit, so the failure comes after the new file has been started.
    // The limit and the handler are restored before the expectations, since they would affect
    // everything else the process writes.
    const FileError error = fileErrorOf([&] { writeAtomically(target, std::string(100, 'n')); });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(error.code, EFBIG);
    // The error names the file the caller asked for, not a temporary one.
    EXPECT_EQ(error.path, target);
    EXPECT_EQ(contents(target), "old contents");
    EXPECT_EQ(entries(root), std::set<std::string>{"settings.json"});
}

TEST_F(Files, RefusesWritesThatCannotStand) {
    fs::create_directory(root / "folder");
    put(root / "folder" / "inside", "kept");
    put(root / "plain", "file");
    EXPECT_EQ(fileErrorOf([&] { writeAtomically(root / "folder", "x"); }).code, EISDIR);
    EXPECT_EQ(contents(root / "folder" / "inside"), "kept");
    // Only some error is required here, not a particular code. Comparing with 0 also rejects the
    // placeholder of fileErrorOf.
    EXPECT_NE(fileErrorOf([&] { writeAtomically(root / "plain" / "child", "x"); }).code, 0);
    EXPECT_EQ(contents(root / "plain"), "file");
    EXPECT_EQ(entries(root), (std::set<std::string>{"folder", "plain"}));
}

TEST_F(Files, RenamesWithoutReplacing) {
    put(root / "a", "A");
    renameNoReplace(root / "a", root / "b");
    EXPECT_EQ(entries(root), std::set<std::string>{"b"});
    EXPECT_EQ(contents(root / "b"), "A");

    put(root / "c", "C");
    const FileError taken = fileErrorOf([&] { renameNoReplace(root / "b", root / "c"); });
    EXPECT_EQ(taken.code, EEXIST);
    // A taken name is reported with the destination as its path, as that is what stands in the
    // way.
    EXPECT_EQ(taken.path, root / "c");
    EXPECT_EQ(contents(root / "b"), "A");
    EXPECT_EQ(contents(root / "c"), "C");

    EXPECT_EQ(fileErrorOf([&] { renameNoReplace(root / "missing", root / "d"); }).code, ENOENT);
}

TEST_F(Files, ARenameInLetterCaseOnlyNeverReplacesAnotherFile) {
    // This needs a file system that tells letter case apart; elsewhere the two calls would write
    // one and the same file.
    put(root / "Mine.json", "mine");
    put(root / "MINE.json", "another layout");
    EXPECT_EQ(fileErrorOf([&] { renameNoReplace(root / "Mine.json", root / "MINE.json"); }).code, EEXIST);
    EXPECT_EQ(contents(root / "Mine.json"), "mine");
    EXPECT_EQ(contents(root / "MINE.json"), "another layout");

    fs::remove(root / "MINE.json");
    renameNoReplace(root / "Mine.json", root / "MINE.json");
    EXPECT_EQ(entries(root), std::set<std::string>{"MINE.json"});
    EXPECT_EQ(contents(root / "MINE.json"), "mine");
}

TEST_F(Files, ARenameOntoAnotherNameOfTheSameFileIsRefusedAndUndone) {
    // Two names of one file look like a case-insensitive match; the second name must survive.
    put(root / "one", "shared");
    // A hard link gives both names the same inode, so comparing file identity alone cannot tell
    // this from a change of letter case.
    fs::create_hard_link(root / "one", root / "two");
    EXPECT_EQ(fileErrorOf([&] { renameNoReplace(root / "one", root / "two"); }).code, EEXIST);
    EXPECT_EQ(entries(root), (std::set<std::string>{"one", "two"}));
    EXPECT_EQ(contents(root / "one"), "shared");

    renameNoReplace(root / "one", root / "one");  // a file renamed to its own name stays
    EXPECT_EQ(entries(root), (std::set<std::string>{"one", "two"}));
}

TEST_F(Files, ReadsWholeFilesUpToACap) {
    // A missing file, or a missing folder on the way to it, is an ordinary result and gives
    // nullopt; the other failures below throw.
    EXPECT_EQ(readFile(root / "missing", 10), std::nullopt);
    EXPECT_EQ(readFile(root / "no" / "folder", 10), std::nullopt);
    put(root / "empty", "");
    EXPECT_EQ(readFile(root / "empty", 0), "");
    const std::string big(200'000, 'z');
    put(root / "big", big);
    EXPECT_EQ(readFile(root / "big", big.size()), big);
    // The cap is inclusive: 200,000 bytes pass with a cap of 200,000 and throw with 199,999,
    // rather than coming back cut short.
    EXPECT_EQ(fileErrorOf([&] { (void)readFile(root / "big", big.size() - 1); }).code, EFBIG);
    EXPECT_EQ(fileErrorOf([&] { (void)readFile(root, 10); }).code, EISDIR);
}

TEST_F(Files, MapsFilesReadOnly) {
    put(root / "data", "VLKT\x01");
    MappedFile mapped = MappedFile::open(root / "data");
    ASSERT_EQ(mapped.size(), 5u);
    EXPECT_EQ(mapped.bytes()[0], std::byte{'V'});
    EXPECT_EQ(mapped.bytes()[4], std::byte{1});

    MappedFile moved = std::move(mapped);
    EXPECT_TRUE(mapped.bytes().empty());  // NOLINT(bugprone-use-after-move): a moved-from map is empty
    EXPECT_EQ(moved.bytes()[3], std::byte{'T'});
    // mmap refuses a length of zero, so an empty file needs its own path to a valid, empty map.
    // Assigning it to moved also replaces a map that is still in use.
    put(root / "empty", "");
    moved = MappedFile::open(root / "empty");
    EXPECT_EQ(moved.size(), 0u);
    EXPECT_TRUE(moved.bytes().empty());

    EXPECT_EQ(fileErrorOf([&] { (void)MappedFile::open(root / "missing"); }).code, ENOENT);
    EXPECT_EQ(fileErrorOf([&] { (void)MappedFile::open(root); }).code, EISDIR);
}

TEST_F(Files, WritesThroughASymbolicLink) {
    fs::create_directories(root / "real");
    fs::create_directories(root / "links");
    put(root / "real" / "settings.json", "old");
    fs::permissions(root / "real" / "settings.json", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(root / "real" / "settings.json", root / "links" / "absolute");
    // A relative link target counts from the folder of the link, not from the working directory.
    // The chained link needs two such steps to reach the real file.
    fs::create_symlink("../real/settings.json", root / "links" / "relative");
    fs::create_symlink("relative", root / "links" / "chained");
    fs::create_symlink("../real/new.json", root / "links" / "dangling");
    const struct {
        const char* link;
        const char* target;
    } cases[] = {
        {"absolute", "settings.json"},
        {"relative", "settings.json"},
        {"chained", "settings.json"},
        {"dangling", "new.json"},
    };
    for (const auto& [link, target] : cases) {
        SCOPED_TRACE(link);
        // Each round writes the name of its link, so contents left by the round before cannot
        // satisfy the check. The dangling link has to create new.json, which does not exist yet.
        writeAtomically(root / "links" / link, link);
        EXPECT_TRUE(fs::is_symlink(root / "links" / link)) << "the link is replaced";
        EXPECT_EQ(contents(root / "real" / target), link);
    }
    EXPECT_EQ(fs::status(root / "real" / "settings.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(entries(root / "real"), (std::set<std::string>{"new.json", "settings.json"}));
    EXPECT_EQ(entries(root / "links"), (std::set<std::string>{"absolute", "chained", "dangling", "relative"}));

    // The link points to itself, so following it never ends at a file.
    fs::create_symlink("loop", root / "loop");
    EXPECT_EQ(fileErrorOf([&] { writeAtomically(root / "loop", "x"); }).code, ELOOP);
}

TEST_F(Files, RefusesWhatIsNoRegularFileWithoutBlocking) {
    const fs::path pipe = root / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path socketPath = root / "socket";
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    // Binding is enough to create the socket's entry in the folder; nothing has to listen or
    // connect.
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    fs::create_symlink(pipe, root / "link to pipe");

    const struct {
        const char* what;
        std::function<void(const fs::path&)> read;
    } readers[] = {
        {"read", [](const fs::path& path) { (void)readFile(path, 10); }},
        {"map", [](const fs::path& path) { (void)MappedFile::open(path); }},
    };
    for (const fs::path& path :
         {pipe, root / "link to pipe", socketPath, fs::path("/dev/null"), fs::path("/dev/zero")}) {
        for (const auto& [what, read] : readers) {
            SCOPED_TRACE(path.string() + " " + what);
            // Opening a pipe for reading normally waits for a writer, so the step runs on its own
            // thread where the wait can be timed. A blocked step must be released before get,
            // which would otherwise wait forever.
            auto refusal =
                std::async(std::launch::async, [&, &read = read] { return fileErrorOf([&] { read(path); }); });
            if (refusal.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
                ADD_FAILURE() << "the open blocks";
                ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));  // lets the blocked open go on
            }
            const FileError error = refusal.get();
            EXPECT_EQ(error.code, notARegularFile);
            // The error carries the path as it was passed in, so for the link it names the link
            // and not the pipe behind it.
            EXPECT_EQ(error.path, path);
        }
    }
    ::close(listening);
}

}  // namespace
}  // namespace velk::files
