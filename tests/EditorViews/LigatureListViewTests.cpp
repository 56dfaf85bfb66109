/*
 * Checks the editable list of ligatures: its geometry, the anchors that tell where a focused slot
 * is drawn, and the list widget itself. The geometry and anchor tests need no session. In the
 * widget tests a SessionOwner holds the editing session, the list changes it through a binding,
 * and each write refreshes the list, so a test clicks or picks and then compares session and
 * widgets. The list has two forms, a framed grid and a strip of one line, chosen by the height it
 * is given.
 */
#include "EditorViews/LigatureListView.hpp"

#include "EditorViews/EditorFrame.hpp"
#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/FocusAnchors.hpp"
#include "EditorViews/LigatureListGeometry.hpp"
#include "EditorViews/LigatureSlotView.hpp"
#include "EditorViews/LigatureTiles.hpp"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace velk {
namespace {

using testing::Layout;
using testing::Slot;
using testing::Target;

LigatureRow complete(std::string first, std::string second, std::string ligature) {
    return LigatureRow(LigatureRule{std::move(first), std::move(second), std::move(ligature)});
}

// The inner width is the width less both outline measures on each side and 12 more: 420 - 2 × (10
// + 4) - 12 = 380, and 348 with {20, 10}. A line is a tile of 26 with 10 between lines and 14 of
// padding in all, so seven cells in three columns need three lines, 3 × 36 - 10 + 14 = 112. No
// cells count as one line, 40.
TEST(LigatureListGeometry, CellsFollowTheLigatureGridOfTheInnerWidth) {
    const struct {
        const char* name;
        double width;
        KeyboardOutline outline;
        std::size_t cells;
        double innerWidth;
        int columns;
        double size;
        double cellWidth;
        std::size_t lines;
        double linesHeight;
    } cases[] = {
        // One line of cells is as high as the list's least height.
        {"420 points in a small outline", 420, {10, 4}, 3, 380, 3, 17, 388.0 / 3 - 8, 1, 40},
        {"the add tile alone", 420, {10, 4}, 1, 380, 3, 17, 388.0 / 3 - 8, 1, 40},
        {"no cells still keep a line", 420, {10, 4}, 0, 380, 3, 17, 388.0 / 3 - 8, 1, 40},
        {"three lines", 420, {10, 4}, 7, 380, 3, 17, 388.0 / 3 - 8, 3, 3 * 36 - 10 + 14},
        {"the editor's outline", 420, {20, 10}, 4, 348, 3, 17, 356.0 / 3 - 8, 2, 2 * 36 - 10 + 14},
        // Five columns grow the letters with the width, never beyond the largest size.
        {"five columns", 672, {10, 4}, 5, 632, 5, (640.0 / 5 - 8) * 0.17, 640.0 / 5 - 8, 1, 20.4 * 26 / 17 + 14},
        {"five columns at the largest size", 2000, {10, 4}, 5, 1960, 5, 30, 1968.0 / 5 - 8, 1, 30.0 * 26 / 17 + 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LigatureListGeometry geometry(c.width, c.outline, 30, c.cells);
        EXPECT_DOUBLE_EQ(geometry.innerWidth, c.innerWidth);
        EXPECT_EQ(geometry.grid.columns, c.columns);
        EXPECT_NEAR(geometry.grid.size, c.size, 1e-9);
        EXPECT_NEAR(geometry.cellWidth, c.cellWidth, 1e-9);
        EXPECT_EQ(geometry.lines, c.lines);
        EXPECT_NEAR(geometry.linesHeight, c.linesHeight, 1e-9);
    }
    const LigatureListGeometry three(420, {10, 4}, 30, 7);
    // Cells are numbered from zero along the lines, so with three columns cell 4 is the second of
    // the second line: one column step right of the left padding of 6 and one line step of 36
    // below the top padding of 7.
    EXPECT_EQ(three.cell(4), (Rect{6 + 388.0 / 3, 7 + 36, 388.0 / 3 - 8, 26}));
}

TEST(LigatureListGeometry, AfterAChangeTheListShowsTheFirstRowThatDiffers) {
    const LigatureRow a = complete("\U00010450", "\U00010451", "\U00010452");
    const LigatureRow b = complete("\U00010453", "\U00010454", "\U00010455");
    const LigatureRow c = complete("\U00010456", "\U00010457", "\U00010458");
    const std::vector<LigatureRow> six{a, b, c, a, b, c};
    const struct {
        const char* name;
        std::vector<LigatureRow> before;
        std::vector<LigatureRow> after;
        std::optional<std::size_t> cell;
    } cases[] = {
        {"an appended row", {a, b}, {a, b, LigatureRow()}, 2}, {"row 3 of 6 removed", six, {a, b, c, b, c}, 3},
        {"the last row removed", six, {a, b, c, a, b}, 4},     {"an edited row", {a, b, c}, {a, c, c}, 1},
        {"every row removed", {a}, {}, std::nullopt},
    };
    for (const auto& x : cases) {
        SCOPED_TRACE(x.name);
        // The result is the first index at which the two lists differ, held to the last row that
        // is left. Removing index 3 of six gives 3, but removing the last one leaves five equal
        // rows, so index 5 becomes 4. An empty list has no row to show.
        EXPECT_EQ(LigatureListGeometry::cellAfterChange(x.before, x.after), x.cell);
    }
}

TEST(FocusAnchors, TheLaterReportWinsAndAPlaceResolvesInAnAncestor) {
    testing::offscreenApplication();
    QWidget screen;
    auto* keyboard = new QWidget(&screen);
    keyboard->setGeometry(10, 20, 100, 50);
    auto* list = new QWidget(&screen);
    list->setGeometry(10, 100, 100, 50);
    FocusAnchors earlier;
    earlier.report(Target::key("q"), *keyboard, QRectF(1, 2, 3, 4));
    earlier.report(Target::ligature(0, Slot::first), *keyboard, QRectF(0, 0, 1, 1));
    FocusAnchors later;
    later.report(Target::ligature(0, Slot::first), *list, QRectF(5, 5, 23, 26));
    // Both sets name the same ligature slot, and after the merge the place on the list replaces
    // the one on the keyboard; the key q, which only the earlier set knows, is kept.
    earlier.merge(later);
    // The list stands at (10, 100) in the screen and the slot at (5, 5) in the list, which gives
    // (15, 105).
    EXPECT_EQ(earlier.bounds(Target::ligature(0, Slot::first), screen), QRectF(15, 105, 23, 26));
    EXPECT_EQ(earlier.bounds(Target::key("q"), screen), QRectF(11, 22, 3, 4));
    EXPECT_EQ(earlier.bounds(Target::key("q"), *keyboard), QRectF(1, 2, 3, 4));
    EXPECT_EQ(earlier.bounds(Target::key("w"), screen), std::nullopt);
    // A reported widget may be destroyed while its anchors are still held. The place must then
    // resolve to nothing instead of reaching into the dead widget.
    delete keyboard;
    EXPECT_EQ(earlier.bounds(Target::key("q"), screen), std::nullopt);
}

// Holds a session and a list bound to it, and offers the steps a user takes. Each test calls make
// once, before any other helper, because the helpers use owner_ and list_ without checking them.
class LigatureListTest : public ::testing::Test {
protected:
    void SetUp() override { testing::offscreenApplication(); }

    void make(LayoutEditingSession session, QSize size, bool fillsHeight = false, LigatureListView::Gate gate = {}) {
        owner_ = std::make_unique<testing::SessionOwner>(std::move(session));
        list_ = std::make_unique<LigatureListView>(owner_->binding(), 12, KeyboardOutline{10, 4}, fillsHeight,
                                                   std::move(gate), 30);
        list_->setEnvironment({.reduceMotion = true});
        // Set only once list_ exists, because the callback uses it. From here on every write to
        // the session redraws the list.
        owner_->onWrite = [this] { list_->refresh(); };
        testing::showAt(*list_, size);
        settle();
    }

    // Drops the cells the list let go of, as the event loop would.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Searches by type and object name through all descendants, and gives null when nothing
    // matches.
    template <class Widget = QAbstractButton>
    Widget* find(const QString& name) const {
        return list_->findChild<Widget*>(name);
    }

    // The asserts end only this helper, not the calling test. The centre of the contents rectangle
    // is used so that the click lands on the drawn part and not in the margins. The button is not
    // touched after settling, since its own click may have removed it.
    void click(const QString& name) {
        auto* button = find(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        ASSERT_TRUE(button->isVisible()) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->contentsRect().center());
        settle();
    }

    // Picks into whichever slot has the focus, past the list's own buttons, so a slot must be
    // focused first.
    void pick(const std::string& glyph) {
        owner_->binding().apply([&](LayoutEditingSession& session) { session.pick(glyph); });
        settle();
    }

    [[nodiscard]] LigatureSlotView* slot(std::size_t row, Slot slot) const {
        return find<LigatureSlotView>(LigatureSlotView::identifier(row, slot));
    }

    [[nodiscard]] const LayoutEditingSession& session() const { return owner_->session(); }

    // Where a row's tiles are drawn, in the list's content.
    [[nodiscard]] QRect drawnRow(std::size_t row) const {
        const QWidget* tiles = slot(row, Slot::first)->parentWidget();
        // The widget around the tiles is larger than what is drawn by its margins. The row must
        // exist, as its first slot is used to find that widget.
        return tiles->geometry().marginsRemoved(tiles->contentsMargins());
    }

    std::unique_ptr<testing::SessionOwner> owner_;
    // Declared after owner_ so that it is destroyed first, while the session it is bound to still
    // exists.
    std::unique_ptr<LigatureListView> list_;
};

TEST_F(LigatureListTest, TheListAddsFillsAndRemovesARow) {
    make(testing::unsavedSession(Layout::igc), QSize(420, 200));
    // The old row count is also the index of the row added next, and is used as such below.
    const std::size_t shipped = session().ligatureRows().size();
    ASSERT_TRUE(list_->isFramed());
    EXPECT_EQ(list_->findChildren<LigatureSlotView*>().size(), static_cast<qsizetype>(3 * shipped));
    EXPECT_EQ(list_->frame()->caption()->text(), "Click a ligature to change it");
    EXPECT_EQ(slot(0, Slot::first)->glyph(), session().ligatureRows()[0][Slot::first]);

    click("addLigature");
    ASSERT_EQ(session().ligatureRows().size(), shipped + 1);
    EXPECT_EQ(session().focus(), Target::ligature(shipped, Slot::first));
    ASSERT_NE(slot(shipped, Slot::first), nullptr);
    EXPECT_TRUE(slot(shipped, Slot::first)->isCurrent());
    EXPECT_EQ(slot(shipped, Slot::first)->accessibleName(), QString("ligatureSlot-%1-first").arg(shipped));
    EXPECT_EQ(list_->frame()->caption()->text(), "Type a letter of this ligature");
    // A blank row is the last: no second one can be added.
    EXPECT_FALSE(find("addLigature")->isVisible());
    EXPECT_TRUE(find(QString("ligatureRemove-%1").arg(shipped))->isVisible());
    testing::renderInBothSchemes(*list_, "ligature-list-new-row");

    // Filled slot by slot, as the palette picks.
    const std::string glyphs[] = {"\U00010450", "\U00010451", "\U0001047F"};
    for (const Slot each : LigatureRow::allSlots) {
        // A pick may already have moved the focus to the next slot, so a slot is clicked only when
        // it does not have it.
        if (session().focus() != Target::ligature(shipped, each)) click(LigatureSlotView::identifier(shipped, each));
        EXPECT_TRUE(slot(shipped, each)->isCurrent());
        pick(glyphs[static_cast<std::size_t>(each)]);
        // The message is read only when the assertion fails, and then there is a refusal to read
        // it from.
        ASSERT_EQ(session().refusal(), std::nullopt) << session().refusal()->message;
        EXPECT_EQ(slot(shipped, each)->glyph(), glyphs[static_cast<std::size_t>(each)]);
    }
    // A row yields a rule only once its three slots are filled, and then another row may be added.
    ASSERT_TRUE(session().ligatureRows().back().rule());
    EXPECT_TRUE(find("addLigature")->isVisible());
    EXPECT_FALSE(find(QString("ligatureRemove-%1").arg(shipped))->isVisible());

    // Removing row 1 moves every later row up.
    const LigatureRow second = session().ligatureRows()[2];
    // The remove button belongs to the row being edited, so that row gets the focus first.
    click(LigatureSlotView::identifier(1, Slot::second));
    click("ligatureRemove-1");
    ASSERT_EQ(session().ligatureRows().size(), shipped);
    EXPECT_EQ(session().ligatureRows()[1], second);
    EXPECT_EQ(list_->findChildren<LigatureSlotView*>().size(), static_cast<qsizetype>(3 * shipped));
    // The slots of the former last index must be gone, not merely hidden.
    EXPECT_EQ(slot(shipped, Slot::first), nullptr);
    EXPECT_EQ(slot(1, Slot::first)->glyph(), second[Slot::first]);
}

TEST_F(LigatureListTest, TheRowBeingEditedCarriesTheRemoveButtonAndTheIdentifiersOfItsSlots) {
    make(testing::unsavedSession(Layout::igc, ShownKeyboard::desktop(), false), QSize(420, 200));
    click(LigatureSlotView::identifier(1, Slot::ligature));
    for (const auto& [slot, name] :
         {std::pair{Slot::first, "ligatureSlot-1-first"}, std::pair{Slot::second, "ligatureSlot-1-second"},
          std::pair{Slot::ligature, "ligatureSlot-1-ligature"}}) {
        // The loop variable hides the helper of the same name, hence the explicit this.
        auto* view = this->slot(1, slot);
        ASSERT_NE(view, nullptr) << name;
        EXPECT_EQ(view->objectName(), name);
        EXPECT_EQ(view->accessibleDescription(), QString::fromStdString(session().ligatureRows()[1][slot]));
        EXPECT_EQ(view->isCurrent(), slot == Slot::ligature);
    }
    auto* remove = find("ligatureRemove-1");
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->toolTip(), "Remove this ligature");
    EXPECT_EQ(remove->accessibleDescription(), "Remove this ligature");
    // Its top-trailing corner stands 12 points right of and 8 above the row's.
    const QRect tiles = this->drawnRow(1);
    const QRect drawn = remove->geometry().marginsRemoved(remove->contentsMargins());
    // QRect::right() is the last point inside the rectangle, so 1 is added on both sides to
    // compare true edges.
    EXPECT_EQ(drawn.right() + 1, tiles.right() + 1 + 12);
    EXPECT_EQ(drawn.top(), tiles.top() - 8);
    // Its click lands a little outside the drawn circle too.
    EXPECT_EQ(remove->parentWidget()->childAt(drawn.bottomRight() + QPoint(4, 4)), remove);
    // A slot takes clicks up to 5 points around its tile.
    LigatureSlotView* first = this->slot(1, Slot::first);
    const QPoint beside = first->mapTo(list_.get(), first->contentsRect().topLeft() - QPoint(4, 4));
    EXPECT_EQ(list_->childAt(beside), first);
    EXPECT_EQ(list_->objectName(), "layoutEditorLigatures");
    EXPECT_EQ(list_->frame()->caption()->objectName(), "layoutEditorLigaturesCaption");
    testing::renderInBothSchemes(*list_, "ligature-list-editing");
}

TEST_F(LigatureListTest, ClicksWaitForTheGate) {
    std::vector<std::function<void()>> held;
    make(testing::unsavedSession(Layout::igc), QSize(420, 200), false,
         [&](const std::function<void()>& action) { held.push_back(action); });
    click(LigatureSlotView::identifier(0, Slot::first));
    click("addLigature");
    EXPECT_EQ(owner_->writes(), 0);
    ASSERT_EQ(held.size(), 2U);
    held.front()();
    EXPECT_EQ(session().focus(), Target::ligature(0, Slot::first));
}

TEST_F(LigatureListTest, FocusingARowOutOfViewScrollsItIntoView) {
    // The height of 62 is what the framed list needs for a single line, so the later rows start
    // out of view.
    make(testing::unsavedSession(Layout::igc), QSize(300, 62));
    ASSERT_TRUE(list_->isFramed());
    QScrollBar* bar = list_->scroller()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    const std::size_t last = session().ligatureRows().size() - 1;
    const auto visible = [&](std::size_t row) {
        const QRect tiles = drawnRow(row);
        // Rows are placed in content coordinates, and the scroll bar's value is the content
        // position at the top of the viewport. A row counts as visible only when all its height is
        // inside.
        return tiles.top() >= bar->value() && tiles.bottom() < bar->value() + list_->scroller()->viewport()->height();
    };
    ASSERT_FALSE(visible(last));
    // The focus is set through the session, since a slot out of view cannot be clicked.
    owner_->binding().apply([&](LayoutEditingSession& s) { s.tap(Target::ligature(last, Slot::second)); });
    EXPECT_TRUE(visible(last));
    owner_->binding().apply([&](LayoutEditingSession& s) { s.tap(Target::ligature(0, Slot::first)); });
    EXPECT_TRUE(visible(0));
    // The least scrolling shows the row; the padding above it may stay out of view.
    EXPECT_EQ(bar->value(), drawnRow(0).top());

    // Anchors follow the scrolling.
    const auto anchor = list_->focusAnchors().bounds(Target::ligature(0, Slot::first), *list_);
    ASSERT_TRUE(anchor);
    EXPECT_EQ(anchor->size(), QSizeF(23, 26));
    // The anchor is asked for in the list's own coordinates, so it must already take the scroll
    // position into account.
    EXPECT_TRUE(QRectF(list_->rect()).contains(*anchor));
}

TEST_F(LigatureListTest, NoRowsLeaveTheAddTileAloneOrNothing) {
    auto session = testing::unsavedSession(Layout::igc);
    while (!session.ligatureRows().empty()) session.removeLigatureRow(0);
    ASSERT_TRUE(session.canAddLigatureRow());
    make(session, QSize(420, 200));
    EXPECT_TRUE(find("addLigature")->isVisible());
    EXPECT_TRUE(list_->findChildren<LigatureSlotView*>().isEmpty());
    // One line's height is kept either way.
    EXPECT_EQ(list_->sizeHint().height(), 40 + 9 + 9 + 4);
}

TEST_F(LigatureListTest, ALowHeightGivesTheOneLineStrip) {
    // A height of 40 is less than the 62 that the frame and one line take, so the list gives up
    // its frame.
    make(testing::unsavedSession(Layout::igc, ShownKeyboard::desktop(), false), QSize(500, 40));
    ASSERT_FALSE(list_->isFramed());
    EXPECT_FALSE(list_->frame()->isVisible());
    click(LigatureSlotView::identifier(0, Slot::first));
    ASSERT_TRUE(slot(0, Slot::first)->isCurrent());
    EXPECT_EQ(slot(0, Slot::first)->contentsRect().size(), QSize(23, 26));
    // The remove button stands 24 points past the row's trailing edge, level with it.
    const QRect tiles = drawnRow(0);
    auto* remove = find("ligatureRemove-0");
    ASSERT_NE(remove, nullptr);
    const QRect drawn = remove->geometry().marginsRemoved(remove->contentsMargins());
    // With the rows 28 apart, the button's edge at 24 leaves 4 points before the next row.
    EXPECT_EQ(drawn.right() + 1, tiles.right() + 1 + 24);
    EXPECT_NEAR(drawn.center().y(), tiles.center().y(), 1);
    // Rows stand 28 points apart.
    const QRect next = drawnRow(1);
    EXPECT_EQ(next.left(), tiles.right() + 1 + 28);
    testing::renderInBothSchemes(*list_, "ligature-list-strip");

    // Given the height, the grid comes back with the same rows.
    list_->resize(500, 200);
    settle();
    EXPECT_TRUE(list_->isFramed());
    EXPECT_TRUE(slot(0, Slot::first)->isCurrent());
}

}  // namespace
}  // namespace velk
