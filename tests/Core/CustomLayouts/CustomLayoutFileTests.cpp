/*
 * Checks how a custom layout becomes the text of a shared file and how such text, or a file
 * holding it, becomes a layout again. Faulty input comes from fixtures or is made in a temporary
 * folder, and is expected to end in a LayoutFileError that names the field or wraps the mapping
 * error behind it. The round-trip tests start from shipped templates, write them with data() and
 * read the text back, to show what is kept, normalised or left out. The last tests read files of a
 * second format, the web library's, which has its own names for the base layouts.
 */
#include "Core/CustomLayouts/CustomLayoutFile.hpp"

#include "Core/CustomLayouts/LayoutFileError.hpp"
#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Layouts/LayoutTemplate.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Json.hpp"
#include "support/TemporaryDirectory.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using Layout = UserSettings::KeyboardLayout;

// VELK_TEST_FIXTURES has to be defined by the build as the path of the fixture folder, or this
// does not compile.
const std::filesystem::path fixtures = std::filesystem::path(VELK_TEST_FIXTURES) / "exchange";

// Returns nullopt when nothing of this type was thrown. Comparing the result directly with an
// error then simply fails, so most callers need no separate check.
std::optional<LayoutFileError> refusal(const std::function<void()>& step) {
    return testing::thrown<LayoutFileError>(step);
}

// The shipped template, as the importer loads it.
LayoutTemplate shipped(Layout layout) {
    return KeyboardDefinitionLoader::loadTemplate(layout, nullptr, std::make_shared<SilentLogger>());
}

// Takes the route for text already in memory. Tests about paths, file types and missing files call
// layoutInFile instead.
CustomLayout readBack(const std::string& data) { return CustomLayoutFile::layout(data, nullptr); }

// Errors about a value name its place by a path with indexes from zero, such as
// overrides[0].sizes[0]. Base names belong to their format: "qwerty" is refused in an exchange
// file, as "velk-qwerty" is in a web library file.
TEST(CustomLayoutFile, RefusesEachFaultyFixtureWithItsError) {
    const struct {
        const char* file;
        LayoutFileError error;
    } cases[] = {
        {"not-json.velklayout", LayoutFileError::notJSON()},
        {"not-utf8.velklayout", LayoutFileError::notJSON()},
        {"empty-array.velklayout", LayoutFileError::notALayout()},
        {"string.velklayout", LayoutFileError::notALayout()},
        {"web-no-base.velklayout", LayoutFileError::noBase()},
        {"web-no-keys.velklayout", LayoutFileError::missingField("keys")},
        {"web-unknown-base.velklayout",
         LayoutFileError::unreadableLayout(LayoutMappingError::unknownTemplate("velk-qwerty"))},
        {"slide-without-version.velklayout", LayoutFileError::missingField("formatVersion")},
        {"version-1.velklayout", LayoutFileError::unreadableLayout(LayoutMappingError::unsupportedFormatVersion(1))},
        {"version-as-text.velklayout", LayoutFileError::unreadableValue("formatVersion")},
        {"no-base.velklayout", LayoutFileError::missingField("base")},
        {"base-a-number.velklayout", LayoutFileError::unreadableValue("base")},
        {"web-base-in-exchange-file.velklayout",
         LayoutFileError::unreadableLayout(LayoutMappingError::unknownTemplate("qwerty"))},
        {"no-display-name.velklayout", LayoutFileError::missingField("displayName")},
        {"blank-display-name.velklayout", LayoutFileError::blankDisplayName()},
        {"face-a-number.velklayout", LayoutFileError::unreadableValue("keys.a")},
        {"unknown-size.velklayout", LayoutFileError::unreadableValue("overrides[0].sizes[0]")},
        {"two-letter-face.velklayout", LayoutFileError::unreadableLayout(LayoutMappingError::notOneKeyBinding("ab"))},
        {"unknown-mobile-geometry.velklayout",
         LayoutFileError::unreadableLayout(LayoutMappingError::unknownMobileGeometry("round"))},
        {"nested-too-deep.velklayout", LayoutFileError::nestedTooDeep()},
    };
    for (const auto& [file, error] : cases) {
        SCOPED_TRACE(file);
        const auto found =
            refusal([&, &file = file] { (void)CustomLayoutFile::layoutInFile(fixtures / file, nullptr); });
        // Guards the dereference below. SCOPED_TRACE names the fixture if it fails.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, error) << found->what();
    }
}

// The type and size of a file have to be checked before its content is read, as reading some of
// these paths would never finish.
TEST(CustomLayoutFile, RefusesWhatIsNoRegularFileOrTooLargeBeforeReadingIt) {
    testing::TemporaryDirectory folder;
    const auto pipe = folder.path() / "pipe.velklayout";
    // Nothing ever writes to this pipe, so an ordinary blocking open for reading would hang the
    // test. /dev/zero, in the list below, opens at once but has no end.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const auto& path : {pipe, folder.path(), std::filesystem::path("/dev/zero")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(refusal([&] { (void)CustomLayoutFile::layoutInFile(path, nullptr); }),
                  LayoutFileError::notARegularFile());
    }

    // Spaces are valid JSON padding, so only the size can refuse this file.
    const std::string large(CustomLayoutFile::maximumBytes + 1, ' ');
    const auto largeFile = folder.path() / "large.velklayout";
    files::writeAtomically(largeFile, large);
    EXPECT_EQ(refusal([&] { (void)CustomLayoutFile::layoutInFile(largeFile, nullptr); }), LayoutFileError::tooLarge());
    // The limit holds for text handed over directly as well, so it cannot rest on the file's size
    // alone.
    EXPECT_EQ(refusal([&] { (void)readBack(large); }), LayoutFileError::tooLarge());

    // A missing file is a file system failure, not a faulty layout, so it arrives as FileError
    // with the system's code and a handler for LayoutFileError alone would not see it.
    const auto missing = testing::thrown<files::FileError>(
        [&] { (void)CustomLayoutFile::layoutInFile(folder.path() / "gone.velklayout", nullptr); });
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->code, ENOENT);
}

// The depth check has to follow strings and their escapes. The 40 brackets are text, and the
// escaped quote after them does not end the string, so the brace behind it is text too. Taking
// that quote for the end would count the brace as a level.
TEST(CustomLayoutFile, NestingIsCountedOutsideStringsOnly) {
    const std::string brackets(40, '[');
    const auto layout = readBack(R"({ "formatVersion": 2, "base": "igc", "displayName": "Mine", "keys": {},
        "description": ")" + brackets +
                                 R"(\"{" })");
    EXPECT_EQ(layout.description, brackets + "\"{");
}

// The date is not written to the file, so the comparison is by content and not by ==.
TEST(CustomLayoutFile, ExportThenImportGivesTheSameLayout) {
    for (const Layout base : UserSettings::allKeyboardLayouts) {
        SCOPED_TRACE(std::string(rawValue(base)));
        const auto layoutTemplate = shipped(base);
        CustomLayout layout(layoutTemplate);
        layout.description = "Shared from a/b";
        layout.author = "Me";
        const auto data = CustomLayoutFile::data(layout);
        const auto imported = readBack(data);
        EXPECT_TRUE(imported.hasSameContent(layout));
        EXPECT_EQ(data.find("updatedAt"), std::string::npos);
        // JSON also allows a slash to be written with a backslash before it. The search for the
        // plain form shows that it is left alone.
        EXPECT_NE(data.find("\"Shared from a/b\""), std::string::npos) << "slashes are not escaped";
    }
}

TEST(CustomLayoutFile, WritesPrettyPrintedWithSortedKeys) {
    CustomLayout layout(shipped(Layout::imperial));
    layout.shavianDisplayName = "𐑥𐑲𐑯";
    const auto data = CustomLayoutFile::data(layout);
    EXPECT_NE(data.find('\n'), std::string::npos);
    std::vector<std::size_t> positions;
    // Listed in alphabetical order, so the positions found in the text must rise from one to the
    // next. A key that is absent stops the test, as npos would otherwise pass for a very late
    // position.
    for (const char* key : {"\"base\"", "\"displayName\"", "\"formatVersion\"", "\"keys\"", "\"shavianDisplayName\""}) {
        positions.push_back(data.find(key));
        ASSERT_NE(positions.back(), std::string::npos) << key;
    }
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
}

// An arrangement survives the round trip only if it differs from the template's own. tenColumn is
// kept for igc but comes back as nullopt for velkDUVO, where it is the default.
TEST(CustomLayoutFile, KeepsAnotherArrangementAndDropsTheTemplatesOwn) {
    CustomLayout onTenColumn(shipped(Layout::igc).laidOut(MobileGeometry::tenColumn));
    ASSERT_EQ(onTenColumn.mobileGeometry, MobileGeometry::tenColumn);
    EXPECT_EQ(readBack(CustomLayoutFile::data(onTenColumn)).mobileGeometry, MobileGeometry::tenColumn);

    CustomLayout duvo(shipped(Layout::velkDUVO));
    duvo.mobileGeometry = MobileGeometry::tenColumn;  // the template's own arrangement
    EXPECT_EQ(readBack(CustomLayoutFile::data(duvo)).mobileGeometry, std::nullopt);
}

// Without the flag, a reader cannot tell a face set by hand from one worked out, except by
// comparing it with the template. Faces equal to the template's are then dropped. With the flag
// they are kept, even though they are the same.
TEST(CustomLayoutFile, OptionFacesOfAnEarlierFileAreKeptOnlyWhereSetByHand) {
    const auto layoutTemplate = shipped(Layout::velkQWERTY);
    CustomLayout layout(layoutTemplate);
    // Every option face as the template works it out: what a file from before the flag held.
    layout.customizable.option = layoutTemplate.mapping.customizable.option;
    // With no option faces in the template, the check for an empty result below would pass without
    // showing anything.
    ASSERT_FALSE(layout.customizable.option.empty());

    auto earlier = json::parse(CustomLayoutFile::data(layout));
    // Taking the flag out of freshly written text gives the earlier form, with the rest of the
    // file unchanged.
    earlier.erase("optionIsSetByHand");
    EXPECT_TRUE(readBack(json::encode(earlier)).customizable.option.empty());

    EXPECT_EQ(readBack(CustomLayoutFile::data(layout)).customizable.option, layout.customizable.option);
}

// A name that is blank altogether is refused, but spaces around a real name are part of it and are
// not trimmed.
TEST(CustomLayoutFile, KeepsTheWhiteSpaceAroundAName) {
    CustomLayout layout(shipped(Layout::igc));
    layout.displayName = "  Mine ";
    EXPECT_EQ(readBack(CustomLayoutFile::data(layout)).displayName, "  Mine ");
}

// These files have neither option faces, slides nor an arrangement of their own to pass on, so the
// layout read has them empty and the author is an empty string rather than an error.
TEST(CustomLayoutFile, ReadsAWebLibraryFileOfEachBaseName) {
    const struct {
        const char* file;
        Layout base;
    } cases[] = {
        {"web-imperial.json", Layout::imperial}, {"web-igc.json", Layout::igc},
        {"web-qwerty.json", Layout::velkQWERTY}, {"web-2layer.json", Layout::velk2Layer},
        {"web-duvo.json", Layout::velkDUVO},
    };
    for (const auto& [file, base] : cases) {
        SCOPED_TRACE(file);
        const auto layout = CustomLayoutFile::layoutInFile(fixtures / file, nullptr);
        EXPECT_EQ(layout.base(), base);
        EXPECT_EQ(layout.displayName, "From the web");
        EXPECT_EQ(layout.author, "");
        EXPECT_TRUE(layout.customizable.option.empty());
        EXPECT_TRUE(layout.customizable.slide.empty());
        EXPECT_EQ(layout.mobileGeometry, std::nullopt);
    }
}

TEST(CustomLayoutFile, AWebLibraryLayoutTakesItsFacesNamesAndLigatures) {
    const auto layout = CustomLayoutFile::layoutInFile(fixtures / "web-qwerty-faces.json", nullptr);
    EXPECT_EQ(layout.base(), Layout::velkQWERTY);
    EXPECT_EQ(layout.description, "Slash / and comma as spaces");
    EXPECT_EQ(layout.shavianDisplayName, "𐑢𐑧𐑚");
    EXPECT_EQ(layout.shavianDescription, "");
    // An empty face is a space key; the space bound to the space token is no key at all.
    EXPECT_EQ(layout.customizable.face("/", KeyboardSize::fullSize), " ");
    EXPECT_EQ(layout.customizable.face(",", KeyboardSize::fullSize), " ");
    // The space token must not turn up among the keys, although the file binds it.
    EXPECT_FALSE(layout.customizable.keys.contains(" "));
    // The faces it does not name are the template's.
    EXPECT_EQ(layout.customizable.face("q", KeyboardSize::fullSize), "𐑩");
    // One rule, in the editor's form: the ligature 𐑼 with the ordered pair 𐑩 then 𐑮.
    const CustomizableMapping::Ligatures ligatures{{"𐑼", {{"𐑩", "𐑮"}}}};
    EXPECT_EQ(layout.customizable.ligatures, ligatures);
}

}  // namespace
}  // namespace velk
