/*
 * Checks how LayoutLibraryModel names, stores, imports, renames, resets and removes layouts, using
 * real files in the fixture's folder. Tests put layouts there through the library or as raw files,
 * run model operations, then compare the model's list, its selection and the files. Failures come
 * back in two ways: a refused change throws Model::ChangeError, whose sentence refusal() picks
 * out, while a failed import leaves its sentence in importFailure() until it is dismissed. The
 * model works from a list it read earlier, so several tests change the disk behind it and check
 * when the list follows.
 */
#include "Editor/LayoutLibraryModel.hpp"

#include "Core/CustomLayouts/CustomLayoutFile.hpp"
#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "Editor/LayoutEditingSessionFixture.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/Files.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::CustomLayoutLibraryFolder;
using testing::Layout;
using testing::shippedTemplate;
using Entry = CustomLayoutLibrary::Entry;
using Model = LayoutLibraryModel;
namespace fs = std::filesystem;

const fs::path exchangeFixtures = fs::path(VELK_TEST_FIXTURES) / "exchange";

// A readable exchange file of a layout with that name.
std::string exchangeFile(const std::string& name) {
    // The name goes into the JSON as it is, with no escaping, so it must not hold a quote or a
    // backslash. The base is fixed to "igc", which a later test relies on when it breaks that
    // template.
    return R"({ "formatVersion": 2, "base": "igc", "displayName": ")" + name + R"(", "keys": {} })";
}

class LayoutLibraryModelTest : public ::testing::Test {
protected:
    // Saves through the library and not through the model under test, so a test can set up its
    // files without using the code it checks. The template's own display name is replaced before
    // saving, because the stored name comes from displayName.
    void store(const std::string& name, Layout from = Layout::velkQWERTY) const {
        CustomLayout layout(shippedTemplate(from));
        layout.displayName = name;
        static_cast<void>(folder.library.save(layout, std::nullopt, CustomLayout::now()));
    }

    [[nodiscard]] std::vector<std::string> listedNames(const Model& model) const {
        std::vector<std::string> names;
        for (const auto& entry : model.entries()) {
            // An entry whose file name stands for no layout name has no name. It is listed as its
            // file name in angle brackets, so that an expected list can tell it from a layout
            // really called that.
            names.push_back(entry.name.value_or("<" + entry.fileName + ">"));
        }
        return names;
    }

    // The match is exact, including case, and an entry without a name never matches. The result
    // refers to an entry in the model's list, so a test that goes on to change the list or the
    // files keeps a copy instead.
    [[nodiscard]] const Entry& entryNamed(const Model& model, const std::string& name) const {
        for (const auto& entry : model.entries()) {
            if (entry.name == name) {
                return entry;
            }
        }
        // Throwing ends the test at the missing name, where returning a reference would need an
        // entry to refer to.
        throw std::runtime_error("no entry " + name);
    }

    // Puts a plain file where the library folder should be, so that listing and writing it fail.
    void blockTheFolder() const {
        // This also deletes the layouts stored so far. The parent is created next because the
        // library folder may not have been made yet, and the stream could not create its file
        // without a parent.
        fs::remove_all(folder.directory());
        fs::create_directories(folder.directory().parent_path());
        std::ofstream(folder.directory()) << "not a folder";
    }

    CustomLayoutLibraryFolder folder;
};

// Gives the sentence of the ChangeError that the step throws, or nothing when the step goes
// through. Callers that look only at the start of a sentence add value_or(""), so a step that was
// not refused fails the expectation instead of throwing on an empty optional.
std::optional<std::string> refusal(const std::function<void()>& step) {
    const auto error = testing::thrown<Model::ChangeError>(step);
    return error ? std::optional(error->message()) : std::nullopt;
}

// The order ignores case and reads digits as numbers: "layout 2" comes before "Layout 9", and 9
// before 10. Comparing bytes would give "Layout 10", "Layout 9", "layout 2" instead.
TEST_F(LayoutLibraryModelTest, SortsNamesAsTheFinderDoesAndUnnamedFilesByFileName) {
    for (const auto* name : {"Layout 10", "Layout 9", "layout 2", "Beta"}) {
        store(name);
    }
    folder.put("%FF.json", "{}");
    const Model model(folder.library, LayoutSaving::eachChange);
    EXPECT_EQ(listedNames(model),
              (std::vector<std::string>{"<%FF.json>", "Beta", "layout 2", "Layout 9", "Layout 10"}));
}

// Each row stores some names, runs one operation and expects one name. A copy adds " copy" even to
// a name that already ends so, giving "Work copy copy". A taken name gets a number, and a number
// already at its end is counted on: with "Work", "Work 2" and "Work 3" stored, importing "Work 3"
// gives "Work 4", not "Work 3 2". Names that differ only in case count as taken.
TEST_F(LayoutLibraryModelTest, NamesComeFromTheOperationAndTheFreeNameRule) {
    const struct {
        const char* what;
        std::vector<std::string> stored;
        std::function<std::string(Model&)> operation;
        std::string expected;
    } cases[] = {
        {"duplicate", {"Work"}, [](Model& m) { return m.duplicate(m.entries()[0]).displayName; }, "Work copy"},
        {"duplicate again",
         {"Work", "Work copy"},
         [](Model& m) { return m.duplicate(m.entries()[0]).displayName; },
         "Work copy 2"},
        {"duplicate a copy",
         {"Work copy"},
         [](Model& m) { return m.duplicate(m.entries()[0]).displayName; },
         "Work copy copy"},
        {"duplicate a template",
         {},
         [](Model& m) { return m.duplicate(Layout::velkQWERTY).displayName; },
         "Velk QWERTY (custom)"},
        {"second from a template ignoring case",
         {"velk qwerty (custom)"},
         [](Model& m) { return m.duplicate(Layout::velkQWERTY).displayName; },
         "Velk QWERTY (custom) 2"},
        {"create",
         {"Velk QWERTY (custom)"},
         [](Model& m) { return m.create(Layout::velkQWERTY, nullptr).displayName(); },
         "Velk QWERTY (custom) 2"},
        {"import a numbered name",
         {"Work", "Work 2", "Work 3"},
         [](Model& m) {
             m.importData(exchangeFile("Work 3"));
             return m.imported()->customName();
         },
         "Work 4"},
        {"rename as given",
         {"Work"},
         [](Model& m) {
             // The spaces around the new name must survive, since a rename takes the name as
             // typed. The entry is then read from the list again, which shows that the rename has
             // already reached it.
             m.rename(m.entries()[0], " Home ");
             return *m.entries()[0].name;
         },
         " Home "},
    };
    for (const auto& [what, stored, operation, expected] : cases) {
        SCOPED_TRACE(what);
        // Each row gets its own library, because a name left by an earlier row would change which
        // names are free. The fixture's store() writes to the fixture's folder, so the layouts are
        // saved by hand here.
        CustomLayoutLibraryFolder fresh;
        for (const auto& name : stored) {
            CustomLayout layout(shippedTemplate(Layout::velkQWERTY));
            layout.displayName = name;
            static_cast<void>(fresh.library.save(layout, std::nullopt, CustomLayout::now()));
        }
        Model model(fresh.library, LayoutSaving::eachChange);
        EXPECT_EQ(operation(model), expected);
        // The name must be in the library too, not only in what the operation returned.
        EXPECT_TRUE(fresh.library.contains(expected));
    }
}

TEST_F(LayoutLibraryModelTest, CreateStoresAtOnceOnlyUnderEachChange) {
    // This half must run first: it expects that the library folder does not exist, and the create
    // under eachChange below makes it.
    const Model waiting(folder.library, LayoutSaving::onSave);
    const auto unsaved = waiting.create(Layout::velkQWERTY, nullptr);
    EXPECT_EQ(unsaved.displayName(), "Velk QWERTY (custom)");
    EXPECT_EQ(unsaved.saved(), std::nullopt);
    EXPECT_FALSE(fs::exists(folder.directory()));

    const Model live(folder.library, LayoutSaving::eachChange);
    // The unsaved layout above has the same name but never reached the library, so the name is
    // still free and gets no " 2".
    const auto stored = live.create(Layout::velkQWERTY, nullptr);
    EXPECT_EQ(stored.storedName(), "Velk QWERTY (custom)");
    EXPECT_EQ(stored.saved(), stored.layout());
    EXPECT_EQ(listedNames(live), std::vector<std::string>{"Velk QWERTY (custom)"});
}

TEST_F(LayoutLibraryModelTest, CreateTakesThePlaceOfTheReplacedLayout) {
    store("Work");
    const Model model(folder.library, LayoutSaving::eachChange);
    // A copy, because create() takes this entry out of the model's list while the test still
    // passes it as the replaced layout.
    const Entry work = entryNamed(model, "Work");
    // Drops what storing "Work" may have posted, so that the count below covers create() alone.
    folder.notices.clear();

    const auto editor = model.create(Layout::velkQWERTY, &work);
    EXPECT_EQ(editor.storedName(), "Velk QWERTY (custom)");
    EXPECT_EQ(listedNames(model), std::vector<std::string>{"Velk QWERTY (custom)"});
    // Replacing a layout posts a single notice that reads as a rename from the old name to the new
    // one, not a removal followed by an addition. The assertion also guards the index on the next
    // line.
    ASSERT_EQ(folder.notices.size(), 1U);
    EXPECT_EQ(CustomLayoutLibrary::Rename::in(folder.notices[0]),
              (CustomLayoutLibrary::Rename{"Work", "Velk QWERTY (custom)"}));

    // A replaced layout that already has the name is overwritten in place.
    const Entry copy = entryNamed(model, "Velk QWERTY (custom)");
    // The new layout would be called "Velk QWERTY (custom)", which only the replaced layout holds.
    // Its own name does not count as taken, so no number is added and the list still has one
    // entry.
    static_cast<void>(model.create(Layout::velkQWERTY, &copy));
    EXPECT_EQ(listedNames(model), std::vector<std::string>{"Velk QWERTY (custom)"});

    // One whose file has gone is a plain create.
    fs::remove(folder.library.url("Velk QWERTY (custom)"));
    // The copied entry now describes a file that is no longer there. The create still succeeds,
    // and the name comes from the new template, not from the entry.
    static_cast<void>(model.create(Layout::igc, &copy));
    EXPECT_EQ(listedNames(model), std::vector<std::string>{"Imperial Good Companion (custom)"});
}

TEST_F(LayoutLibraryModelTest, ImportingTheSameFileTwiceStoresTwoLayouts) {
    // Under onSave a created layout waits for a save, but an import is stored at once, as the list
    // below shows.
    Model model(folder.library, LayoutSaving::onSave);
    model.importFile(exchangeFixtures / "web-igc.json");
    EXPECT_EQ(model.imported(), LayoutChoice::custom("From the web"));
    model.importFile(exchangeFixtures / "web-igc.json");
    EXPECT_EQ(model.imported(), LayoutChoice::custom("From the web 2"));
    EXPECT_EQ(listedNames(model), (std::vector<std::string>{"From the web", "From the web 2"}));
    EXPECT_EQ(model.importFailure(), std::nullopt);
}

TEST_F(LayoutLibraryModelTest, EveryImportFailureReachesTheUserAsOneSentence) {
    // Opening a pipe for reading normally waits for a writer, and this one has none. An import
    // that opened the path before checking what kind of file it is could hang the test here.
    const fs::path pipe = folder.root.path() / "pipe.velklayout";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Common file systems allow 255 bytes in a file name, so 300 letters cannot be stored even
    // before the extension is added.
    const std::string longName(300, 'n');
    // Each message is given without the closing " Nothing was imported.", which alertMessage()
    // adds to all of them. The rows pass bad data, a bad path or an error from the file picker,
    // and all three ways must end in importFailure().
    const struct {
        const char* what;
        std::function<void(Model&)> import;
        std::string message;
    } cases[] = {
        {"not JSON", [](Model& m) { m.importFile(exchangeFixtures / "not-json.velklayout"); },
         "The file is not JSON, so it cannot be a layout."},
        {"not a layout", [](Model& m) { m.importFile(exchangeFixtures / "empty-array.velklayout"); },
         "The file is JSON, but not a layout."},
        {"missing field", [](Model& m) { m.importFile(exchangeFixtures / "no-display-name.velklayout"); },
         "The file has no \u201CdisplayName\u201D, which every layout needs."},
        {"unreadable value", [](Model& m) { m.importFile(exchangeFixtures / "base-a-number.velklayout"); },
         "\u201Cbase\u201D in the file does not hold what a layout holds there."},
        {"a base that is not a built-in template",
         [](Model& m) {
             m.importData(R"({ "formatVersion": 2, "base": "../../etc", "displayName": "X", "keys": {} })");
         },
         "The layout is copied from \u201C../../etc\u201D, which this version of Velk Keys does not have."},
        {"a web layout whose base is not a built-in template",
         [](Model& m) { m.importData(R"({ "displayName": "X", "base": "../x", "keys": {} })"); },
         "The layout is copied from \u201C../x\u201D, which this version of Velk Keys does not have."},
        {"no base", [](Model& m) { m.importFile(exchangeFixtures / "web-no-base.velklayout"); },
         "The file does not name the layout it was copied from, so its keys have nowhere to go."},
        {"blank name", [](Model& m) { m.importFile(exchangeFixtures / "blank-display-name.velklayout"); },
         "The file's layout has no name."},
        {"a pipe", [&](Model& m) { m.importFile(pipe); },
         "What was chosen is not a plain file, so it cannot be a layout."},
        {"a folder", [&](Model& m) { m.importFile(folder.root.path()); },
         "What was chosen is not a plain file, so it cannot be a layout."},
        {"too large", [](Model& m) { m.importData(std::string(CustomLayoutFile::maximumBytes + 1, ' ')); },
         "The file is larger than any layout, so it cannot be one."},
        {"missing file", [&](Model& m) { m.importFile(folder.root.path() / "gone.velklayout"); },
         "The file could not be read: Could not read " + (folder.root.path() / "gone.velklayout").string() +
             ": No such file or directory."},
        {"the picker failed", [](Model& m) { m.importFailed(std::runtime_error("The panel went away.")); },
         "The file could not be read: The panel went away."},
        {"a name too long to store", [&](Model& m) { m.importData(exchangeFile(longName)); },
         "\u201C" + longName + "\u201D is too long for a layout's name."},
    };
    for (const auto& [what, import, message] : cases) {
        SCOPED_TRACE(what);
        // A new model for each row starts without a failure, so a sentence left from the row
        // before cannot pass for this one. The folder can be shared, since no row stores anything.
        Model model(folder.library, LayoutSaving::eachChange);
        import(model);
        ASSERT_TRUE(model.importFailure().has_value());
        EXPECT_EQ(model.importFailure()->message, message);
        EXPECT_EQ(model.importFailure()->alertMessage(), message + " Nothing was imported.");
        EXPECT_EQ(model.imported(), std::nullopt);
        // A refused import must not even create the library folder. This holds for the name that
        // is too long as well, although its content reads without trouble.
        EXPECT_FALSE(fs::exists(folder.directory()));
        model.dismissImportFailure();
        EXPECT_EQ(model.importFailure(), std::nullopt);
    }
}

TEST_F(LayoutLibraryModelTest, AnImportThatCannotBeStoredSaysSoAndKeepsTheLastImport) {
    Model model(folder.library, LayoutSaving::eachChange);
    model.importData(exchangeFile("First"));
    // The first import has to succeed before the folder is blocked, or there would be no last
    // import to keep.
    blockTheFolder();
    model.importData(exchangeFile("Second"));
    ASSERT_TRUE(model.importFailure().has_value());
    // Only the start is compared, because the rest of the sentence depends on the error met while
    // storing.
    EXPECT_TRUE(model.importFailure()->message.starts_with("The layout could not be stored: "))
        << model.importFailure()->message;
    EXPECT_EQ(model.imported(), LayoutChoice::custom("First"));
    // The file of "First" is gone by now, but the folder cannot be listed, so the model keeps the
    // list it had.
    EXPECT_EQ(listedNames(model), std::vector<std::string>{"First"});
}

TEST_F(LayoutLibraryModelTest, AFailedStoreIsReportedAndChangesNothing) {
    store("Work");
    store("Home");
    const Model model(folder.library, LayoutSaving::eachChange);
    const Entry work = entryNamed(model, "Work");
    const auto before = folder.files();

    EXPECT_EQ(refusal([&] {
                  // The inner lambda changes only the layout inside a copied entry and leaves
                  // entry.name as "Work". The refusal speaks of the long name, so duplicate()
                  // builds the new name from the layout's displayName: 260 letters plus " copy",
                  // too long for a file name.
                  static_cast<void>(model.duplicate([&] {
                      auto named = work;
                      std::get<CustomLayoutLibrary::Loaded>(named.content).layout.displayName = std::string(260, 'w');
                      return named;
                  }()));
              }),
              "\u201C" + std::string(260, 'w') + " copy\u201D is too long for a layout's name.");
    EXPECT_EQ(folder.files(), before);

    // A layout file that cannot be removed.
    fs::remove(folder.library.url("Home"));
    // A folder with something in it takes the place of the layout's file. Removing a single file
    // or an empty folder does not work on it, so the delete fails whatever the user's permissions
    // are.
    fs::create_directories(folder.library.url("Home") / "inside");
    EXPECT_TRUE(refusal([&] { model.remove(entryNamed(model, "Home")); })
                    .value_or("")
                    .starts_with("\u201CHome\u201D could not be deleted: "));

    blockTheFolder();
    // With the folder blocked, the three ways of storing a new layout fail with two openings. A
    // new layout and a copy of a template speak of "the new layout", while a copy of a custom
    // layout names the layout it came from.
    const auto created = refusal([&] { static_cast<void>(model.create(Layout::velkQWERTY, nullptr)); });
    EXPECT_TRUE(created.value_or("").starts_with("The new layout could not be stored: ")) << created.value_or("");
    EXPECT_TRUE(refusal([&] { static_cast<void>(model.duplicate(Layout::igc)); })
                    .value_or("")
                    .starts_with("The new layout could not be stored: "));
    EXPECT_TRUE(refusal([&] { static_cast<void>(model.duplicate(work)); })
                    .value_or("")
                    .starts_with("\u201CWork\u201D could not be copied: "));
    // Both names stay listed although neither file exists any more, because a folder that cannot
    // be read does not empty the list.
    EXPECT_EQ(listedNames(model), (std::vector<std::string>{"Home", "Work"}));
}

TEST_F(LayoutLibraryModelTest, AResetThatCannotWriteIsReported) {
    // The name and the base can be read but "keys" is a number, so the entry is unreadable and can
    // still be reset: the base tells which template to start from.
    folder.put("Broken.json", R"({ "displayName": "Broken", "base": "igc", "keys": 7 })");
    const Model model(folder.library, LayoutSaving::eachChange);
    const Entry broken = entryNamed(model, "Broken");
    ASSERT_TRUE(broken.resettable().has_value());

    fs::remove(folder.library.url("Broken"));
    // A folder that is not empty stands where the file should be written, so the reset cannot put
    // its file there.
    fs::create_directories(folder.library.url("Broken") / "inside");
    EXPECT_TRUE(
        refusal([&] { model.reset(broken); }).value_or("").starts_with("\u201CBroken\u201D could not be reset: "));

    fs::remove_all(folder.library.url("Broken"));
    folder.put("Broken.json", R"({ "displayName": "Broken", "base": "igc", "keys": 7 })");
    // The same copied entry is used again once a plain file is back, so the earlier refusal did
    // not spoil it.
    model.reset(broken);
    EXPECT_FALSE(entryNamed(model, "Broken").isUnreadable());
}

TEST_F(LayoutLibraryModelTest, RenameRefusalsCarryTheLibrarysSentence) {
    store("Work");
    store("Home");
    Model model(folder.library, LayoutSaving::eachChange);
    // "home" differs from the stored "Home" only in case, and that is enough to clash. The
    // sentence quotes the name that was asked for, not the one already stored.
    EXPECT_EQ(refusal([&] { model.rename(entryNamed(model, "Work"), "home"); }),
              "Another layout is already called \u201Chome\u201D.");

    // Another case of its own name is allowed.
    model.rename(entryNamed(model, "Work"), "WORK");
    EXPECT_EQ(listedNames(model), (std::vector<std::string>{"Home", "WORK"}));

    // Gone outside the program: the list shows it gone.
    const Entry home = entryNamed(model, "Home");
    fs::remove(folder.library.url("Home"));
    EXPECT_EQ(refusal([&] { model.rename(home, "House"); }),
              "\u201CHome\u201D was renamed or deleted outside Velk Keys, so it wasn't changed.");
    // A refused rename also rereads the folder, so "Home" leaves the list without a call to
    // refresh().
    EXPECT_EQ(listedNames(model), std::vector<std::string>{"WORK"});
}

TEST_F(LayoutLibraryModelTest, AnEditorWhoseTemplateNoLongerLoadsIsReported) {
    const testing::TemporaryDirectory resources;
    // The test breaks a template below, so it works on a copy of the resources and leaves the real
    // ones alone for other tests.
    fs::copy(Bundle::core().root(), resources.path(), fs::copy_options::recursive);
    const Bundle bundle(resources.path());
    // This library shares the fixture's folder and defaults, so what store() saves through
    // folder.library is found here too. Only the bundle the templates come from differs.
    const CustomLayoutLibrary library(folder.directory(), folder.defaults, &bundle);
    store("Work");
    const Model model(library, LayoutSaving::eachChange);
    const Entry work = entryNamed(model, "Work");
    // Opening works while the template is whole. The refusal below therefore comes from the broken
    // file, and it shows that the template is read again for a later editor.
    EXPECT_EQ(model.editor(work).storedName(), "Work");

    files::writeAtomically(resources.path() / "velk-qwerty-mapping.json", "broken");
    EXPECT_TRUE(refusal([&] { static_cast<void>(model.editor(work)); })
                    .value_or("")
                    .starts_with("\u201CWork\u201D could not be opened: "));
    EXPECT_TRUE(refusal([&] { static_cast<void>(model.create(Layout::velkQWERTY, nullptr)); }).has_value());
    EXPECT_EQ(listedNames(model), std::vector<std::string>{"Work"});
}

TEST_F(LayoutLibraryModelTest, ImportingAFileOfATemplateThatNoLongerShipsStopsTheProgram) {
    const testing::TemporaryDirectory resources;
    fs::copy(Bundle::core().root(), resources.path(), fs::copy_options::recursive);
    // "igc" is the base that exchangeFile() writes, so this is the template the import will need.
    files::writeAtomically(resources.path() / "igc-mapping.json", "broken");
    const Bundle bundle(resources.path());
    const CustomLayoutLibrary library(folder.directory(), folder.defaults, &bundle);
    Model model(library, LayoutSaving::eachChange);
    // A built-in template that cannot be read ends the program instead of becoming an import
    // failure. EXPECT_DEATH runs the statement in a child process, so the test itself goes on, and
    // the text is matched against what the child writes to standard error.
    EXPECT_DEATH(model.importData(exchangeFile("Mine")), "Reading a shipped template failed: ");
}

TEST_F(LayoutLibraryModelTest, ChosenAndInUseFollowTheLibrarysSelection) {
    store("Work");
    Model model(folder.library, LayoutSaving::eachChange);
    model.select(LayoutChoice::template_(Layout::igc));
    EXPECT_EQ(model.inUse().id(), ShownLayout::ID::ofTemplate(Layout::igc));

    model.use(ShownLayout::custom(entryNamed(model, "Work")));
    // The selection holds the layout's name, "Work", while the id of a shown layout holds its file
    // name, "Work.json".
    EXPECT_EQ(model.selection(), LayoutChoice::custom("Work"));
    EXPECT_EQ(model.inUse().id(), ShownLayout::ID::custom("Work.json"));

    // Deleted outside the program: still chosen, now unreadable, while it stays selected.
    fs::remove(folder.library.url("Work"));
    // The file was removed without going through the library, so the model is told to read the
    // folder again.
    model.refresh();
    ASSERT_TRUE(model.chosen().has_value());
    EXPECT_TRUE(model.chosen()->isUnreadable());
    EXPECT_EQ(model.inUse().id(), ShownLayout::ID::custom("Work.json"));
    EXPECT_TRUE(model.entries().empty());
}

TEST_F(LayoutLibraryModelTest, ACustomLayoutInUseShowsEvenWhenTheFolderCannotBeListed) {
    store("Work");
    // The selection is made before the folder is blocked and the model is built after it. The
    // model has never had a list, so the layout in use can only come from the selection.
    folder.library.select(LayoutChoice::custom("Work"));
    blockTheFolder();
    const Model model(folder.library, LayoutSaving::eachChange);
    EXPECT_TRUE(model.entries().empty());
    EXPECT_EQ(model.inUse().id(), ShownLayout::ID::custom("Work.json"));
}

TEST_F(LayoutLibraryModelTest, UsingALayoutWhoseFileHasGoneOnlyRereadsTheList) {
    store("Work");
    Model model(folder.library, LayoutSaving::eachChange);
    // Taken while the file still exists, as a page would hold it when the layout disappears.
    const auto work = ShownLayout::custom(entryNamed(model, "Work"));
    fs::remove(folder.library.url("Work"));
    const auto before = model.selection();
    model.use(work);
    // The selection must not move to a layout that cannot be found, though the same call drops it
    // from the list.
    EXPECT_EQ(model.selection(), before);
    EXPECT_TRUE(model.entries().empty());
}

TEST_F(LayoutLibraryModelTest, ChangesElsewhereRefreshTheModelWithinThePost) {
    Model model(folder.library, LayoutSaving::eachChange);
    int announced = 0;
    const auto watching = model.objectWillChange().subscribe([&] { ++announced; });
    store("Elsewhere");
    // Nothing calls refresh() here. The list is already right when store() returns, so the model
    // hears of the save while the save is still being posted.
    EXPECT_EQ(listedNames(model), std::vector<std::string>{"Elsewhere"});
    // At least one announcement is required; how many a single save causes is left open.
    EXPECT_GT(announced, 0);
    EXPECT_EQ(model.shown(ShownLayout::ID::custom("Elsewhere.json"))->name(), "Elsewhere");
    EXPECT_EQ(model.shown(ShownLayout::ID::custom("Gone.json")), std::nullopt);

    // A folder that can no longer be listed leaves the list as it was.
    blockTheFolder();
    model.refresh();
    EXPECT_EQ(listedNames(model), std::vector<std::string>{"Elsewhere"});
}

}  // namespace
}  // namespace velk
