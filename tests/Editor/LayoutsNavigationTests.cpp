/*
 * Checks how LayoutsNavigation turns the page size, the opened layout and the layout being edited
 * into a stack of screens. A wide page shows list and detail side by side, so an opened layout
 * adds no screen; a narrow page puts it on the stack. Writes to the path run the other way:
 * setPath() closes the editor or the opened layout when its screen is gone. The order of calls
 * matters, because what lies beneath an editor is settled when the editor is pushed.
 */
#include "Editor/LayoutsNavigation.hpp"

#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "Editor/LayoutEditingSessionFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using Screen = LayoutsNavigation::Screen;
using ID = ShownLayout::ID;
using testing::Layout;

// One width on each side of the 850 points where the page splits.
constexpr double wide = 1000;
constexpr double narrow = 600;

const ID work = ID::custom("Work.json");

TEST(LayoutsNavigation, SplitsFromExactly850Points) {
    LayoutsNavigation navigation;
    // Before any size is set the page counts as narrow.
    EXPECT_FALSE(navigation.isSplit());
    navigation.setOpened(work);
    navigation.setSize({850, 500});
    EXPECT_TRUE(navigation.isSplit());
    EXPECT_FALSE(navigation.isShowingLayoutAlone());
    // Half a point below the limit is already narrow, so the width is not rounded. The opened
    // layout stays the same and now fills the page alone.
    navigation.setSize({849.5, 500});
    EXPECT_FALSE(navigation.isSplit());
    EXPECT_TRUE(navigation.isShowingLayoutAlone());
    navigation.showList();
    EXPECT_FALSE(navigation.isShowingLayoutAlone());
}

TEST(LayoutsNavigation, ThePathFollowsTheWidthTheOpenedLayoutAndTheEditor) {
    const auto edited = std::make_shared<EditedLayout>();
    // Each row pushes at one width and reads the path at another. Without an editor only the later
    // width counts. With one, the width at the push decides: pushed wide over "Work" and then
    // narrowed, the path is the editor alone; pushed narrow and then widened, it keeps the layout
    // beneath the editor.
    const struct {
        const char* what;
        double widthWhenPushed;
        std::optional<ID> opened;
        bool pushesEditor;
        double widthAfter;
        std::vector<Screen> path;
    } cases[] = {
        {"split list", wide, std::nullopt, false, wide, {}},
        {"split detail", wide, work, false, wide, {}},
        {"narrow list", narrow, std::nullopt, false, narrow, {}},
        {"narrow detail", narrow, work, false, narrow, {Screen::layout(work)}},
        {"split detail made narrow", wide, work, false, narrow, {Screen::layout(work)}},
        {"narrow detail made wide", narrow, work, false, wide, {}},
        {"editor over a narrow detail", narrow, work, true, narrow, {Screen::layout(work), Screen::editor(edited)}},
        {"editor over a narrow list", narrow, std::nullopt, true, narrow, {Screen::editor(edited)}},
        {"editor on a split page", wide, work, true, wide, {Screen::editor(edited)}},
        {"editor pushed split, page narrowed", wide, work, true, narrow, {Screen::editor(edited)}},
        {"editor pushed narrow, page widened",
         narrow,
         work,
         true,
         wide,
         {Screen::layout(work), Screen::editor(edited)}},
    };
    for (const auto& [what, widthWhenPushed, opened, pushesEditor, widthAfter, path] : cases) {
        SCOPED_TRACE(what);
        LayoutsNavigation navigation;
        // Size and opened layout must be set before the editor, since the editor records what lies
        // beneath it when it is pushed.
        navigation.setSize({widthWhenPushed, 500});
        navigation.setOpened(opened);
        if (pushesEditor) {
            navigation.setEdited(edited);
        }
        navigation.setSize({widthAfter, 500});
        EXPECT_EQ(navigation.path(), path);
    }
}

TEST(LayoutsNavigation, GoingBackOnANarrowPageUndoesOneScreenAtATime) {
    const auto edited = std::make_shared<EditedLayout>();
    LayoutsNavigation navigation;
    navigation.setSize({narrow, 500});
    navigation.setOpened(work);
    navigation.setEdited(edited);

    // A stack that trims only the layout beneath the editor changes nothing.
    navigation.setPath({Screen::editor(edited)});
    // The editor is still in the written path, so nothing was closed. The layout beneath it comes
    // back in the path that is read.
    EXPECT_EQ(navigation.path(), (std::vector{Screen::layout(work), Screen::editor(edited)}));

    navigation.setPath({Screen::layout(work)});
    // Here the editor is missing from the written path, so it is closed while the layout stays
    // open.
    EXPECT_EQ(navigation.edited(), nullptr);
    EXPECT_EQ(navigation.path(), std::vector{Screen::layout(work)});

    navigation.setPath({});
    EXPECT_EQ(navigation.opened(), std::nullopt);
    EXPECT_TRUE(navigation.path().empty());

    // Pushed again, the editor lies over what is opened now.
    navigation.setEdited(edited);
    EXPECT_EQ(navigation.path(), std::vector{Screen::editor(edited)});
}

TEST(LayoutsNavigation, GoingBackOnASplitPageKeepsTheDetail) {
    const auto edited = std::make_shared<EditedLayout>();
    LayoutsNavigation navigation;
    navigation.setSize({wide, 500});
    navigation.setOpened(work);
    navigation.setEdited(edited);
    // The editor was the only screen on the stack, so an empty path closes just that and leaves
    // the detail beside the list.
    navigation.setPath({});
    EXPECT_EQ(navigation.edited(), nullptr);
    EXPECT_EQ(navigation.opened(), work);

    // Without an editor a split page ignores writes; only showList closes the detail.
    navigation.setPath({});
    EXPECT_EQ(navigation.opened(), work);
    navigation.showList();
    EXPECT_EQ(navigation.opened(), std::nullopt);
    EXPECT_TRUE(navigation.path().empty());

    // Going from one handle to another keeps what lies beneath.
    navigation.setEdited(edited);
    navigation.setSize({narrow, 500});
    navigation.setOpened(work);
    // The first editor was pushed on a wide page with nothing opened, so nothing lies beneath it.
    // The new handle takes over that state: the path stays at one screen, although the page is now
    // narrow and "Work" is open.
    navigation.setEdited(std::make_shared<EditedLayout>());
    EXPECT_EQ(navigation.path().size(), 1U);
}

TEST(LayoutsNavigation, OpensACustomLayoutByTheFileNameTheLibraryListsIt) {
    testing::CustomLayoutLibraryFolder folder;
    CustomLayout layout(testing::shippedTemplate(Layout::igc));
    // The slash and the colon are chosen because the file name cannot carry them as they are.
    layout.displayName = "Left/Right: 2";
    static_cast<void>(folder.library.save(layout, std::nullopt, CustomLayout::now()));
    const LayoutLibraryModel layouts(folder.library, LayoutSaving::eachChange);

    LayoutsNavigation navigation;
    // open() is given the display name, but the id it stores must match the one made from the
    // library's own entry, or the opened layout would not be found in the list.
    navigation.open("Left/Right: 2", layouts);
    ASSERT_EQ(layouts.entries().size(), 1U);
    EXPECT_EQ(navigation.opened(), ShownLayout::custom(layouts.entries()[0]).id());
    // The slash becomes %2F and the colon %3A, while the space stays as it is.
    EXPECT_EQ(*navigation.opened()->fileName(), "Left%2FRight%3A 2.json");
}

// Two editor screens are compared by the handle they share, so two separate EditedLayout objects
// differ even when both are newly made. Layout screens are compared by id.
TEST(LayoutsNavigation, EditorScreensAreTheSameOnlyForTheSameHandle) {
    const auto one = std::make_shared<EditedLayout>();
    const auto other = std::make_shared<EditedLayout>();
    const std::hash<Screen> hash;
    EXPECT_EQ(Screen::editor(one), Screen::editor(one));
    EXPECT_NE(Screen::editor(one), Screen::editor(other));
    EXPECT_EQ(Screen::layout(work), Screen::layout(ID::custom("Work.json")));
    // The kind is part of the id: a built-in template and a custom file named "igc" are different
    // screens.
    EXPECT_NE(Screen::layout(ID::ofTemplate(Layout::igc)), Screen::layout(ID::custom("igc")));
    // Equal screens must have equal hashes. That different screens hash differently is not
    // checked, since a hash may collide.
    EXPECT_EQ(hash(Screen::editor(one)), hash(Screen::editor(one)));
    EXPECT_EQ(hash(Screen::layout(work)), hash(Screen::layout(ID::custom("Work.json"))));
}

}  // namespace
}  // namespace velk
