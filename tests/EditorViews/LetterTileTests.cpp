/*
 * Checks the drawing of single letters and of whole ligature rules, from the measures up to the
 * laid-out widgets. LigatureProportions derives tile, gap, sign and corner from one letter size,
 * LetterTile decides which text fits a tile, and LigatureText places three tiles and two signs in
 * a line. The expected numbers are those for size 17, a tile of 23 by 26, scaled to other sizes.
 * Tests that need fonts or widgets start the offscreen application first.
 */
#include "EditorViews/LetterTile.hpp"

#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/LigatureProportions.hpp"
#include "EditorViews/LigatureText.hpp"

#include <gtest/gtest.h>
#include <QHBoxLayout>

namespace velk {
namespace {

using Slot = LigatureRow::Slot;

TEST(LigatureProportions, EveryMeasureFollowsTheLetterSize) {
    const struct {
        double letterSize;
        Size tile;
        double gap;
        double signSize;
        double cornerRadius;
    } cases[] = {
        {17, {23, 26}, 3, 12, 5.1},
        {34, {46, 52}, 6, 24, 10.2},
        {8.5, {11.5, 13}, 1.5, 6, 2.55},
    };
    // Size 17 is the base and the others are its double and its half. At 8.5 the tile is 11.5 wide
    // and the gap 1.5, so a measure rounded to whole points would fail here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letterSize);
        const LigatureProportions proportions{c.letterSize};
        EXPECT_DOUBLE_EQ(proportions.tileSize().width, c.tile.width);
        EXPECT_DOUBLE_EQ(proportions.tileSize().height, c.tile.height);
        EXPECT_DOUBLE_EQ(proportions.gap(), c.gap);
        EXPECT_DOUBLE_EQ(proportions.signSize(), c.signSize);
        EXPECT_DOUBLE_EQ(proportions.cornerRadius(), c.cornerRadius);
    }
}

TEST(LetterTile, AnAccentAloneSitsOnADottedCircleAndALongGlyphShrinksThenIsCut) {
    testing::offscreenApplication();
    const struct {
        const char* name;
        std::string glyph;
        QString shown;
    } cases[] = {
        {"a combining acute alone", "\u0301", QString::fromUtf8("\u25CC\u0301")},
        {"a letter with its accent", "e\u0301", QString::fromUtf8("e\u0301")},
        {"a Shavian letter", "\U00010450", QString::fromUtf8("\U00010450")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A combining mark has no letter to sit on, so U+25CC, the dotted circle, is put before
        // it. A glyph that already starts with a letter comes back unchanged.
        EXPECT_EQ(LetterTile::shownText(c.glyph, 17, 23), c.shown);
    }
    // Six letters cannot fit in one tile even at 60 % of the size: they are cut, on one line.
    const QString cut = LetterTile::shownText("\U00010450\U00010451\U00010452\U00010453\U00010454\U00010455", 17, 23);
    // U+2026 is the ellipsis that marks the cut.
    EXPECT_TRUE(cut.endsWith(QChar(0x2026)));
    EXPECT_FALSE(cut.contains('\n'));
}

TEST(LigatureText, ARuleIsThreeTilesWithGapsAroundTwoSignsThatDoubleWithTheSize) {
    testing::offscreenApplication();
    LigatureRow row(LigatureRule{"\U00010469", "\U0001046E", "\U00010478"});
    for (const double size : {17.0, 34.0}) {
        SCOPED_TRACE(size);
        // The factor is 1 at size 17 and 2 at 34, where a tile must measure 46 by 52.
        const double k = size / 17;
        LigatureText text(row, size);
        testing::showAt(text, text.sizeHint());
        const QRectF first = text.drawnTile(Slot::first);
        const QRectF second = text.drawnTile(Slot::second);
        const QRectF ligature = text.drawnTile(Slot::ligature);
        EXPECT_EQ(first.size(), QSizeF(23 * k, 26 * k));
        EXPECT_EQ(ligature.size(), QSizeF(23 * k, 26 * k));
        EXPECT_DOUBLE_EQ(first.x(), 0);
        // Tile, gap, sign, gap, tile.
        EXPECT_GT(second.x() - first.right(), 2 * 3 * k);
        // The width of the sign depends on the font, so the distance is only bounded: at size 17
        // it is more than the two gaps, 6, and less than 18, the gaps plus a full sign size of 12.
        EXPECT_LT(second.x() - first.right(), 2 * 3 * k + 12 * k);
        // The hint is in whole points while the tiles are placed in fractions, hence the tolerance
        // of one point.
        EXPECT_NEAR(text.sizeHint().width(), ligature.right(), 1);
        // The widget takes the smallest whole-point rectangle around the drawn tile, so nothing of
        // the tile is clipped.
        EXPECT_EQ(text.tile(Slot::second)->geometry(), second.toAlignedRect());
        EXPECT_EQ(text.accessibleName(), QString::fromUtf8("\U00010469 + \U0001046E \u2192 \U00010478"));
    }
}

TEST(LigatureText, AnEmptySlotStillDrawsItsTileSoTheRowKeepsItsWidth) {
    testing::offscreenApplication();
    LigatureRow partial;
    partial.set(Slot::first, "\U00010469");
    LigatureText text(partial, 17);
    LigatureText whole(LigatureRow(LigatureRule{"\U00010469", "\U0001046E", "\U00010478"}), 17);
    // Two of the three slots are empty here, and the hint must still equal that of a complete
    // rule.
    EXPECT_EQ(text.sizeHint(), whole.sizeHint());
    EXPECT_EQ(text.drawnTile(Slot::ligature).size(), QSizeF(23, 26));

    QWidget rules;
    auto* stack = new QHBoxLayout(&rules);
    // Adding a widget to the layout makes it a child of rules, which deletes it at the end of the
    // test.
    stack->addWidget(new LigatureText(LigatureRow(LigatureRule{"\U00010469", "\U0001046E", "\U00010478"}), 17));
    stack->addWidget(new LigatureText(partial, 17));
    stack->addWidget(new LigatureText(LigatureRow(LigatureRule{"\U00010477", "\U0001046E", "\U0001047A"}), 34));
    auto* current = new LetterTile("\u0301", 17, QSizeF(23, 26), true);
    stack->addWidget(current);
    testing::showAt(rules, rules.sizeHint());
    testing::renderInBothSchemes(rules, "ligature-text");
}

}  // namespace
}  // namespace velk
