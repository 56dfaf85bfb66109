/*
 * Checks the rows that LayoutNameRows::of() builds from a layout model, the id of the layout on
 * show and whether layouts can be created. The tests fill a browser fixture, build the rows and
 * compare their order, their names and the marks on each row. Files written straight to the folder
 * need a refresh() before the rows are built.
 */
#include "Editor/LayoutNameRows.hpp"

#include "Editor/LayoutBrowserFixture.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using ID = ShownLayout::ID;
using Row = LayoutNameRows::Row;
using testing::Layout;

std::vector<std::string> names(const std::vector<Row>& rows) {
    std::vector<std::string> listed;
    for (const auto& row : rows) {
        listed.push_back(row.name);
    }
    return listed;
}

// The result points into the rows passed in, so callers keep those rows in a named variable for as
// long as they use it. A missing id throws and ends the test.
const Row& rowOf(const std::vector<Row>& rows, const ID& id) {
    for (const auto& row : rows) {
        if (row.id == id) {
            return row;
        }
    }
    throw std::runtime_error("no such row");
}

TEST(LayoutNameRows, TheCustomPartsShowOnlyWhenTheyHaveSomethingToHold) {
    // The heading for custom layouts shows when there is a custom layout or when one can be
    // created. Only a read-only page with an empty library goes without it.
    const struct {
        const char* what;
        bool hasLayout;
        bool canCreate;
        bool hasCustomHeading;
        std::size_t customRows;
    } cases[] = {
        {"read-only, empty library", false, false, false, 0},
        {"editing, empty library", false, true, true, 0},
        {"read-only with a layout", true, false, true, 1},
        {"editing with a layout", true, true, true, 1},
    };
    for (const auto& [what, hasLayout, canCreate, hasCustomHeading, customRows] : cases) {
        SCOPED_TRACE(what);
        // A fixture for each case, so "Work" from one row cannot turn up in a row that expects an
        // empty library.
        testing::LayoutBrowserFixture browser;
        if (hasLayout) {
            browser.store("Work");
        }
        const auto rows = LayoutNameRows::of(browser.layouts, std::nullopt, canCreate);
        EXPECT_EQ(rows.canCreate, canCreate);
        EXPECT_EQ(rows.hasCustomHeading, hasCustomHeading);
        EXPECT_EQ(rows.custom.size(), customRows);
        // The built-in rows are the same five, in the same order, in all four cases.
        EXPECT_EQ(names(rows.builtIn), (std::vector<std::string>{"Imperial Good Companion", "Velk Imperial",
                                                                 "Velk QWERTY", "Velk DUVO", "Velk 2-Layer"}));
    }
}

TEST(LayoutNameRows, CustomLayoutsFollowTheModelsNameOrder) {
    testing::LayoutBrowserFixture browser;
    for (const auto* name : {"Layout 10", "Layout 9", "layout 2", "Beta"}) {
        browser.store(name);
    }
    // A damaged file still has a name, so it sorts among the others: "Broken" comes after "Beta"
    // and before "layout 2".
    browser.putDamaged("Broken");
    browser.layouts.refresh();
    EXPECT_EQ(names(LayoutNameRows::of(browser.layouts, std::nullopt, true).custom),
              (std::vector<std::string>{"Beta", "Broken", "layout 2", "Layout 9", "Layout 10"}));
}

TEST(LayoutNameRows, EachRowCarriesItsOwnMarks) {
    testing::LayoutBrowserFixture browser;
    browser.store("Work");
    browser.store("Home");
    browser.putFromNewerVersion("Later", "duvo");
    browser.folder.put("%FF.json", "{}");  // a file name that stands for no layout name
    browser.layouts.refresh();
    // The marks are spread so that no two can be mixed up: "Work" is in use but not in the menu,
    // and "Home" is in the menu but not in use.
    browser.layouts.select(LayoutChoice::custom("Work"));
    browser.layouts.showInMenu(LayoutChoice::custom("Home"), true);
    browser.layouts.showInMenu(LayoutChoice::template_(Layout::velkDUVO), true);
    browser.layouts.showInMenu(LayoutChoice::template_(Layout::igc), false);

    const auto shownApart = LayoutNameRows::of(browser.layouts, browser.idOf("Home"), true);
    // Chevrons and a layout on show exclude each other: passing an id turns the chevrons off, and
    // passing none, as at the end of this test, turns them on.
    EXPECT_FALSE(shownApart.hasChevrons);
    const Row& work = rowOf(shownApart.custom, browser.idOf("Work"));
    const Row& home = rowOf(shownApart.custom, browser.idOf("Home"));
    EXPECT_TRUE(work.isInUse && !work.isOnShow && !work.isInMenu && !work.isUnreadable);
    EXPECT_TRUE(!home.isInUse && home.isOnShow && home.isInMenu);
    EXPECT_TRUE(rowOf(shownApart.builtIn, ID::ofTemplate(Layout::velkDUVO)).isInMenu);
    EXPECT_FALSE(rowOf(shownApart.builtIn, ID::ofTemplate(Layout::igc)).isInMenu);
    const Row& later = rowOf(shownApart.custom, browser.idOf("Later"));
    EXPECT_TRUE(later.isUnreadable);
    EXPECT_EQ(later.name, "Later");
    // With no name to look up, this row is found by its file name, which is also the text it
    // shows.
    const Row& unnamed = rowOf(shownApart.custom, ID::custom("%FF.json"));
    EXPECT_TRUE(unnamed.isUnreadable);
    EXPECT_FALSE(unnamed.isInMenu);
    EXPECT_EQ(unnamed.name, "%FF.json");

    // Being in use and being on show are separate marks, so one row can carry both.
    const auto same = LayoutNameRows::of(browser.layouts, browser.idOf("Work"), true);
    const Row& both = rowOf(same.custom, browser.idOf("Work"));
    EXPECT_TRUE(both.isInUse && both.isOnShow);

    const auto alone = LayoutNameRows::of(browser.layouts, std::nullopt, true);
    EXPECT_TRUE(alone.hasChevrons);
    // With no id passed, no row in either group may be marked as on show, not even the layout in
    // use.
    for (const auto* group : {&alone.builtIn, &alone.custom}) {
        for (const auto& row : *group) {
            EXPECT_FALSE(row.isOnShow) << row.name;
        }
    }
}

}  // namespace
}  // namespace velk
