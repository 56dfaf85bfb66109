/*
 * Drives the custom-layout library through its public calls against real files in a temporary
 * folder. The tests save layouts or put raw files into the folder, then compare what comes back
 * with the bytes on disk, the stored preferences and the notices recorded by the fixture. Notices
 * pile up in order in one list, so a test that counts them clears the list once its setup is done.
 * Layouts come in two kinds, ones without keys that can be saved but not loaded as valid, and
 * template copies that pass validation.
 */
#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"

#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Layouts/LayoutTemplate.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Json.hpp"
#include "support/ThrownError.hpp"

#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::errorAs;
using testing::thrown;
using Folder = testing::CustomLayoutLibraryFolder;
using LibraryError = CustomLayoutLibrary::LibraryError;
using Layout = UserSettings::KeyboardLayout;

const CustomLayout::Date monday = CustomLayout::Date(std::chrono::seconds(1'700'000'000));
// The extra 250 microseconds make a stored date that loses its sub-second part compare unequal in
// the round-trip tests.
const CustomLayout::Date tuesday = monday + std::chrono::hours(24) + std::chrono::microseconds(250);

// A layout that saves and lists but does not validate: it binds no key.
CustomLayout bare(std::string name) { return CustomLayout(Layout::imperial, std::move(name), CustomizableMapping{}); }

// A valid layout: a copy of the built-in template.
CustomLayout copied(std::string name, Layout base = Layout::imperial) {
    // The template's mapping is what makes the copy validate, so only the name is replaced.
    CustomLayout layout(KeyboardDefinitionLoader::loadTemplate(base, nullptr, std::make_shared<SilentLogger>()));
    layout.displayName = std::move(name);
    return layout;
}

// The layout with every optional detail filled in, so that a round trip shows each one kept.
CustomLayout withDetails(CustomLayout layout) {
    layout.description = "Mine, with a rounder r";
    layout.shavianDisplayName = "\U00010465\U00010472\U00010468";
    layout.author = "Tester";
    layout.mobileGeometry = MobileGeometry::tenColumn;
    return layout;
}

// Throws std::bad_variant_access when the entry holds a readable layout, which ends the test
// instead of letting it go on with the wrong kind. The result points into the entry, so the entry
// has to outlive it.
const CustomLayoutLibrary::Entry::Unreadable& unreadable(const CustomLayoutLibrary::Entry& entry) {
    return std::get<CustomLayoutLibrary::Entry::Unreadable>(entry.content);
}

// An empty result stands for a step that was accepted, so tables can list std::nullopt beside the
// errors they expect.
std::optional<LibraryError> libraryError(const std::function<void()>& step) { return thrown<LibraryError>(step); }

// Decodes the file directly and not through the library, because the library lists a layout
// without keys as unreadable. A missing file makes value() throw, which fails the test.
CustomLayout storedLayout(const Folder& folder, const std::string& fileName) {
    const auto value = json::parse(folder.contents(fileName).value());
    return CustomLayout::decode(json::Decoder(value), false);
}

TEST(CustomLayoutLibrary, ARecordRoundTripsThroughTheFolder) {
    Folder folder;
    auto layout = withDetails(bare("Mine"));
    layout.customizable.keys = {{"q", "\U00010450"}, {"Q", "\U0001045A"}};
    layout.customizable.option = {{"q", "p"}};
    const auto written = folder.library.save(layout, std::nullopt, tuesday);
    // The date passed to save ends up in the returned layout. The content comparison after it
    // leaves the date out, since the layout handed in was never given this one.
    EXPECT_EQ(written.updatedAt, tuesday);
    EXPECT_TRUE(written.hasSameContent(layout));
    EXPECT_EQ(storedLayout(folder, "Mine.json"), written);
    // The record is the file's text unchanged. A missing file and a built-in template, which has
    // no file in the folder, both give none.
    EXPECT_EQ(folder.library.record(LayoutChoice::custom("Mine")), folder.contents("Mine.json"));
    EXPECT_EQ(folder.library.record(LayoutChoice::custom("Gone")), std::nullopt);
    EXPECT_EQ(folder.library.record(LayoutChoice::template_(Layout::igc)), std::nullopt);
    // offered hands a choice back when it can still be used: a custom name needs its file, while a
    // template needs none.
    EXPECT_EQ(folder.library.offered(LayoutChoice::custom("Mine")), LayoutChoice::custom("Mine"));
    EXPECT_EQ(folder.library.offered(LayoutChoice::custom("Gone")), std::nullopt);
    EXPECT_EQ(folder.library.offered(LayoutChoice::template_(Layout::igc)), LayoutChoice::template_(Layout::igc));
}

TEST(CustomLayoutLibrary, IdentitiesReadWhatTheyCanOfAFile) {
    using Identity = CustomLayoutLibrary::Identity;
    // Only displayName and base are required. The unsupported version, the numeric author and the
    // malformed keys do not stop decoding; the details that are null or of the wrong type simply
    // come out empty, and "About" survives.
    EXPECT_EQ(Identity::decode(R"({"formatVersion": 3, "displayName": "Broken", "base": "duvo", "author": 7,
                                   "description": "About", "shavianDisplayName": null, "keys": 1})"),
              (Identity{"Broken", "duvo", "About", std::nullopt, std::nullopt, std::nullopt}));
    // An unknown base is kept as text and decoding still succeeds; only the conversion to a
    // built-in layout gives none.
    EXPECT_EQ(Identity::decode(R"({"displayName": "Odd", "base": "qwerty"})").base(), std::nullopt);
    EXPECT_EQ(Identity::decode(R"({"displayName": "Odd", "base": "2layer"})").base(), Layout::velk2Layer);
    // In turn: no displayName, a base that is not a string, text that is not JSON, and a root that
    // is not an object.
    for (const auto* text : {R"({"base": "duvo"})", R"({"displayName": "X", "base": 2})", "not JSON", "[]"}) {
        EXPECT_THROW((void)Identity::decode(text), json::DecodingError) << text;
    }
    // Outside data that nests too deeply or is too large is refused with an error.
    EXPECT_THROW((void)Identity::decode(std::string(100000, '[') + std::string(100000, ']')), json::DecodingError);
    // This document is flat and well formed, with a name of 2 << 20 = 2,097,152 letters, so its
    // size is the only ground for refusing it.
    EXPECT_THROW((void)Identity::decode(R"({"displayName": ")" + std::string(2 << 20, 'x') + R"(", "base": "igc"})"),
                 json::DecodingError);
    Folder folder;
    // Leading spaces are legal in JSON, so again only the size counts. Here record answers with
    // none and does not throw.
    folder.put("Huge.json", std::string(2 << 20, ' ') + "{}");
    EXPECT_EQ(folder.library.record(LayoutChoice::custom("Huge")), std::nullopt);
}

TEST(CustomLayoutLibrary, PreferenceChangesAreAnnouncedAndFollowSavesAndDeletions) {
    Folder folder;
    folder.library.select(LayoutChoice::template_(Layout::velkDUVO));
    // No layout called Mine exists yet. The saves below must drop this leftover flag, or the new
    // layout would turn up in the menu at once.
    folder.library.showInMenu(LayoutChoice::custom("Mine"), true);
    (void)folder.library.save(bare("Mine"), std::nullopt, monday);
    (void)folder.library.save(bare("Second"), std::nullopt, monday);
    // The first new layout is remembered without being selected; a new layout starts hidden.
    EXPECT_EQ(folder.library.chosenName(), "Mine");
    EXPECT_EQ(folder.library.selection(), LayoutChoice::template_(Layout::velkDUVO));
    EXPECT_FALSE(folder.library.isShownInMenu(LayoutChoice::custom("Mine")));

    // Shown and selected under the old name, so that the rename below has both preferences to
    // carry over.
    folder.library.showInMenu(LayoutChoice::custom("Mine"), true);
    folder.library.select(LayoutChoice::custom("Mine"));
    (void)folder.library.save(bare("Ours"), std::string("Mine"), tuesday);
    EXPECT_EQ(folder.library.selection(), LayoutChoice::custom("Ours"));
    EXPECT_TRUE(folder.library.isShownInMenu(LayoutChoice::custom("Ours")));
    // The custom layout comes after the built-in templates in the menu.
    EXPECT_EQ(folder.library.menuChoices().back(), LayoutChoice::custom("Ours"));

    folder.library.deleteNamed("Ours");
    // The fallback is the base of the deleted layout, imperial for bare(), and not the template
    // that was selected at the start.
    EXPECT_EQ(folder.library.selection(), LayoutChoice::template_(Layout::imperial));
    EXPECT_FALSE(folder.library.isShownInMenu(LayoutChoice::custom("Ours")));
    // Second is still in the folder, but it does not take over as the remembered name.
    EXPECT_EQ(folder.library.chosenName(), std::nullopt);

    // Every change was announced: select, show, two saves, show, select, rename, deletion.
    ASSERT_EQ(folder.notices.size(), 8u);
    // Indexes 2 and 3 are the first saves, which look just like the preference changes around
    // them; only a rename or a deletion carries a payload.
    for (const std::size_t plain : {0, 1, 2, 3, 4, 5}) {
        EXPECT_TRUE(folder.notices[plain].userInfo.empty()) << plain;
    }
    EXPECT_EQ(CustomLayoutLibrary::Rename::in(folder.notices[6]), (CustomLayoutLibrary::Rename{"Mine", "Ours"}));
    EXPECT_EQ(CustomLayoutLibrary::Deletion::in(folder.notices[7]), CustomLayoutLibrary::Deletion{"Ours"});
}

TEST(CustomLayoutLibrary, FileNamesEscapeWhatAPathWouldReadAndNothingElse) {
    // An escape is a percent sign and two upper-case hex digits for each UTF-8 byte, so U+200B
    // becomes %E2%80%8B. The percent sign is escaped too, which keeps decoding unambiguous. Only a
    // leading dot is escaped: "..twice" keeps its second one. Visible non-ASCII letters and outer
    // spaces stay as they are.
    const struct {
        std::string name;
        std::string fileName;
    } cases[] = {
        {"a/b:c%", "a%2Fb%3Ac%25.json"},
        {".hidden", "%2Ehidden.json"},
        {"..twice", "%2E.twice.json"},
        {"tab\there", "tab%09here.json"},
        {"zero\u200Bwidth", "zero%E2%80%8Bwidth.json"},
        {"Caf\u00E9 v1.2", "Caf\u00E9 v1.2.json"},
        {"\U00010450\U00010451 \u0428\u0430\u0432", "\U00010450\U00010451 \u0428\u0430\u0432.json"},
        {" Mine ", " Mine .json"},
    };
    Folder folder;
    for (const auto& c : cases) {
        EXPECT_EQ(folder.library.url(c.name), folder.directory() / c.fileName) << c.name;
        (void)folder.library.save(bare(c.name), std::nullopt, monday);
        EXPECT_TRUE(folder.contents(c.fileName)) << c.fileName;
        EXPECT_TRUE(folder.library.contains(c.name)) << c.name;
    }
    // The names are decoded back from the file names, so this checks the other direction of the
    // escaping. Both sides are sorted because the order of the listing is not part of the check.
    auto names = folder.library.names();
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        expected.push_back(c.name);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

TEST(CustomLayoutLibrary, NamesMustBeNonBlankAndFitOneFileName) {
    // ".json" takes 5 of the 255 bytes a file name may have; an escaped byte takes three.
    const std::string longest(250, 'x');
    const std::string escapedLongest = std::string(83, '/') + "x";  // 83 * 3 + 1 + 5 = 255
    // 250 letters and ".json" make exactly 255 bytes, and one more letter makes 256. One more
    // slash on the escaped name gives 84 * 3 + 1 + 5 = 258, although the name itself has only 85
    // characters. The ideographic space U+3000 counts as blank.
    const struct {
        std::string name;
        std::optional<LibraryError> error;
    } cases[] = {
        {"", LibraryError::blankName()},
        {"   ", LibraryError::blankName()},
        {" \t\n\u3000", LibraryError::blankName()},
        {longest, std::nullopt},
        {longest + "x", LibraryError::nameTooLong(longest + "x")},
        {escapedLongest, std::nullopt},
        {"/" + escapedLongest, LibraryError::nameTooLong("/" + escapedLongest)},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that the names and notices counted below come from this
        // case alone.
        Folder folder;
        // Asking for a free name applies the same rules as saving, so a caller learns of a bad
        // name before anything is written.
        EXPECT_EQ(libraryError([&] { (void)folder.library.freeName(c.name, std::nullopt); }), c.error) << c.name;
        EXPECT_EQ(libraryError([&] { (void)folder.library.save(bare(c.name), std::nullopt, monday); }), c.error)
            << c.name;
        // A name that fits is written under it, the temporary file of the write fitting as well.
        EXPECT_EQ(folder.library.names(), c.error ? std::vector<std::string>{} : std::vector<std::string>{c.name});
        // The one notice comes from the save; asking for a free name posts none, and neither does
        // a refused save.
        EXPECT_EQ(folder.notices.size(), c.error ? 0u : 1u);
    }
}

TEST(CustomLayoutLibrary, SavingAddsOverwritesAndRefusesTakenNames) {
    Folder folder;
    (void)folder.library.save(bare("Mine"), std::nullopt, monday);
    // Taken names are compared without regard to case, even though the file system would hold both
    // files.
    EXPECT_EQ(libraryError([&] { (void)folder.library.save(bare("mine"), std::nullopt, monday); }),
              LibraryError::nameTaken("mine"));
    // Accepted here so that the next step can clash with it. Case folding turns the sharp s into
    // "ss", so this name and STRASSE both become "strasse"; plain lower-casing would miss the
    // match.
    EXPECT_EQ(libraryError([&] { (void)folder.library.save(bare("Stra\u00DFe"), std::nullopt, monday); }),
              std::nullopt);
    EXPECT_EQ(libraryError([&] { (void)folder.library.save(bare("STRASSE"), std::nullopt, monday); }),
              LibraryError::nameTaken("STRASSE"));

    auto changed = bare("Mine");
    changed.author = "Someone else";
    // Passing the layout's own name as the one being replaced turns the save into an overwrite,
    // where the name no longer counts as taken.
    const auto written = folder.library.save(changed, std::string("Mine"), tuesday);
    EXPECT_EQ(written.updatedAt, tuesday);
    const auto stored = json::parse(*folder.contents("Mine.json"));
    EXPECT_EQ(stored.at("author"), "Someone else");
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"Mine.json", "Stra\u00DFe.json"}));

    // Saving, new or not, posts a plain notice.
    ASSERT_EQ(folder.notices.size(), 3u);
    // Three notices for two new layouts and one overwrite, so the two refused saves posted
    // nothing.
    for (const auto& notice : folder.notices) {
        EXPECT_TRUE(notice.userInfo.empty());
    }
}

TEST(CustomLayoutLibrary, RenamesMoveTheOneFileAndAnnounceIt) {
    // MINE would clash with Mine under the caseless comparison, but a layout's own name does not
    // block its rename. "Mine " shows that a trailing space is enough to make a different name and
    // is not trimmed.
    const struct { std::string to; } cases[] = {{"MINE"}, {"Yours"}, {"Mine "}};
    for (const auto& c : cases) {
        Folder folder;
        (void)folder.library.save(bare("Mine"), std::nullopt, monday);
        folder.notices.clear();
        const auto written = folder.library.save(bare(c.to), std::string("Mine"), tuesday);
        EXPECT_EQ(written.displayName, c.to);
        // A single file is left: the record is under the new name and the old file is gone.
        EXPECT_EQ(folder.files(), std::vector<std::string>{c.to + ".json"}) << c.to;
        EXPECT_EQ(json::parse(*folder.contents(c.to + ".json")).at("displayName"), c.to);
        ASSERT_EQ(folder.notices.size(), 1u);
        // The payload names both the old and the new layout, so that a listener can follow it. A
        // rename is not also announced as a deletion of the old name.
        EXPECT_EQ(CustomLayoutLibrary::Rename::in(folder.notices[0]), (CustomLayoutLibrary::Rename{"Mine", c.to}));
        EXPECT_EQ(CustomLayoutLibrary::Deletion::in(folder.notices[0]), std::nullopt);
    }
}

TEST(CustomLayoutLibrary, ARenameNeverReplacesAnotherFile) {
    // Names differing only in case are two files here; renaming onto the other must not replace it.
    Folder folder;
    (void)folder.library.save(bare("Mine"), std::nullopt, monday);
    const auto mine = folder.contents("Mine.json");
    // The content is not even JSON: the mere presence of a file under the new name has to stop the
    // rename.
    folder.put("MINE.json", "the other file");
    folder.notices.clear();

    // By name alone, MINE would pass as the layout's own name in another case. The refusal
    // therefore has to depend on the file that is really there.
    EXPECT_EQ(libraryError([&] { (void)folder.library.save(bare("MINE"), std::string("Mine"), tuesday); }),
              LibraryError::nameTaken("MINE"));
    EXPECT_EQ(folder.contents("MINE.json"), "the other file");
    EXPECT_EQ(folder.contents("Mine.json"), mine);
    EXPECT_TRUE(folder.notices.empty());
}

TEST(CustomLayoutLibrary, RenamingAVanishedLayoutWritesNothing) {
    Folder folder;
    (void)folder.library.save(bare("Other"), std::nullopt, monday);
    folder.notices.clear();
    // The first case would overwrite the layout and the second would rename it. Both report the
    // name being replaced, since that is the file that has gone, and neither creates it anew.
    for (const auto* to : {"Mine", "MINE"}) {
        EXPECT_EQ(libraryError([&] { (void)folder.library.save(bare(to), std::string("Mine"), tuesday); }),
                  LibraryError::notFound("Mine"));
    }
    EXPECT_EQ(folder.files(), std::vector<std::string>{"Other.json"});
    EXPECT_TRUE(folder.notices.empty());
}

TEST(CustomLayoutLibrary, AFailedWriteKeepsTheOldFileAndPostsNothing) {
    Folder folder;
    (void)folder.library.save(bare("Mine"), std::nullopt, monday);
    const auto old = folder.contents("Mine.json");
    folder.notices.clear();

    // A file-size limit below the new record's size makes every write of it fail, even for root.
    auto larger = bare("Mine");
    larger.description = std::string(4096, 'd');
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that the library can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be restored
    // without privileges. The 4096-letter description alone is larger than these 2048 bytes.
    small.rlim_cur = 2048;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Covers the ways a save can write: overwrite, rename, rename in case only, and new layout.
    // The check inside does not leave the test early, so the limit and the signal handler are
    // restored whatever happens.
    const auto attempt = [&](const std::optional<std::string>& replacing, const std::string& name) {
        auto layout = larger;
        layout.displayName = name;
        EXPECT_THROW((void)folder.library.save(layout, replacing, tuesday), files::FileError) << name;
    };
    attempt(std::string("Mine"), "Mine");
    attempt(std::string("Mine"), "Yours");
    attempt(std::string("Mine"), "MINE");
    attempt(std::nullopt, "New");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    // The listing shows every file name, so this also proves that no partly written or temporary
    // file was left behind.
    EXPECT_EQ(folder.files(), std::vector<std::string>{"Mine.json"});
    EXPECT_EQ(folder.contents("Mine.json"), old);
    EXPECT_TRUE(folder.notices.empty());
    // The attempted renames must not move the remembered name to a layout that was never written.
    EXPECT_EQ(folder.defaults.string("selectedCustomLayout"), "Mine");
}

TEST(CustomLayoutLibrary, DeletingFallsBackToTheBaseAndAnnouncesIt) {
    Folder folder;
    (void)folder.library.save(bare("Mine"), std::nullopt, monday);
    folder.library.select(LayoutChoice::custom("Mine"));
    folder.notices.clear();

    folder.library.deleteNamed("Mine");
    EXPECT_TRUE(folder.files().empty());
    // Read from the defaults directly, to pin what is stored: the base goes under the template
    // key, and the custom key is removed and not left blank.
    EXPECT_EQ(folder.defaults.string("selectedKeyboardLayout"), "imperial");
    EXPECT_EQ(folder.defaults.string("selectedCustomLayout"), std::nullopt);
    // A file already gone still counts as deleted, and is announced again.
    folder.library.deleteNamed("Mine");
    ASSERT_EQ(folder.notices.size(), 2u);
    for (const auto& notice : folder.notices) {
        EXPECT_EQ(CustomLayoutLibrary::Deletion::in(notice), CustomLayoutLibrary::Deletion{"Mine"});
        EXPECT_EQ(CustomLayoutLibrary::Rename::in(notice), std::nullopt);
    }
}

TEST(CustomLayoutLibrary, UnnamedFilesCanBeDeletedByFileName) {
    Folder folder;
    // Neither file name belongs to a layout name: %41 decodes to A, whose own file is A.json, and
    // %ZZ is no valid escape. A is saved as well, to show that deleting %41.json leaves it alone.
    folder.put("%41.json", "{}");
    folder.put("%ZZ.json", "{}");
    (void)folder.library.save(bare("A"), std::nullopt, monday);
    folder.notices.clear();

    folder.library.deleteUnnamedFile("%41.json");
    folder.library.deleteUnnamedFile("%ZZ.json");
    // The file is already gone, yet the call succeeds and posts a third notice.
    folder.library.deleteUnnamedFile("%ZZ.json");
    EXPECT_EQ(folder.files(), std::vector<std::string>{"A.json"});
    ASSERT_EQ(folder.notices.size(), 3u);
    // There is no layout name to announce, so the notice is plain and carries no deletion payload.
    EXPECT_TRUE(folder.notices[0].userInfo.empty());
}

TEST(CustomLayoutLibraryDeathTest, DeletingAnUnnamedFileTakesOnlyAListedFileName) {
    Folder folder;
    folder.put("A.json", "{}");
    // Refused are a file that has a proper layout name, paths that lead out of the folder or below
    // it, the parent folder, an empty name and another extension. Each call has to end the process
    // with "unnamed" in its message.
    for (const auto* fileName : {"A.json", "../%ZZ.json", "sub/%ZZ.json", "..", "", "%ZZ.txt"}) {
        EXPECT_DEATH(folder.library.deleteUnnamedFile(fileName), "unnamed") << fileName;
    }
    // The calls above ran in child processes that share this folder, so a file deleted there would
    // be missing here.
    EXPECT_EQ(folder.files(), std::vector<std::string>{"A.json"});
}

TEST(CustomLayoutLibrary, FreeNamesNumberCopies) {
    // A trailing number counts as a copy number only where the name without it is taken. With Mine
    // and Mine 2 taken, wishing for Mine 2 gives Mine 3, but Layout 1984 on its own gives Layout
    // 1984 2. The name being replaced counts as free, so a layout can keep it.
    const struct {
        std::vector<std::string> taken;
        std::string wished;
        std::optional<std::string> replacing;
        std::string free;
    } cases[] = {
        {{"Mine", "Mine 2"}, "Mine", std::nullopt, "Mine 3"},
        {{"Mine", "Mine 2"}, "Mine 2", std::nullopt, "Mine 3"},
        {{"Mine", "Mine 2"}, "mine", std::nullopt, "mine 3"},
        {{"Layout 1984"}, "Layout 1984", std::nullopt, "Layout 1984 2"},
        {{"Mine 2"}, "Mine 2", std::string("Mine 2"), "Mine 2"},
        {{"Mine", "Mine 2"}, "Mine 2", std::string("Mine 2"), "Mine 2"},
        {{"Mine", "Mine 2"}, "Mine", std::string("Mine 2"), "Mine 2"},
        {{}, "New", std::nullopt, "New"},
        {{"Copy 3"}, "Copy 3", std::nullopt, "Copy 3 2"},
    };
    for (const auto& c : cases) {
        Folder folder;
        for (const auto& name : c.taken) {
            (void)folder.library.save(bare(name), std::nullopt, monday);
        }
        EXPECT_EQ(folder.library.freeName(c.wished, c.replacing), c.free) << c.wished;
    }

    Folder folder;
    (void)folder.library.save(bare("Mine"), std::nullopt, monday);
    // add settles a clash by itself, where save would refuse with nameTaken.
    const auto added = folder.library.add(bare("Mine"), tuesday);
    EXPECT_EQ(added.displayName, "Mine 2");
    EXPECT_EQ(added.updatedAt, tuesday);
    EXPECT_TRUE(folder.library.contains("Mine 2"));

    // A numbered name that no longer fits is refused.
    const std::string full(249, 'x');
    (void)folder.library.save(bare(full), std::nullopt, monday);
    // The 249 letters fit with ".json" at 254 bytes, but the copy's " 2" brings it to 256. The
    // error names the numbered name that was tried, not the one wished for.
    EXPECT_EQ(libraryError([&] { (void)folder.library.freeName(full, std::nullopt); }),
              LibraryError::nameTooLong(full + " 2"));
}

TEST(CustomLayoutLibrary, NoticePayloadsNeedTheirKeyAndType) {
    const Notification plain{std::string(CustomLayoutLibrary::didChangeNotification), {}};
    // Both keys are present but hold values of other types, a string and an int. Reading them has
    // to give none and must not throw.
    const Notification wrongType{std::string(CustomLayoutLibrary::didChangeNotification),
                                 {{"rename", std::string("Mine")}, {"deletion", 7}}};
    const Notification rename{std::string(CustomLayoutLibrary::didChangeNotification),
                              {{"rename", CustomLayoutLibrary::Rename{"a", "b"}}}};
    EXPECT_EQ(CustomLayoutLibrary::Rename::in(plain), std::nullopt);
    EXPECT_EQ(CustomLayoutLibrary::Deletion::in(plain), std::nullopt);
    EXPECT_EQ(CustomLayoutLibrary::Rename::in(wrongType), std::nullopt);
    EXPECT_EQ(CustomLayoutLibrary::Deletion::in(wrongType), std::nullopt);
    EXPECT_EQ(CustomLayoutLibrary::Rename::in(rename), (CustomLayoutLibrary::Rename{"a", "b"}));
    EXPECT_EQ(CustomLayoutLibrary::Deletion::in(rename), std::nullopt);
}

TEST(CustomLayoutLibrary, SharedDirectoryIsInTheUserDataFolder) {
    Folder folder;
    // The fixture points XDG_DATA_HOME at this data folder, so the shared directory resolves
    // inside the temporary folder and not in the tester's own.
    EXPECT_EQ(CustomLayoutLibrary::sharedDirectory(), folder.root.path() / "data" / "Velk Keys" / "Layouts");
    EXPECT_EQ(folder.library.directory(), CustomLayoutLibrary::sharedDirectory());
}

TEST(CustomLayoutLibrary, WithoutHomeInTheEnvironmentTheUserDatabaseNamesTheFolderOrItIsRefused) {
    // A fresh process for each case, free to change its environment and its user.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto databaseHome = [](uid_t user) -> std::optional<std::filesystem::path> {
        // getpwuid_r stores the strings of the entry in this buffer, so it has to live until the
        // home path has been copied out.
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        // An unknown user is not reported as a failure: the call may return 0 and leave the result
        // null, so both are checked.
        if (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
            return std::nullopt;
        }
        return found->pw_dir;
    };
    const auto home = databaseHome(::getuid());
    ASSERT_TRUE(home) << "the user running the tests has a home in the user database";
    // The child reports through its exit code: 0 when the folder under the database's home
    // matches, 1 when it does not.
    EXPECT_EXIT(
        {
            ::unsetenv("HOME");
            ::unsetenv("XDG_DATA_HOME");
            std::_Exit(
                CustomLayoutLibrary::sharedDirectory() == *home / ".local" / "share" / "Velk Keys" / "Layouts" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");

    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can become a user the database does not know";
    }
    // Only a starting point: the loop counts up until it meets an id that the user database does
    // not know.
    uid_t stranger = 4'000'000;
    while (databaseHome(stranger)) ++stranger;
    // Exit codes tell the outcomes apart: 0 for the expected ENOENT, 1 when no error was thrown, 2
    // when the user could not be changed, 3 for a file error with another code.
    EXPECT_EXIT(
        {
            ::unsetenv("HOME");
            ::unsetenv("XDG_DATA_HOME");
            if (::setuid(stranger) != 0) std::_Exit(2);
            try {
                static_cast<void>(CustomLayoutLibrary::sharedDirectory());
            } catch (const files::FileError& error) {
                std::_Exit(error.code == ENOENT ? 0 : 3);
            }
            std::_Exit(1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(CustomLayoutLibrary, AValidRecordLoadsAndListsAsItWasWritten) {
    Folder folder;
    // A template copy is needed here, because loading validates and a layout without keys would be
    // refused.
    const auto layout = withDetails(copied("Mine"));
    const auto written = folder.library.save(layout, std::nullopt, tuesday);
    EXPECT_EQ(written.updatedAt, tuesday);
    EXPECT_TRUE(written.hasSameContent(layout));

    const auto loaded = folder.library.loadNamed("Mine");
    EXPECT_EQ(loaded.layout, written);
    const auto entries = folder.library.entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].fileName, "Mine.json");
    EXPECT_EQ(entries[0].name, "Mine");
    // Stops the test here if the entry is unreadable, since the next line dereferences the
    // pointer.
    ASSERT_NE(entries[0].layout(), nullptr);
    EXPECT_EQ(*entries[0].layout(), written);
    EXPECT_EQ(entries[0].record, folder.contents("Mine.json"));
    // Looking up a single name gives the same record as listing the whole folder.
    EXPECT_EQ(folder.library.entry("Mine").record, entries[0].record);
}

TEST(CustomLayoutLibrary, ListsOnlyJSONFilesAndKeepsWhatCouldBeRead) {
    Folder folder;
    (void)folder.library.save(copied("Good"), std::nullopt, monday);
    // Three that must not be listed: an extension in the wrong case, another extension, and a
    // directory that is named like a layout file.
    folder.put("x.JSON", "{}");
    folder.put("x.txt", "{}");
    std::filesystem::create_directories(folder.directory() / "folder.json");
    folder.put("%ZZ.json", "{}");
    folder.put("%41.json", "{}");    // decodes to "A", whose own file is A.json
    folder.put("a%2fb.json", "{}");  // lower-case escape
    folder.put("%FF.json", "{}");    // not UTF-8 once decoded
    folder.put("Broken.json", R"({"formatVersion": 3, "displayName": "Broken one", "base": "duvo", "author": 7})");
    folder.put("Strange.json", R"({"formatVersion": 2, "displayName": "Strange", "base": "qwerty"})");
    folder.put("Garbage.json", "not JSON");

    // Keyed by file name, so the expected list is in byte order whatever order the library used:
    // the percent sign sorts before capitals, and capitals before small letters.
    std::map<std::string, CustomLayoutLibrary::Entry> byFile;
    for (auto& entry : folder.library.entries()) {
        byFile.emplace(entry.fileName, std::move(entry));
    }
    std::vector<std::string> listed;
    for (const auto& [file, entry] : byFile) {
        listed.push_back(file);
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"%41.json", "%FF.json", "%ZZ.json", "Broken.json", "Garbage.json",
                                                "Good.json", "Strange.json", "a%2fb.json"}));

    // These cannot be reached by a layout name, so the entry has neither name nor record and its
    // error carries the raw file name.
    for (const auto* unnamed : {"%41.json", "%FF.json", "%ZZ.json", "a%2fb.json"}) {
        const auto& entry = byFile.at(unnamed);
        EXPECT_EQ(entry.name, std::nullopt) << unnamed;
        EXPECT_TRUE(entry.isUnreadable());
        EXPECT_EQ(entry.record, std::nullopt);
        EXPECT_EQ(unreadable(entry).identity, std::nullopt);
        EXPECT_EQ(errorAs<LibraryError>(unreadable(entry).error), LibraryError::unreadableFileName(unnamed));
    }

    EXPECT_FALSE(byFile.at("Good.json").isUnreadable());

    const auto& broken = byFile.at("Broken.json");
    // The name comes from the file name and not from the displayName inside, which says "Broken
    // one".
    EXPECT_EQ(broken.name, "Broken");
    EXPECT_EQ(broken.record, folder.contents("Broken.json"));
    // The version is judged before the details, so the error is about version 3 and not about the
    // numeric author.
    EXPECT_EQ(errorAs<LayoutMappingError>(unreadable(broken).error), LayoutMappingError::unsupportedFormatVersion(3));
    const CustomLayoutLibrary::Identity brokenIdentity{"Broken one", "duvo", {}, {}, {}, {}};
    EXPECT_EQ(unreadable(broken).identity, brokenIdentity);
    // A reset needs an identity whose base is a known template; duvo is one.
    EXPECT_EQ(broken.resettable(), brokenIdentity);

    const auto& strange = byFile.at("Strange.json");
    EXPECT_EQ(unreadable(strange).identity, (CustomLayoutLibrary::Identity{"Strange", "qwerty", {}, {}, {}, {}}));
    // The identity could be read, but no template is called qwerty, so there is nothing to rebuild
    // the layout from.
    EXPECT_EQ(strange.resettable(), std::nullopt);

    const auto& garbage = byFile.at("Garbage.json");
    EXPECT_TRUE(errorAs<json::DecodingError>(unreadable(garbage).error));
    EXPECT_EQ(unreadable(garbage).identity, std::nullopt);
    EXPECT_EQ(garbage.resettable(), std::nullopt);

    auto names = folder.library.names();
    std::sort(names.begin(), names.end());
    // Unreadable layouts still hold their names; only the files without a proper name are left
    // out.
    EXPECT_EQ(names, (std::vector<std::string>{"Broken", "Garbage", "Good", "Strange"}));
}

TEST(CustomLayoutLibrary, RefusesOversizedAndDeeplyNestedFiles) {
    Folder folder;
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string huge = R"({"formatVersion": 2, "displayName": ")" + std::string(2 << 20, 'x') + "\"}";
    folder.put("Deep.json", deep);
    folder.put("Huge.json", huge);

    // Deep is only 200,000 bytes and fails on its nesting while being decoded. Huge is well formed
    // JSON but already fails when the file is read, hence the different error type.
    EXPECT_THROW((void)folder.library.load(deep), json::DecodingError);
    EXPECT_THROW((void)folder.library.loadNamed("Huge"), files::FileError);
    EXPECT_THROW((void)CustomLayoutLibrary::Identity::decode(deep), json::DecodingError);
    // Listing does not throw for either file: one bad file becomes an unreadable entry and does
    // not hide the rest.
    for (const auto& entry : folder.library.entries()) {
        EXPECT_TRUE(entry.isUnreadable()) << entry.fileName;
        EXPECT_EQ(unreadable(entry).identity, std::nullopt);
    }
    EXPECT_EQ(folder.library.entry("Huge").record, std::nullopt);
    EXPECT_EQ(folder.library.record(LayoutChoice::custom("Huge")), std::nullopt);
}

TEST(CustomLayoutLibrary, ListingReusesEntriesOfUnchangedFiles) {
    Folder folder;
    (void)folder.library.save(bare("Same"), std::nullopt, monday);
    (void)folder.library.save(bare("Changed"), std::nullopt, monday);
    auto earlier = folder.library.entries();
    // A reused entry is taken whole, so a marker put into the earlier listing shows which were reused.
    for (auto& entry : earlier) {
        // The get works because layouts without keys are listed as unreadable, and such an entry
        // has an identity to overwrite.
        std::get<CustomLayoutLibrary::Entry::Unreadable>(entry.content).identity =
            CustomLayoutLibrary::Identity{"marker", "igc", {}, {}, {}, {}};
    }
    auto changed = bare("Changed");
    changed.author = "New";
    (void)folder.library.save(changed, std::string("Changed"), tuesday);

    for (const auto& entry : folder.library.entries(earlier)) {
        const auto& identity = unreadable(entry).identity;
        ASSERT_TRUE(identity);
        // Compares two truth values: the marker has to be there for Same.json and absent for
        // Changed.json, which was read afresh after the second save.
        EXPECT_EQ(identity->displayName == "marker", entry.fileName == "Same.json") << entry.fileName;
    }
}

TEST(CustomLayoutLibrary, AMissingFolderListsAsEmptyAndMissingFilesAreNotFound) {
    Folder folder;
    // Nothing has been saved or put yet, so the folder itself does not exist at this point.
    EXPECT_TRUE(folder.library.entries().empty());
    EXPECT_TRUE(folder.library.names().empty());
    EXPECT_FALSE(folder.library.contains("Mine"));
    EXPECT_EQ(libraryError([&] { (void)folder.library.loadNamed("Mine"); }), LibraryError::notFound("Mine"));
    // Loading a missing layout throws, while looking up its entry returns an unreadable one that
    // carries the same error and the file name it would have.
    const auto entry = folder.library.entry("Mine");
    EXPECT_EQ(entry.fileName, "Mine.json");
    EXPECT_EQ(entry.record, std::nullopt);
    EXPECT_EQ(errorAs<LibraryError>(unreadable(entry).error), LibraryError::notFound("Mine"));
}

TEST(CustomLayoutLibrary, ResetRebuildsAnUnreadableLayoutFromItsTemplate) {
    Folder folder;
    folder.put("Broken.json", R"({"formatVersion": 3, "displayName": "Broken", "base": "duvo", "author": "Me",
                                  "description": "Mine"})");
    const auto identity = folder.library.entry("Broken").resettable();
    ASSERT_TRUE(identity);
    const auto reset = folder.library.reset("Broken", *identity);
    // The mapping comes from the template named by the identity, while the author and description
    // are carried over from the broken file.
    EXPECT_EQ(reset.base(), UserSettings::KeyboardLayout::velkDUVO);
    EXPECT_EQ(reset.displayName, "Broken");
    EXPECT_EQ(reset.author, "Me");
    EXPECT_EQ(reset.description, "Mine");
    // A detail that the broken file lacked ends up empty.
    EXPECT_EQ(reset.shavianDescription, "");
    // The file was replaced as well: what could not be read before now loads and validates.
    EXPECT_TRUE(reset.hasSameContent(folder.library.loadNamed("Broken").layout));

    // Without a file, the reset layout is added under a free name.
    const auto again = folder.library.reset("Gone", *identity);
    // The wished name is the identity's Broken, not the Gone that was asked for, and Broken is
    // taken by the layout reset above.
    EXPECT_EQ(again.displayName, "Broken 2");

    EXPECT_EQ(thrown<LayoutMappingError>([&] {
                  (void)folder.library.reset("Broken", {"Broken", "qwerty", {}, {}, {}, {}});
              }),
              LayoutMappingError::unknownTemplate("qwerty"));
}

TEST(CustomLayoutLibrary, EarlierRecordsKeepOnlyTheOptionFacesSetByHand) {
    Folder folder;
    const auto imperial =
        KeyboardDefinitionLoader::loadTemplate(Layout::imperial, nullptr, std::make_shared<SilentLogger>());
    auto layout = copied("Old");
    // Records from before the flag stored every option face, automatic ones too.
    layout.customizable.option = imperial.mapping.customizable.option;
    // This one face now differs from the template's, which is what marks it as set by hand once
    // the flag is missing.
    layout.customizable.option["q"] = "hand";
    auto value = layout.encode(false);
    // Without the flag the record passes for an earlier one, and only the q face should survive
    // loading.
    value.erase("optionIsSetByHand");
    folder.put("Old.json", json::encode(value));
    EXPECT_EQ(folder.library.loadNamed("Old").layout.customizable.option,
              (CustomizableMapping::FaceMap{{"q", "hand"}}));

    // With the flag set, the same faces all count as chosen by hand, so even those equal to the
    // template's are kept.
    value["optionIsSetByHand"] = true;
    folder.put("Old.json", json::encode(value));
    EXPECT_EQ(folder.library.loadNamed("Old").layout.customizable.option, layout.customizable.option);
}

}  // namespace
}  // namespace velk
