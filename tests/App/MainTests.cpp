// The program as a shell starts it: what it answers to its options, and how a broken installation ends it.
#include "Platform/Foundation/Bundle.hpp"
#include "support/TemporaryDirectory.hpp"

#include <glib.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

struct Ended {
    // None when a signal ended it.
    std::optional<int> status;
    std::string out;
    std::string err;
};

// Runs the program built with the arguments to its end. It never reaches a session's daemon: where it gets
// that far, it stops there.
Ended run(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment = {}) {
    std::vector<std::string> words{VELK_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    gchar** envp = g_get_environ();
    envp = g_environ_setenv(envp, "IBUS_ADDRESS", "unix:path=/nonexistent/velk-ibus.sock", TRUE);
    envp = g_environ_setenv(envp, "QT_QPA_PLATFORM", "offscreen", TRUE);
    for (const auto& [name, value] : environment) envp = g_environ_setenv(envp, name.c_str(), value.c_str(), TRUE);
    gchar* out = nullptr;
    gchar* err = nullptr;
    gint wait = 0;
    GError* error = nullptr;
    const bool ran =
        g_spawn_sync(nullptr, argv.data(), envp, G_SPAWN_DEFAULT, nullptr, nullptr, &out, &err, &wait, &error);
    g_strfreev(envp);
    if (!ran) {
        ADD_FAILURE() << "could not start " << VELK_PROGRAM << ": " << error->message;
        g_error_free(error);
        return {};
    }
    Ended ended{WIFEXITED(wait) ? std::optional<int>(WEXITSTATUS(wait)) : std::nullopt, out, err};
    g_free(out);
    g_free(err);
    return ended;
}

TEST(Main, HelpIsPrintedAsAskedAndAWrongCallGetsTheUsageAsAnError) {
    const std::string usage = "Usage: velk-keys --ibus\n";
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {{"--help"}, 0, usage, ""},
        {{"-h"}, 0, usage, ""},
        {{"--ibus", "--help"}, 0, usage, ""},
        {{}, 2, "", usage},
        {{"--bogus"}, 2, "", "velk-keys: unknown option \"--bogus\"\n" + usage},
        {{"--ibus", "extra"}, 2, "", "velk-keys: unknown option \"extra\"\n" + usage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const Ended ended = run(c.arguments);
        EXPECT_EQ(ended.status, c.status);
        // The usage begins the text meant for the stream; the rest tells what the program is.
        EXPECT_EQ(ended.out.substr(0, c.out.size()), c.out);
        EXPECT_EQ(ended.out.empty(), c.out.empty());
        EXPECT_EQ(ended.err.substr(0, c.err.size()), c.err);
        EXPECT_EQ(ended.err.empty(), c.err.empty());
    }
}

TEST(Main, AResourceFolderWithoutTheSettingsDeclarationEndsStartUpWithASentenceNamingIt) {
    testing::TemporaryDirectory folder;
    for (const auto& entry : std::filesystem::directory_iterator(Bundle::core().root())) {
        if (entry.path().filename() != "Settings.bundle") {
            std::filesystem::create_symlink(entry.path(), folder.path() / entry.path().filename());
        }
    }
    const Ended ended = run({"--ibus"}, {{"VELK_RESOURCES", folder.path().string()}});
    EXPECT_EQ(ended.status, 1) << "it ended by a signal or otherwise: " << ended.err;
    const std::string sentence =
        "The settings declaration Settings.bundle/Root.plist is missing from the resources in " +
        folder.path().string() + "\n";
    EXPECT_TRUE(ended.err.ends_with(sentence)) << ended.err;
    EXPECT_EQ(ended.err.find("Fatal"), std::string::npos) << ended.err;
}

}  // namespace
}  // namespace velk
