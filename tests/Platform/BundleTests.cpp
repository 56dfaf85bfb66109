/*
 * Checks how a bundle finds resource files below its root folder, which folder is chosen for a
 * given program path, and what the shipped property list says. The lookup tests build small folder
 * trees in temporary directories and compare the path returned, or its absence. The remaining
 * tests depend on the build: on paths compiled in as macros and on the VELK_RESOURCES environment
 * variable.
 */
#include "Platform/Foundation/Bundle.hpp"

#include "Platform/Foundation/PropertyList.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace velk {
namespace {

// Creates missing parent folders first, since opening a file does not. The stream is a temporary,
// so the file is written and closed by the end of the statement.
void touch(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

TEST(Bundle, FindsAResourceOnlyWhereItIsAsked) {
    const testing::TemporaryDirectory root;
    touch(root.path() / "Fonts" / "Face.otf");
    touch(root.path() / "Top.otf");
    touch(root.path() / "Readme");
    const Bundle bundle(root.path());
    struct Case {
        const char* name;
        const char* extension;
        const char* subdirectory;
        std::optional<std::filesystem::path> expected;
    };
    // An empty extension means that no dot is added, as for "Readme", and an empty subdirectory
    // means the root itself.
    const Case cases[] = {
        {"Face", "otf", "Fonts", root.path() / "Fonts" / "Face.otf"},
        {"Top", "otf", "", root.path() / "Top.otf"},
        {"Readme", "", "", root.path() / "Readme"},
        {"Face", "otf", "", std::nullopt},       // the top does not search subfolders
        {"Top", "otf", "Fonts", std::nullopt},   // a subfolder does not fall back to the top
        {"Face", "ttf", "Fonts", std::nullopt},  // the extension is part of the name
        {"Missing", "otf", "Fonts", std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(std::string(testCase.subdirectory) + "/" + testCase.name + "." + testCase.extension);
        EXPECT_EQ(bundle.url(testCase.name, testCase.extension, testCase.subdirectory), testCase.expected);
    }
}

TEST(Bundle, NamesThatLeaveTheFolderFindNothing) {
    const testing::TemporaryDirectory outside;
    touch(outside.path() / "secret.txt");
    touch(outside.path() / "resources" / "inside.txt");
    const Bundle bundle(outside.path() / "resources");
    // Shows that the root is right and lookups work, so the empty results below are refusals and
    // not the effect of a wrong folder.
    ASSERT_TRUE(bundle.url("inside", "txt"));
    // The names point at a file that exists beside the root, so plain path joining would find it.
    // "Fonts/../.." climbs from the root to its parent, and an absolute subdirectory would replace
    // the root when joined. The extension is tried too, since it also ends up in the path.
    const struct {
        const char* name;
        const char* extension;
        std::string subdirectory;
    } cases[] = {
        {"secret", "txt", ".."}, {"secret", "txt", "Fonts/../.."},           {"../secret", "txt", ""},
        {"..", "", ""},          {"secret", "txt", outside.path().string()}, {"x", "/../../secret.txt", ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.subdirectory + " " + testCase.name + "." + testCase.extension);
        EXPECT_EQ(bundle.url(testCase.name, testCase.extension, testCase.subdirectory), std::nullopt);
    }
}

TEST(Bundle, TheCoreBundleIsTheFolderTheEnvironmentNames) {
    const char* resources = std::getenv("VELK_RESOURCES");
    // Constructing a path from a null pointer is undefined, so a missing variable has to stop the
    // test here.
    ASSERT_NE(resources, nullptr) << "the tests run with VELK_RESOURCES set";
    EXPECT_EQ(Bundle::core().root(), std::filesystem::path(resources));
    // Compares addresses: both calls must return the same object, not two equal ones.
    EXPECT_EQ(&Bundle::main(), &Bundle::core());
    EXPECT_TRUE(Bundle::core().url("Root", "plist", "Settings.bundle"));
}

TEST(Bundle, OnlyAProgramInTheBuildTreeReadsTheBuildTreesResources) {
    namespace fs = std::filesystem;
    const fs::path buildTree = VELK_BUILD_TREE;
    ASSERT_TRUE(fs::is_directory(VELK_BUILD_RESOURCES)) << "the build tree's resources are there to be preferred";
    const testing::TemporaryDirectory elsewhere;
    // Gives the build tree a second spelling, so a program started through the link is recognised
    // only if links are resolved before the paths are compared.
    fs::create_directory_symlink(buildTree, elsewhere.path() / "link to build");
    // A folder given explicitly wins wherever the program is. Without one, the program must lie
    // below the build tree by whole path components: a sibling whose name merely starts with the
    // same text, ending in "-other", gets the installed resources, as does a program in the parent
    // folder.
    const struct {
        std::optional<fs::path> overridden;
        fs::path program;
        fs::path expected;
    } cases[] = {
        {std::nullopt, buildTree / "tests" / "PlatformTests", VELK_BUILD_RESOURCES},
        {std::nullopt, elsewhere.path() / "link to build" / "App" / "velk-keys", VELK_BUILD_RESOURCES},
        {std::nullopt, "/usr/libexec/velk-keys-engine", VELK_INSTALL_RESOURCES},
        {std::nullopt, fs::path(buildTree.string() + "-other") / "velk-keys", VELK_INSTALL_RESOURCES},
        {std::nullopt, buildTree.parent_path() / "velk-keys", VELK_INSTALL_RESOURCES},
        {std::nullopt, "", VELK_INSTALL_RESOURCES},  // the program's path unknown
        {"/opt/resources", "/usr/libexec/velk-keys-engine", "/opt/resources"},
        {"/opt/resources", buildTree / "App" / "velk-keys", "/opt/resources"},
    };
    for (const auto& [overridden, program, expected] : cases) {
        SCOPED_TRACE(program);
        EXPECT_EQ(Bundle::resourceFolder(overridden, program), expected);
    }
}

TEST(Bundle, TheInfoPropertyListNamesTheProgram) {
    const auto file = Bundle::main().url("Info", "plist");
    ASSERT_TRUE(file);
    const auto info = readPropertyList(*file);
    // Has to hold before asDictionary() is used below.
    ASSERT_TRUE(info.isDictionary());
    const std::pair<const char*, const char*> expected[] = {
        {"CFBundleIdentifier", "io.tarvo.Velk-Keys"},
        {"InputMethodConnectionName", "io.tarvo.Velk-Keys_Connection"},
        {"CFBundleShortVersionString", "1.0.0"},
        {"CFBundleVersion", "1"},
    };
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        const auto found = info.asDictionary().find(key);
        // Stops at a missing key, because the end iterator must not be dereferenced.
        ASSERT_NE(found, info.asDictionary().end());
        EXPECT_EQ(found->second, PropertyListValue(value));
    }
}

}  // namespace
}  // namespace velk
