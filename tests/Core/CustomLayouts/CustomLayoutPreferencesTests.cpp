/*
 * Drives CustomLayoutPreferences against a defaults file and checks both its answers and the raw
 * strings it leaves behind. Three keys carry the state: "selectedKeyboardLayout" holds a
 * template's raw value or "custom", "selectedCustomLayout" the remembered custom layout's name,
 * and "inputMenuLayouts" the menu entries, with custom ones spelled "custom:" plus the name. A
 * custom selection therefore needs the first two keys together. The tests plant a state, act
 * through the preferences and read either side, so a changed key or spelling breaks them.
 */
#include "Core/CustomLayouts/CustomLayoutPreferences.hpp"

#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/PropertyList.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velk {
namespace {

using Layout = UserSettings::KeyboardLayout;

// Preferences over a defaults file of their own.
struct Store {
    // Members are built in this order and destroyed in reverse: the defaults need the folder's
    // path, and the preferences need the defaults.
    testing::TemporaryDirectory folder;
    UserDefaults defaults{folder.path() / "defaults.json"};
    CustomLayoutPreferences preferences{defaults};

    // Writes the raw list past the preferences, so a test can plant duplicates, unrecognised
    // strings and names without a file.
    void storeMenu(const std::vector<std::string>& strings) {
        defaults.set("inputMenuLayouts", PropertyListValue::Array(strings.begin(), strings.end()));
    }
};

std::vector<LayoutChoice> allTemplates() {
    return {LayoutChoice::templates().begin(), LayoutChoice::templates().end()};
}

LayoutChoice declaredDefault() { return LayoutChoice::template_(UserSettings::defaultKeyboardLayout()); }

TEST(CustomLayoutPreferences, SelectionFallsBackToTheDeclaredDefaultAndWritesNothing) {
    // A string counts as a template only if it is a known raw value, so "qwerty" and "DUVO" give
    // the declared default. "custom" needs a remembered name beside it: an absent one means the
    // default, while an empty one is still a name and gives custom(""). The remembered name has no
    // say while a template is selected, as in "duvo" with "Mine".
    const struct {
        std::optional<std::string> selected;
        std::optional<std::string> remembered;
        LayoutChoice selection;
    } cases[] = {
        {std::nullopt, std::nullopt, declaredDefault()},
        {"custom", std::nullopt, declaredDefault()},
        {"custom", "Mine", LayoutChoice::custom("Mine")},
        {"custom", "", LayoutChoice::custom("")},
        {"duvo", "Mine", LayoutChoice::template_(Layout::velkDUVO)},
        {"DUVO", std::nullopt, declaredDefault()},
        {"qwerty", std::nullopt, declaredDefault()},
    };
    for (const auto& c : cases) {
        Store store;
        if (c.selected) {
            store.defaults.set("selectedKeyboardLayout", *c.selected);
        }
        if (c.remembered) {
            store.defaults.set("selectedCustomLayout", *c.remembered);
        }
        EXPECT_EQ(store.preferences.selection(), c.selection) << c.selected.value_or("nothing");
        EXPECT_EQ(store.preferences.chosenName(), c.remembered);
        // The key must read as it did before selection() was asked: an unset key stays unset and
        // "qwerty" stays "qwerty".
        EXPECT_EQ(store.defaults.string("selectedKeyboardLayout"), c.selected);
    }
}

TEST(CustomLayoutPreferences, StoringATemplateKeepsTheRememberedLayout) {
    Store store;
    store.preferences.store(LayoutChoice::custom("Mine"));
    EXPECT_EQ(store.defaults.string("selectedKeyboardLayout"), "custom");
    EXPECT_EQ(store.defaults.string("selectedCustomLayout"), "Mine");
    // A template replaces only the selected key. "Mine" stays in its own key, so chosenName()
    // still answers with it.
    store.preferences.store(LayoutChoice::template_(Layout::velk2Layer));
    EXPECT_EQ(store.defaults.string("selectedKeyboardLayout"), "2layer");
    EXPECT_EQ(store.preferences.chosenName(), "Mine");
    EXPECT_EQ(store.preferences.selection(), LayoutChoice::template_(Layout::velk2Layer));
}

TEST(CustomLayoutPreferences, MenuListsTemplatesInBuiltInOrderThenCustomLayoutsInNameOrder) {
    Store store;
    store.preferences.store(LayoutChoice::template_(Layout::igc));
    // Traced: "igc" and "2layer" swap into built-in order, "QWERTY" is dropped as unrecognised,
    // "custom:Gone" fails hasFile, and the second "custom:Zeta" adds nothing. The names then sort
    // without case and by number, so alpha 9 precedes alpha 10 and both precede Zeta.
    store.storeMenu(
        {"2layer", "custom:Zeta", "igc", "custom:alpha 10", "custom:alpha 9", "custom:Gone", "QWERTY", "custom:Zeta"});
    const std::set<std::string> files = {"Zeta", "alpha 10", "alpha 9"};
    const auto hasFile = [&](const std::string& name) { return files.contains(name); };
    EXPECT_EQ(store.preferences.menuChoices(hasFile),
              (std::vector<LayoutChoice>{LayoutChoice::template_(Layout::igc),
                                         LayoutChoice::template_(Layout::velk2Layer), LayoutChoice::custom("alpha 9"),
                                         LayoutChoice::custom("alpha 10"), LayoutChoice::custom("Zeta")}));
    // Membership reads the stored list, files or not; the unrecognised string is no member.
    EXPECT_TRUE(store.preferences.isShownInMenu(LayoutChoice::custom("Gone")));
    EXPECT_FALSE(store.preferences.isShownInMenu(LayoutChoice::custom("zeta")));
    EXPECT_FALSE(store.preferences.isShownInMenu(LayoutChoice::template_(Layout::imperial)));
}

TEST(CustomLayoutPreferences, NamesThatSortAlikeKeepTheirStoredOrder) {
    Store store;
    store.storeMenu({"custom:b", "custom:B", "custom:a"});
    // The menu also carries the selected choice, here the default template although the stored
    // list names none, so the custom entries are picked out before comparing.
    const auto menu = store.preferences.menuChoices([](const std::string&) { return true; });
    std::vector<LayoutChoice> customs;
    std::copy_if(menu.begin(), menu.end(), std::back_inserter(customs), [](const auto& c) { return c.isCustom(); });
    // "b" and "B" rank as equals and stay as stored, while "a" moves to the front.
    EXPECT_EQ(customs, (std::vector<LayoutChoice>{LayoutChoice::custom("a"), LayoutChoice::custom("b"),
                                                  LayoutChoice::custom("B")}));
}

TEST(CustomLayoutPreferences, AnAbsentMenuListShowsEveryTemplateAndAnEmptyOneNone) {
    Store store;
    const auto noFiles = [](const std::string&) { return false; };
    EXPECT_EQ(store.preferences.menuChoices(noFiles), allTemplates());
    for (const auto& choice : LayoutChoice::templates()) {
        EXPECT_TRUE(store.preferences.isShownInMenu(choice));
    }

    // An empty list shows nothing of its own, unlike an absent one. The selected choice still
    // appears, even "Missing", whose file the predicate denies.
    store.storeMenu({});
    store.preferences.store(LayoutChoice::custom("Missing"));
    EXPECT_EQ(store.preferences.menuChoices(noFiles), std::vector<LayoutChoice>{LayoutChoice::custom("Missing")});
    store.preferences.store(LayoutChoice::template_(Layout::velkQWERTY));
    EXPECT_EQ(store.preferences.menuChoices(noFiles),
              std::vector<LayoutChoice>{LayoutChoice::template_(Layout::velkQWERTY)});
    // isShownInMenu() goes by the stored list alone, so it says no although the menu has just
    // shown this choice as the selected one.
    EXPECT_FALSE(store.preferences.isShownInMenu(LayoutChoice::template_(Layout::velkQWERTY)));

    // A value that is no list of strings reads as no list.
    store.defaults.set("inputMenuLayouts", "igc");
    EXPECT_EQ(store.preferences.menuChoices(noFiles), allTemplates());
}

TEST(CustomLayoutPreferences, ShowingAndHidingEditTheStoredList) {
    Store store;
    // With no list stored, hiding one template means spelling out the implied full list: every
    // template except imperial is written.
    store.preferences.showInMenu(LayoutChoice::template_(Layout::imperial), false);
    EXPECT_EQ(store.defaults.stringArray("inputMenuLayouts"),
              (std::vector<std::string>{"igc", "velk-qwerty", "duvo", "2layer"}));
    store.preferences.showInMenu(LayoutChoice::custom("Mine"), true);
    // "igc" is already listed, so showing it again moves it from the front to the end instead of
    // adding a second entry.
    store.preferences.showInMenu(LayoutChoice::template_(Layout::igc), true);
    EXPECT_EQ(store.defaults.stringArray("inputMenuLayouts"),
              (std::vector<std::string>{"velk-qwerty", "duvo", "2layer", "custom:Mine", "igc"}));
    // Custom choices match by exact name.
    store.preferences.showInMenu(LayoutChoice::custom("mine"), false);
    EXPECT_TRUE(store.preferences.isShownInMenu(LayoutChoice::custom("Mine")));
    store.preferences.showInMenu(LayoutChoice::custom("Mine"), false);
    EXPECT_EQ(store.defaults.stringArray("inputMenuLayouts"),
              (std::vector<std::string>{"velk-qwerty", "duvo", "2layer", "igc"}));
}

TEST(CustomLayoutPreferences, NewLayoutsStartHiddenAndTheFirstIsRemembered) {
    Store store;
    store.preferences.store(LayoutChoice::template_(Layout::velkDUVO));
    // "custom:MINE" and "custom:mine" both match the new name when case is ignored, so adopting
    // "Mine" removes them and leaves the other two entries.
    store.storeMenu({"custom:MINE", "igc", "custom:Other", "custom:mine"});
    store.preferences.adoptNewLayout("Mine");
    // A name is already remembered by now, so this adoption leaves "Mine" in place.
    store.preferences.adoptNewLayout("Second");
    EXPECT_EQ(store.preferences.chosenName(), "Mine");
    EXPECT_EQ(store.preferences.selection(), LayoutChoice::template_(Layout::velkDUVO));
    EXPECT_EQ(store.defaults.stringArray("inputMenuLayouts"), (std::vector<std::string>{"igc", "custom:Other"}));

    // With nothing selected yet, the fall-back template is written out beside the remembered layout, and
    // an absent menu list stays absent.
    Store fresh;
    fresh.preferences.adoptNewLayout("Mine");
    EXPECT_EQ(fresh.defaults.string("selectedKeyboardLayout"),
              std::string(rawValue(UserSettings::defaultKeyboardLayout())));
    EXPECT_EQ(fresh.defaults.string("selectedCustomLayout"), "Mine");
    EXPECT_EQ(fresh.defaults.stringArray("inputMenuLayouts"), std::nullopt);
}

TEST(CustomLayoutPreferences, RenamesAndDeletionsRepointTheReferences) {
    Store store;
    store.preferences.store(LayoutChoice::custom("Mine"));
    store.storeMenu({"igc", "custom:Mine", "duvo", "custom:Mine"});

    // A rename rewrites the first matching entry where it stands; the second "custom:Mine" stays
    // as it was. The remembered name changes too, so the selection follows to "Ours".
    store.preferences.repointReferences("Mine", "Ours");
    EXPECT_EQ(store.preferences.selection(), LayoutChoice::custom("Ours"));
    EXPECT_EQ(store.defaults.stringArray("inputMenuLayouts"),
              (std::vector<std::string>{"igc", "custom:Ours", "duvo", "custom:Mine"}));

    // Deleting the selected layout leaves the declared default written out in place of "custom".
    store.preferences.repointReferences("Ours", std::nullopt);
    EXPECT_EQ(store.preferences.chosenName(), std::nullopt);
    EXPECT_EQ(store.defaults.string("selectedKeyboardLayout"),
              std::string(rawValue(UserSettings::defaultKeyboardLayout())));
    EXPECT_EQ(store.defaults.stringArray("inputMenuLayouts"), (std::vector<std::string>{"igc", "duvo", "custom:Mine"}));

    // Another layout's name touches neither the selection nor a list without it.
    store.preferences.store(LayoutChoice::template_(Layout::velk2Layer));
    // Written directly, since storing custom("Kept") would also turn the selection back to
    // "custom".
    store.defaults.set("selectedCustomLayout", "Kept");
    store.preferences.repointReferences("Other", std::nullopt);
    EXPECT_EQ(store.preferences.chosenName(), "Kept");
    EXPECT_EQ(store.defaults.string("selectedKeyboardLayout"), "2layer");
    EXPECT_EQ(store.defaults.stringArray("inputMenuLayouts"), (std::vector<std::string>{"igc", "duvo", "custom:Mine"}));
}

}  // namespace
}  // namespace velk
