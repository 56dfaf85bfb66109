/*
 * Shows a LayoutNameList over the layouts of a LayoutBrowserFixture and checks its rows, their
 * marks, their order, the cutting of long names and the scrolling. Tests usually fill the library
 * first, then call make(), which builds and shows the list; created_ and opened_ collect what its
 * callbacks report. Later changes to the library are followed by a run of the event loop before
 * the rows are read again. Rows are judged by where they are drawn, not by the order in which they
 * were made.
 */
#include "EditorViews/LayoutNameList.hpp"

#include "Editor/LayoutBrowserFixture.hpp"
#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/LayoutNameButton.hpp"
#include "support/ProcessEventsUntil.hpp"

#include <gtest/gtest.h>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using ID = ShownLayout::ID;
using testing::Layout;

class LayoutNameListTest : public ::testing::Test {
protected:
    void SetUp() override { testing::offscreenApplication(); }

    // Without canCreate the list gets an empty onCreate function, and that alone makes it the
    // read-only list of these tests. A second call replaces the first list, so older references
    // and row pointers are gone.
    LayoutNameList& make(std::optional<ID> shown, bool canCreate, int height = 700) {
        std::function<void(Layout)> onCreate;
        if (canCreate) {
            onCreate = [this](Layout layout) { created_.push_back(layout); };
        }
        list_ = std::make_unique<LayoutNameList>(browser_.layouts, std::move(shown), onCreate,
                                                 [this](const ID& id) { opened_.push_back(id); });
        list_->setPalette(testing::editorPalette(false));
        list_->resize(300, height);
        list_->show();
        // Pending layout events have to run before a test measures anything, or rows could still
        // lack their final place and size.
        QCoreApplication::processEvents();
        return *list_;
    }

    // The names of a group's rows from the top, as the user sees them.
    [[nodiscard]] std::vector<std::string> drawnNames(bool custom) const {
        // findChildren() promises no order on screen, so each name is paired with its y position
        // and the pairs are sorted. Rows "Zeta" at 88 and "Beta" at 44 come out as Beta, Zeta.
        std::vector<std::pair<int, std::string>> rows;
        for (const auto* button : list_->findChildren<LayoutNameButton*>()) {
            // Only the ID of a custom layout has a file name; that of a built-in layout gives
            // null.
            const bool isCustom = button->row().id.fileName() != nullptr;
            if (isCustom == custom && button->isVisible()) {
                rows.emplace_back(button->mapTo(list_.get(), QPoint()).y(), button->accessibleName().toStdString());
            }
        }
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> names;
        for (const auto& [y, name] : rows) {
            names.push_back(name);
        }
        return names;
    }

    // False both for a widget that does not exist and for one that is hidden, so a test need not
    // know how the list leaves a part out. isVisibleTo() leaves aside whether the list itself is
    // on screen.
    [[nodiscard]] bool shows(const char* objectName) const {
        const auto* found = list_->findChild<QWidget*>(objectName);
        return found != nullptr && found->isVisibleTo(list_.get());
    }

    testing::LayoutBrowserFixture browser_;
    std::vector<Layout> created_;
    std::vector<ID> opened_;
    // Goes first on destruction, before the vectors its callbacks write to and the fixture whose
    // layouts it was given.
    std::unique_ptr<LayoutNameList> list_;
};

TEST_F(LayoutNameListTest, AReadOnlyListOfAnEmptyLibraryShowsTheBuiltInLayoutsAlone) {
    const struct {
        const char* what;
        bool canCreate;
        bool caption;
        bool heading;
    } cases[] = {{"read-only", false, false, false}, {"editing", true, true, true}};
    // The library stays empty in both cases, so the caption and the heading depend on canCreate
    // alone, while the built-in names and their order stay the same.
    for (const auto& [what, canCreate, caption, heading] : cases) {
        SCOPED_TRACE(what);
        make(std::nullopt, canCreate);
        EXPECT_EQ(shows("layoutsCaption"), caption);
        EXPECT_EQ(list_->findChild<QLabel*>("layoutsCustomHeading") != nullptr &&
                      list_->findChild<QLabel*>("layoutsCustomHeading")->isVisibleTo(list_.get()),
                  heading);
        EXPECT_EQ(drawnNames(false), (std::vector<std::string>{"Imperial Good Companion", "Velk Imperial",
                                                               "Velk QWERTY", "Velk DUVO", "Velk 2-Layer"}));
        EXPECT_TRUE(drawnNames(true).empty());
    }
}

TEST_F(LayoutNameListTest, RowsCarryTheirMarksAndOpenTheirLayout) {
    browser_.store("Work");
    browser_.putDamaged("Broken");
    browser_.layouts.refresh();
    // Work is selected and put in the menu before the list is built, so its row has to carry both
    // marks from the start.
    browser_.layouts.select(LayoutChoice::custom("Work"));
    browser_.layouts.showInMenu(LayoutChoice::custom("Work"), true);
    // The layout on show is deliberately not the one in use, which keeps the two marks apart:
    // isOnShow belongs to Velk DUVO, isChecked to Work.
    auto& list = make(ID::ofTemplate(Layout::velkDUVO), true);
    testing::renderInBothSchemes(list, "layout-name-list");

    auto* work = list.button(browser_.idOf("Work"));
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->objectName(), "layoutName");
    EXPECT_TRUE(work->isChecked()) << "the selected trait of the layout in use";
    EXPECT_TRUE(work->row().isInMenu);
    EXPECT_EQ(work->toolTip(), "Look at this layout");
    EXPECT_TRUE(list.button(browser_.idOf("Broken"))->row().isUnreadable);
    auto* duvo = list.button(ID::ofTemplate(Layout::velkDUVO));
    EXPECT_TRUE(duvo->row().isOnShow);
    EXPECT_FALSE(duvo->isChecked());
    EXPECT_FALSE(duvo->hasChevron());

    QTest::mouseClick(work, Qt::LeftButton);
    EXPECT_EQ(opened_, std::vector<ID>{browser_.idOf("Work")});
    EXPECT_TRUE(work->isChecked()) << "a click opens, it does not change what is in use";

    // Standing alone the list marks nothing on show and leads on from every row.
    list.setShown(std::nullopt);
    for (const auto* button : list.findChildren<LayoutNameButton*>()) {
        EXPECT_FALSE(button->row().isOnShow);
        EXPECT_TRUE(button->hasChevron());
    }
}

TEST_F(LayoutNameListTest, FollowsTheLibraryInItsNameOrder) {
    for (const auto* name : {"Layout 10", "Beta"}) {
        browser_.store(name);
    }
    make(std::nullopt, true);
    // The names were stored in the opposite order, so this order comes from the list and not from
    // the time of storing.
    EXPECT_EQ(drawnNames(true), (std::vector<std::string>{"Beta", "Layout 10"}));

    browser_.store("Layout 9");
    browser_.layouts.rename(browser_.entryNamed("Beta"), "Zeta");
    QCoreApplication::processEvents();
    // Numbers in names count as numbers: compared letter by letter, "Layout 10" would come before
    // "Layout 9". The renamed row moves from the first place to the last.
    EXPECT_EQ(drawnNames(true), (std::vector<std::string>{"Layout 9", "Layout 10", "Zeta"}));

    browser_.layouts.remove(browser_.entryNamed("Layout 10"));
    browser_.folder.put(browser_.fileName("Alpha"), "not a layout");
    browser_.layouts.refresh();
    QCoreApplication::processEvents();
    // The file that holds no layout still gets a row, under its file's name and in its place in
    // the order.
    EXPECT_EQ(drawnNames(true), (std::vector<std::string>{"Alpha", "Layout 9", "Zeta"}));
    EXPECT_EQ(list_->button(browser_.idOf("Layout 10")), nullptr);
}

TEST_F(LayoutNameListTest, ANameLongerThanTwoLinesIsCutOffAfterTheSecond) {
    // The second word has 200 letters and no space, far too wide for two lines of a list 300
    // pixels wide, so breaking at spaces is not enough to fit it.
    const std::string name = std::string(6, 'W') + " " + std::string(200, 'w');
    browser_.store(name);
    browser_.store("Short");
    auto& list = make(std::nullopt, true);
    const auto* longRow = list.button(browser_.idOf(name));
    ASSERT_NE(longRow, nullptr);
    const auto lines = longRow->drawnName();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].endsWith(QChar(0x2026))) << lines[1].toStdString();
    // The row has to grow with its name, while a name on one line keeps the height of 44.
    EXPECT_GE(longRow->height(), 2 * QFontMetrics(longRow->font()).lineSpacing());
    EXPECT_EQ(list.button(browser_.idOf("Short"))->height(), 44);
}

TEST_F(LayoutNameListTest, KeepsTheRowOnShowScrolledIntoView) {
    for (int index = 1; index <= 30; ++index) {
        browser_.store("Layout " + std::to_string(index));
    }
    // At 44 pixels for a short row, 30 custom rows need 1320, so the last one cannot be in view at
    // a height of 400 unless the list scrolls.
    auto& list = make(browser_.idOf("Layout 30"), true, 400);
    // The row has to lie wholly inside the viewport; one that is cut off at an edge does not
    // count.
    const auto visible = [&](const ID& id) {
        const auto* row = list.button(id);
        const QRect inViewport(row->mapTo(list.scrollArea().viewport(), QPoint()), row->size());
        return list.scrollArea().viewport()->rect().contains(inViewport);
    };
    // The scrolling may take some turns of the event loop, so the test waits for it instead of
    // checking once.
    ASSERT_TRUE(testing::processEventsUntil([&] { return visible(browser_.idOf("Layout 30")); }));

    list.setShown(ID::ofTemplate(Layout::igc));
    EXPECT_TRUE(testing::processEventsUntil([&] { return visible(ID::ofTemplate(Layout::igc)); }));
    // The scroll value equals the row's y in the scrolled content, which puts the row's top edge
    // exactly at the top of the viewport.
    EXPECT_EQ(list.scrollArea().verticalScrollBar()->value(),
              list.button(ID::ofTemplate(Layout::igc))->mapTo(list.scrollArea().widget(), QPoint()).y());
}

}  // namespace
}  // namespace velk
