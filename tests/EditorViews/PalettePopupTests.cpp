/*
 * Checks how groups of glyphs are cut into rows, and how the popup offers, refuses and delivers a
 * pick. The session tests focus a slot or a key first, build the popup from the session's groups
 * and focused value, and click a cell found by its object name. The pick travels through the
 * popup's callback into the owner's binding, so those tests wait for the write count before they
 * read the session again. The remaining popup tests pass plain lists and lambdas, which lets them
 * choose exactly which glyph is current and which is refused.
 */
#include "EditorViews/PalettePopup.hpp"

#include "Core/Definitions/KeyBinding.hpp"
#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/PaletteRows.hpp"
#include "support/ProcessEventsUntil.hpp"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace velk {
namespace {

using namespace velk::testing;

// The index stays in the name, so glyphs(3, "a") gives a0, a1, a2 and a test can tell both the
// group and the position a cell came from.
std::vector<std::string> glyphs(std::size_t count, const std::string& prefix) {
    std::vector<std::string> made;
    for (std::size_t index = 0; index < count; ++index) made.push_back(prefix + std::to_string(index));
    return made;
}

std::vector<std::size_t> rowLengths(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> lengths;
    for (const auto& row : rows) lengths.push_back(row.size());
    return lengths;
}

// A group of 23 fills 10, 10 and 3; the next group of 4 starts its own row although 7 places are
// free. An empty group adds no row at all.
TEST(PaletteRows, GroupsAreCutIntoRowsOfTenAndNeverShareARow) {
    const struct {
        const char* name;
        std::vector<std::vector<std::string>> groups;
        std::vector<std::size_t> lengths;
    } cases[] = {
        {"23 then 4", {glyphs(23, "a"), glyphs(4, "b")}, {10, 10, 3, 4}},
        {"exactly ten", {glyphs(10, "a")}, {10}},
        {"an empty group between", {glyphs(2, "a"), {}, glyphs(11, "b")}, {2, 10, 1}},
        {"no groups", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = PaletteRows::of(c.groups);
        EXPECT_EQ(rowLengths(rows), c.lengths);
    }
    const auto rows = PaletteRows::of({glyphs(23, "a"), glyphs(4, "b")});
    EXPECT_EQ(rows[2], (std::vector<std::string>{"a20", "a21", "a22"}));
    EXPECT_EQ(rows[3].front(), "b0");
}

// The palette over a focused key or slot, built from the session as the focus overlay builds it.
class PalettePopupTest : public ::testing::Test {
protected:
    // Qt needs an application object before the first widget is built.
    void SetUp() override { offscreenApplication(); }

    // Both callbacks hold the owner by reference, so it must outlive the popup. The tests declare
    // the owner first, which destroys it last.
    std::unique_ptr<PalettePopup> paletteOver(SessionOwner& owner) {
        const Session& session = owner.session();
        auto popup = std::make_unique<PalettePopup>(
            session.paletteGroups(), session.focusedValue(),
            [&owner](const std::string& glyph) { return owner.session().canPick(glyph); },
            [&owner](const std::string& glyph) {
                // The pick is made on the session that apply hands in, and the tests see it
                // counted in owner.writes().
                owner.binding().apply([&](Session& edited) { edited.pick(glyph); });
            });
        popup->show();
        return popup;
    }

    static QAbstractButton* cell(const QWidget& popup, const std::string& glyph) {
        // Gives null when the popup has no such cell, which the tests use to check for absence as
        // well as presence.
        return popup.findChild<QAbstractButton*>(QString::fromStdString("paletteGlyph-" + glyph));
    }
};

TEST_F(PalettePopupTest, APickedLetterGoesIntoTheFocusedSlot) {
    const std::string peep = "\U00010450";
    SessionOwner owner(unsavedSession(Layout::igc, ShownKeyboard::desktop(), false));
    owner.session().addLigatureRow();
    // The new row is the last one, and adding it has already focused a slot: the palette is open
    // without a tap.
    const std::size_t row = owner.session().ligatureRows().size() - 1;
    ASSERT_TRUE(owner.session().isPaletteOpen());
    const auto popup = paletteOver(owner);
    EXPECT_EQ(popup->accessibleName(), "layoutEditorPalette");
    QAbstractButton* letter = cell(*popup, peep);
    ASSERT_NE(letter, nullptr);
    // Ligature slots take no suppressor.
    EXPECT_EQ(cell(*popup, std::string(KeyBinding::ligatureSuppressor)), nullptr);

    QTest::mouseClick(letter, Qt::LeftButton);
    // The pick may arrive after the click has returned, so the session is read only once the write
    // is counted.
    ASSERT_TRUE(processEventsUntil([&] { return owner.writes() == 1; }));
    EXPECT_EQ(owner.session().ligatureRows()[row][Slot::first], peep);
    EXPECT_FALSE(owner.session().isPaletteOpen());
}

TEST_F(PalettePopupTest, AKeysPaletteMarksItsFaceAndExplainsTheSuppressor) {
    SessionOwner owner(unsavedSession(Layout::igc, ShownKeyboard::device(KeyboardSize::compact), false));
    owner.session().tap(Target::key("q"));
    const auto popup = paletteOver(owner);
    ASSERT_NE(cell(*popup, owner.session().focusedValue()), nullptr);
    QAbstractButton* suppressor = cell(*popup, std::string(KeyBinding::ligatureSuppressor));
    ASSERT_NE(suppressor, nullptr);
    EXPECT_EQ(suppressor->toolTip(), PalettePopup::suppressorMouseover);
    EXPECT_EQ(suppressor->accessibleDescription(), PalettePopup::suppressorMouseover);
    renderInBothSchemes(*popup, "palette-popup-key");
}

TEST_F(PalettePopupTest, APickedGlyphBecomesTheFocusedKeysShiftFace) {
    SessionOwner owner(unsavedSession(Layout::igc, ShownKeyboard::device(KeyboardSize::compact), false));
    // Shift comes before q, so that the tap focuses the shift face of q and not its base face.
    owner.session().tapShiftKey();
    owner.session().tap(Target::key("q"));
    const auto popup = paletteOver(owner);
    const std::string sign = "!";
    ASSERT_NE(cell(*popup, sign), nullptr);
    QTest::mouseClick(cell(*popup, sign), Qt::LeftButton);
    ASSERT_TRUE(processEventsUntil([&] { return owner.writes() == 1; }));
    EXPECT_EQ(shownFace(owner.session(), "q"), sign);
    EXPECT_EQ(owner.session().focus(), std::nullopt);
}

TEST_F(PalettePopupTest, AGlyphThatCannotBePickedIsFadedAndTakesNoClickYetTheCurrentOneIsMarked) {
    std::vector<std::string> picked;
    // "b" is both the current value and the one glyph the predicate refuses, so a single cell
    // shows both states.
    PalettePopup popup(
        {{"a", "b", "c"}}, "b", [](const std::string& glyph) { return glyph != "b"; },
        [&](const std::string& glyph) { picked.push_back(glyph); });
    showAt(popup, popup.sizeHint());
    QAbstractButton* refused = cell(popup, "b");
    ASSERT_NE(refused, nullptr);
    EXPECT_FALSE(refused->isEnabled());
    // The refused cell is clicked first. If it took the click, "b" would stand before "c" in the
    // list of picks.
    QTest::mouseClick(refused, Qt::LeftButton);
    QTest::mouseClick(cell(popup, "c"), Qt::LeftButton);
    ASSERT_TRUE(processEventsUntil([&] { return !picked.empty(); }));
    EXPECT_EQ(picked, std::vector<std::string>{"c"});

    // The current tile has the accent's fill; the others the plain one.
    const QImage drawn = popup.grab().toImage();
    // Four pixels in from the left edge and halfway down, to sample the fill of the tile and not
    // its glyph.
    const QPoint inside(4, static_cast<int>(PalettePopup::tileHeight / 2));
    const QColor marked = drawn.pixelColor(refused->pos() + inside);
    const QColor plain = drawn.pixelColor(cell(popup, "a")->pos() + inside);
    EXPECT_NE(marked, plain);
    // Blue minus red is 0 for a neutral grey and grows towards blue, so the check needs no exact
    // accent colour.
    EXPECT_GT(marked.blueF() - marked.redF(), plain.blueF() - plain.redF());

    // Cells stand 4 points apart inside 8 points of padding.
    EXPECT_EQ(cell(popup, "a")->geometry().topLeft(), QPoint(PalettePopup::padding, PalettePopup::padding));
    // QRect::right() is the last pixel inside the cell, so one more is taken off to get the gap.
    EXPECT_EQ(cell(popup, "b")->x() - cell(popup, "a")->geometry().right() - 1, PalettePopup::spacing);
}

TEST_F(PalettePopupTest, NoGroupsLeaveOnlyThePanel) {
    // Calling an empty std::function throws, so this also shows that a popup without cells calls
    // neither callback.
    PalettePopup popup({}, std::nullopt, {}, {});
    popup.show();
    EXPECT_TRUE(popup.findChildren<QAbstractButton*>().empty());
    EXPECT_EQ(popup.size(), QSize(2 * PalettePopup::padding, 2 * PalettePopup::padding));
}

}  // namespace
}  // namespace velk
