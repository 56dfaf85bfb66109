/*
 * Checks which layout a LayoutSelection types, how it titles the choices and when it loads them,
 * against a library in a temporary folder. Most tests hand it the fixture's load closure, which
 * counts attempts by name and fails on demand; two leave it out and use the default load.
 * Construction already loads the saved choice, so the library and the failures are set up before
 * it. Where the library changes later, followLibrary brings the selection up to date and returns
 * whether the typed layout was replaced.
 */
#include "Server/LayoutSelection.hpp"

#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Layouts/LayoutTemplate.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velk {
namespace {

using Layout = UserSettings::KeyboardLayout;

const CustomLayout::Date monday = CustomLayout::Date(std::chrono::seconds(1'700'000'000));

LayoutChoice builtIn(Layout layout) { return LayoutChoice::template_(layout); }
LayoutChoice custom(const std::string& name) { return LayoutChoice::custom(name); }

// Keys for the loads and failing collections. The prefix keeps a custom layout apart from a
// built-in one: a custom layout named igc gives "custom igc", the template gives "igc".
std::string named(const LayoutChoice& choice) {
    return choice.isCustom() ? "custom " + choice.customName() : std::string(choice.layerName());
}

// The real layouts in a temporary library, loaded through a closure that counts its loads and fails the
// choices it is told to.
class LayoutSelectionTest : public ::testing::Test {
protected:
    // The count goes up before the failure check, so failed attempts are counted too. The flags
    // are read at each call, not when the closure is made, which lets a test break or repair a
    // layout after the selection exists.
    LayoutSelection::Load load() {
        return [this](const LayoutChoice& choice) {
            ++loads[named(choice)];
            if (everythingFails || failing.contains(named(choice))) {
                throw Error(named(choice) + " is broken");
            }
            return KeystrokeHandler(choice, folder.library);
        };
    }

    // A valid custom layout over the template, selected and shown in the menu.
    void addCustom(const std::string& name, Layout base = Layout::imperial) {
        CustomLayout layout(KeyboardDefinitionLoader::loadTemplate(base, nullptr, std::make_shared<SilentLogger>()));
        layout.displayName = name;
        folder.library.add(layout, monday);
        // Moves the selection off a custom layout added earlier: after two calls the second one is
        // selected.
        folder.library.select(custom(name));
    }

    // Each key change of the library reaches the selection, as the input controller arranges.
    void follow(LayoutSelection& selection) {
        following = NotificationCenter::defaultCenter().addObserver(
            std::string(CustomLayoutLibrary::didChangeNotification),
            [&selection](const Notification&) { selection.followLibrary(); });
    }

    testing::CustomLayoutLibraryFolder folder;
    std::map<std::string, int> loads;
    std::set<std::string> failing;
    bool everythingFails = false;
    ObserverToken following;
};

TEST_F(LayoutSelectionTest, TheDefaultLoadTypesTheSavedBuiltInLayoutAndTitlesEveryTemplate) {
    folder.library.select(builtIn(Layout::velkDUVO));
    LayoutSelection selection(folder.library);
    EXPECT_EQ(selection.keystrokes().selected().choice(), builtIn(Layout::velkDUVO));
    EXPECT_EQ(selection.keystrokes().keyMap().layer().name(), "duvo");

    const std::map<Layout, std::string> titles = {{Layout::igc, "Imperial Good Companion"},
                                                  {Layout::imperial, "Velk Imperial"},
                                                  {Layout::velkQWERTY, "Velk QWERTY"},
                                                  {Layout::velkDUVO, "Velk DUVO"},
                                                  {Layout::velk2Layer, "Velk 2-Layer"}};
    for (const auto& [layout, title] : titles) {
        EXPECT_EQ(selection.title(builtIn(layout)), title);
        // The next line dereferences the handler, so a null one has to end the test here.
        ASSERT_NE(selection.handler(builtIn(layout)), nullptr) << title;
        EXPECT_EQ(selection.handler(builtIn(layout))->selected().choice(), builtIn(layout));
    }
}

TEST_F(LayoutSelectionTest, OpeningTheMenuLoadsEachOfferedChoiceOnceUntilTheLibraryChanges) {
    addCustom("Mine");
    LayoutSelection selection(folder.library, load());
    // Asks for both the title and the handler of each offered choice, as either may need the
    // layout loaded; the counts below show that the two share one load.
    const auto openMenu = [&] {
        for (const auto& choice : selection.library().menuChoices()) {
            (void)selection.title(choice);
            (void)selection.handler(choice);
        }
    };
    openMenu();
    openMenu();
    const std::map<std::string, int> once = {{"custom Mine", 1}, {"igc", 1},  {"imperial", 1},
                                             {"2layer", 1},      {"duvo", 1}, {"velk-qwerty", 1}};
    // Mine is the saved choice and was loaded by the constructor already, so its count of 1 also
    // shows that opening the menu reuses that load.
    EXPECT_EQ(loads, once);

    // An unchanged custom layout stays loaded across a change of the library.
    folder.library.showInMenu(builtIn(Layout::igc), false);
    // False because the typed layout, Mine, is the same as before; only the menu lost an entry.
    EXPECT_FALSE(selection.followLibrary());
    openMenu();
    EXPECT_EQ(loads, once);
}

TEST_F(LayoutSelectionTest, AnUnreadableCustomLayoutTypesItsFallBackUnderItsOwnChoice) {
    folder.put("Mine.json", "{ not a layout");
    folder.library.select(custom("Mine"));
    LayoutSelection selection(folder.library);

    // A custom layout that can't be read still gets a handler, unlike a failed built-in one, whose
    // handler is null. That handler keeps the choice of Mine but carries the display name of the
    // default layout it types.
    ASSERT_NE(selection.handler(custom("Mine")), nullptr);
    EXPECT_EQ(selection.keystrokes().selected().choice(), custom("Mine"));
    const std::string fallBack(displayName(UserSettings::defaultKeyboardLayout()));
    EXPECT_EQ(selection.keystrokes().selected().displayName(), fallBack);
    EXPECT_EQ(selection.title(custom("Mine")), "Mine — couldn’t load, typing " + fallBack);
}

TEST_F(LayoutSelectionTest, TheFirstOfferedChoiceIsTypedWhileTheSavedOneFailsAndTheSavedOneStays) {
    folder.library.select(builtIn(Layout::velkDUVO));
    failing = {"duvo"};
    LayoutSelection selection(folder.library, load());

    // With duvo failing, igc is typed in its place, while the library below still holds duvo as
    // the saved choice.
    EXPECT_EQ(selection.keystrokes().selected().choice(), builtIn(Layout::igc));
    EXPECT_EQ(selection.handler(builtIn(Layout::velkDUVO)), nullptr);
    EXPECT_EQ(selection.title(builtIn(Layout::velkDUVO)), "Velk DUVO — couldn’t load");
    EXPECT_EQ(folder.library.selection(), builtIn(Layout::velkDUVO));
    // A failed built-in layout is not tried again, at a change of the library either.
    EXPECT_FALSE(selection.followLibrary());
    // The constructor, the handler, the title and followLibrary all dealt with duvo, yet it was
    // attempted once: the failure is remembered.
    EXPECT_EQ(loads["duvo"], 1);
}

TEST_F(LayoutSelectionTest, NothingLoadingThrowsEveryFailureInSortedOrder) {
    addCustom("Mine");
    addCustom("Yours");
    // Adding Yours took the selection away from Mine, so Mine is put in the menu explicitly to be
    // among the choices tried.
    folder.library.showInMenu(custom("Mine"), true);
    everythingFails = true;
    const auto error =
        testing::thrown<LayoutSelection::NoLayoutLoads>([&] { LayoutSelection(folder.library, load()); });
    ASSERT_TRUE(error);
    // Five templates and two custom layouts. In the message both custom ones come under the layer
    // name "custom" and are told apart by the error text, which also settles their order.
    EXPECT_EQ(error->failures().size(), 7U);
    EXPECT_EQ(
        std::string(error->what()),
        "no Shavian layout loads: 2layer: 2layer is broken; custom: custom Mine is broken; custom: custom Yours is "
        "broken; duvo: duvo is broken; igc: igc is broken; imperial: imperial is broken; velk-qwerty: velk-qwerty "
        "is broken");
}

TEST_F(LayoutSelectionTest, SelectingPublishesAndStoresTheChoiceEvenWhenItIsInUse) {
    LayoutSelection selection(folder.library, load());
    // Storing a choice changes the library, which calls followLibrary in turn. Exactly two
    // published entries below show that this round trip does not publish a choice a second time.
    follow(selection);
    std::vector<LayoutChoice> published;
    const auto subscription = selection.keystrokesPublisher().subscribe(
        [&](const KeystrokeHandler& handler) { published.push_back(handler.selected().choice()); });
    const auto typed = selection.keystrokes().selected().choice();

    // Selecting the layout already in use is not skipped: it is published and causes a library
    // notice just like the switch to igc after it.
    selection.select(typed);
    selection.select(builtIn(Layout::igc));
    EXPECT_EQ(published, (std::vector<LayoutChoice>{typed, builtIn(Layout::igc)}));
    EXPECT_EQ(folder.notices.size(), 2U);
    EXPECT_EQ(folder.library.selection(), builtIn(Layout::igc));
}

TEST_F(LayoutSelectionTest, SelectingAChoiceThatDoesNotLoadChangesNothing) {
    failing = {"igc"};
    LayoutSelection selection(folder.library, load());
    int published = 0;
    const auto subscription = selection.keystrokesPublisher().subscribe([&](const KeystrokeHandler&) { ++published; });
    // Equal to the typed choice as well, since the saved layout loaded; the last two checks
    // compare the library and the typing with it separately.
    const auto before = folder.library.selection();

    selection.select(builtIn(Layout::igc));
    EXPECT_EQ(published, 0);
    EXPECT_TRUE(folder.notices.empty());
    EXPECT_EQ(folder.library.selection(), before);
    EXPECT_EQ(selection.keystrokes().selected().choice(), before);
}

TEST_F(LayoutSelectionTest, FollowingTheLibraryTypesARenamedEditedOrDeletedCustomLayoutAnew) {
    addCustom("Mine");
    LayoutSelection selection(folder.library, load());
    int willChange = 0;
    const auto subscription = selection.objectWillChange().subscribe([&] { ++willChange; });

    auto layout = folder.library.loadNamed("Mine").layout;
    layout.displayName = "Yours";
    // The second argument is the name the layout had until now, so this save renames Mine to
    // Yours. The typed choice has to move to the new name with it.
    folder.library.save(layout, "Mine", monday);
    EXPECT_TRUE(selection.followLibrary());
    EXPECT_EQ(selection.keystrokes().selected().choice(), custom("Yours"));

    layout.description = "edited";
    folder.library.save(layout, "Yours", monday);
    EXPECT_TRUE(selection.followLibrary());
    EXPECT_EQ(selection.keystrokes().selected().custom()->description, "edited");
    // One load after the rename and one after the edit; the load made under the old name is
    // counted as "custom Mine".
    EXPECT_EQ(loads["custom Yours"], 2);

    folder.library.deleteNamed("Yours");
    EXPECT_TRUE(selection.followLibrary());
    // Imperial is the template addCustom built the deleted layout over.
    EXPECT_EQ(selection.keystrokes().selected().choice(), builtIn(Layout::imperial));
    // Every change is announced, whether or not the typed layout changed.
    EXPECT_FALSE(selection.followLibrary());
    // Four calls of followLibrary, plus the three of them that returned true, add up to seven.
    EXPECT_EQ(willChange, 7);
}

TEST_F(LayoutSelectionTest, ACustomLayoutThatFailedIsTriedAgainAtEveryChange) {
    addCustom("Mine");
    failing = {"custom Mine"};
    LayoutSelection selection(folder.library, load());
    // The saved choice is still Mine; igc only stands in for it, which is why a later success
    // switches back.
    EXPECT_EQ(selection.keystrokes().selected().choice(), builtIn(Layout::igc));

    EXPECT_FALSE(selection.followLibrary());
    failing.clear();
    EXPECT_TRUE(selection.followLibrary());
    EXPECT_EQ(selection.keystrokes().selected().choice(), custom("Mine"));
    // The constructor, the failed followLibrary and the successful one make three attempts. A
    // failed built-in layout would have stayed at one.
    EXPECT_EQ(loads["custom Mine"], 3);
}

TEST_F(LayoutSelectionTest, FollowingALibraryWhereNothingLoadsAnyMoreKeepsTypingTheLayoutInUse) {
    addCustom("Mine");
    LayoutSelection selection(folder.library, load());
    auto layout = folder.library.loadNamed("Mine").layout;
    layout.description = "edited";
    folder.library.save(layout, "Mine", monday);
    // Set only after construction, which would throw NoLayoutLoads if nothing loaded.
    // followLibrary has a layout in use to keep, so it returns false instead.
    everythingFails = true;

    EXPECT_FALSE(selection.followLibrary());
    EXPECT_EQ(selection.keystrokes().selected().choice(), custom("Mine"));
    // The handler in use was loaded before the edit, so it still carries the old description
    // although the library holds the new one.
    EXPECT_NE(selection.keystrokes().selected().custom()->description, "edited");
}

}  // namespace
}  // namespace velk
