/*
 * Checks how a layout becomes a file to share: its name is turned into a file name, and its
 * exchange data is written into a new folder of its own below the export folder. The fixture moves
 * the export folder into a temporary directory by way of XDG_RUNTIME_DIR, so tests that write must
 * use it. The refusals are checked together with what they leave on disk, since a failed export
 * must leave no file behind.
 */
#include "Editor/LayoutFileItem.hpp"

#include "Core/CustomLayouts/CustomLayoutFile.hpp"
#include "Editor/LayoutEditingSessionFixture.hpp"
#include "Platform/Foundation/Files.hpp"
#include "support/TemporaryDirectory.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace velk {
namespace {

using testing::Layout;
using ExportError = LayoutFileItem::ExportError;
namespace fs = std::filesystem;

// Sets the name directly on the layout, so blank names and names with slashes reach the item
// unchanged.
LayoutFileItem itemNamed(const std::string& name) {
    CustomLayout layout(testing::shippedTemplate(Layout::velkQWERTY));
    layout.displayName = name;
    return LayoutFileItem{layout};
}

// Points XDG_RUNTIME_DIR at a fresh private folder while the test runs.
class LayoutFileItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) {
            // Copied into a string because the pointer from getenv may no longer be valid after
            // setenv.
            oldRuntimeDir = old;
        }
        // The export refuses folders that others can reach, so the permissions are set outright
        // and do not depend on the umask.
        fs::permissions(runtime.path(), fs::perms::owner_all, fs::perm_options::replace);
        setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    }
    void TearDown() override {
        // A variable that was not set before is removed again. Setting it to an empty string would
        // leave a different environment for later tests.
        if (oldRuntimeDir) {
            setenv("XDG_RUNTIME_DIR", oldRuntimeDir->c_str(), 1);
        } else {
            unsetenv("XDG_RUNTIME_DIR");
        }
    }

    testing::TemporaryDirectory runtime;
    std::optional<std::string> oldRuntimeDir;
};

TEST(LayoutFileItem, SuggestsTheNameWithSlashesColonsAndControlCharactersMadeDashes) {
    // The name with a NUL is built with its length, as a plain literal would end at "a". U+0085 is
    // a control character that takes two bytes in UTF-8 and must become one dash, while letters
    // beyond ASCII stay as they are.
    const struct {
        std::string name;
        std::string fileName;
    } cases[] = {
        {"Left/Right: 2", "Left-Right- 2"},
        {"Left:Right/ 2", "Left-Right- 2"},
        {std::string("a\0b", 3), "a-b"},
        {"tab\there\nthen", "tab-here-then"},
        {"next\u0085line\u007F", "next-line-"},
        {"../up", "..-up"},
        {"\U00010450\U00010451 \u00E9t\u00E9", "\U00010450\U00010451 \u00E9t\u00E9"},
    };
    for (const auto& [name, fileName] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(itemNamed(name).suggestedFileName(), fileName);
    }
}

TEST_F(LayoutFileItemTest, WritesTheExchangeFileInAPrivateFolderOfItsOwn) {
    const auto item = itemNamed("Left/Right: 2");
    const auto file = item.temporaryFile();
    EXPECT_EQ(file.filename(), "Left-Right- 2.velklayout");
    // The file lies two levels down: the shared export folder, then one folder for this export
    // alone.
    EXPECT_EQ(file.parent_path().parent_path(), runtime.path() / "velk-keys-exports");
    EXPECT_EQ(files::readFile(file, CustomLayoutFile::maximumBytes), CustomLayoutFile::data(item.layout));
    // Only the file name is altered. The name inside the file keeps its slash and colon, so an
    // import gives the layout its real name.
    EXPECT_EQ(CustomLayoutFile::layoutInFile(file, nullptr).displayName, "Left/Right: 2");
    for (const auto& folder : {file.parent_path(), file.parent_path().parent_path()}) {
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
    }
    // extension() includes the dot, which the type lists leave out, so it is cut off before the
    // comparison. The suffix must be known to both export and import, or a file written here could
    // not be chosen again.
    EXPECT_TRUE(std::ranges::any_of(LayoutFileTypes::exported(), [&](const auto& type) {
        return std::ranges::count(type.extensions, file.extension().string().substr(1)) == 1;
    }));
    EXPECT_TRUE(std::ranges::any_of(LayoutFileTypes::imported(), [&](const auto& type) {
        return std::ranges::count(type.extensions, file.extension().string().substr(1)) == 1;
    }));

    // The same file name again: the first file, perhaps still being shared, is left alone.
    const auto second = itemNamed("Left:Right/ 2").temporaryFile();
    EXPECT_EQ(second.filename(), file.filename());
    EXPECT_NE(second, file);
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(LayoutFileItemTest, RefusesABlankNameBeforeWritingAnything) {
    for (const auto* name : {"", "  ", " \n\t"}) {
        SCOPED_TRACE(name);
        const auto refused = testing::thrown<ExportError>([&] { (void)itemNamed(name).temporaryFile(); });
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->kind(), ExportError::Kind::blankName);
        EXPECT_STREQ(refused->what(), "A layout without a name cannot be exported.");
    }
    // The name is checked before any folder is made, so not even the export folder may exist.
    EXPECT_FALSE(fs::exists(LayoutFileItem::exportFolder()));
}

TEST_F(LayoutFileItemTest, RefusesAnExportFolderOthersCouldReach) {
    const auto folder = LayoutFileItem::exportFolder();
    const auto elsewhere = runtime.path() / "elsewhere";
    fs::create_directory(elsewhere);
    // The link's target is itself private, so that case can be refused only because it is a link,
    // not because of the target's permissions.
    fs::permissions(elsewhere, fs::perms::owner_all, fs::perm_options::replace);
    const struct {
        const char* what;
        std::function<void()> prepare;
    } cases[] = {
        {"open to the group and others",
         [&] {
             fs::create_directory(folder);
             fs::permissions(folder,
                             fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec,
                             fs::perm_options::replace);
         }},
        {"a link put in its place", [&] { fs::create_directory_symlink(elsewhere, folder); }},
        {"a file put in its place", [&] { files::writeAtomically(folder, "x"); }},
    };
    for (const auto& [what, prepare] : cases) {
        SCOPED_TRACE(what);
        // Clears what the case before put there. For a link, remove_all deletes the link itself
        // and leaves its target standing.
        fs::remove_all(folder);
        prepare();
        const auto refused = testing::thrown<ExportError>([] { (void)itemNamed("Mine").temporaryFile(); });
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->kind(), ExportError::Kind::folderNotPrivate);
        // Nothing may have been written through the link. A refusal that came after the write
        // would fail here.
        EXPECT_TRUE(fs::is_empty(elsewhere));
    }
}

TEST_F(LayoutFileItemTest, ANameTooLongForAFileFailsAsTheWriteAndLeavesNothing) {
    const auto failed =
        testing::thrown<files::FileError>([] { (void)itemNamed(std::string(300, 'n')).temporaryFile(); });
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->code, ENAMETOOLONG);
    // The folder made for this export must be gone again after the failed write, while the export
    // folder itself remains.
    EXPECT_TRUE(fs::is_empty(LayoutFileItem::exportFolder()));
}

}  // namespace
}  // namespace velk
