/*
 * Checks the box that shows a layout's ligatures, from the column arithmetic to the help popover.
 * LigatureGrid turns an inner width into a column count and letter size, LigatureExample picks the
 * rule that the explanation quotes, and LigatureBox uses rules and width to place one LigatureText
 * per rule. The widget tests take their rules from a shipped layout and show the box at the height
 * it asks for at each width.
 */
#include "EditorViews/LigatureBox.hpp"

#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/LigatureExample.hpp"
#include "EditorViews/LigatureExplanation.hpp"
#include "EditorViews/LigatureGrid.hpp"
#include "EditorViews/LigatureText.hpp"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <set>

namespace velk {
namespace {

// A column needs 100 points, with 8 between columns and 14 for the box's own padding, so n columns
// start at a box width of 108n + 6: 222, 330, 438 and 546. Up to four columns the letters stay at
// 17. With five they take the extra width: 600 gives (594 / 5 - 8) × 0.17 = 18.836, and 2000 stops
// at the largest size, 30. Zero and negative widths still give one column.
TEST(LigatureGrid, ColumnsFollowTheBoxWidthAndFiveGrowTheirLetters) {
    const struct {
        double boxWidth;
        double largestSize;
        int columns;
        double size;
    } cases[] = {
        {100, 30, 1, 17},     {221, 30, 1, 17},  {222, 30, 2, 17}, {329, 30, 2, 17}, {330, 30, 3, 17},
        {437, 30, 3, 17},     {438, 30, 4, 17},  {545, 30, 4, 17}, {546, 30, 5, 17},  // ((532 + 8) / 5 - 8) × 0.17 = 17
        {600, 30, 5, 18.836}, {2000, 30, 5, 30}, {0, 30, 1, 17},   {-50, 30, 1, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxWidth);
        // The box's grid is for its inner width.
        const LigatureGrid grid(c.boxWidth - 14, c.largestSize);
        EXPECT_EQ(grid.columns, c.columns);
        EXPECT_NEAR(grid.size, c.size, 1e-9);
    }
}

TEST(LigatureExample, TheClearestPairIsTheExampleElseTheFirstRuleOfTwoLetters) {
    const LigatureRule ash{"\U00010469", "\U0001046E", "\U00010478"};    // the first clearest pair
    const LigatureRule yew{"\U00010477", "\U0001046E", "\U0001047B"};    // the second
    const LigatureRule other{"\U00010450", "\U00010451", "\U0001047C"};  // letters, not a clearest pair
    const LigatureRule marks{".", ",", "\U0001047D"};
    const LigatureRule suppressed{"\u205E\U00010450", "\U00010451", "\U0001047E"};
    const struct {
        const char* name;
        std::vector<LigatureRule> rules;
        // The rank of the clearest pairs counts before the order of the rules: in {other, yew,
        // ash} the last rule wins. Only without such a pair does the first rule made of letters
        // count, and marks are skipped.
        std::optional<LigatureRule> example;
    } cases[] = {
        {"the second clearest pair before an earlier rule", {other, yew}, yew},
        {"the first clearest pair wins over the second", {other, yew, ash}, ash},
        {"no clearest pair: the first rule of letters", {marks, other, yew}, yew},
        {"no clearest pair: the first rule of letters", {marks, other}, other},
        {"a suppressor before a letter still types a letter", {marks, suppressed}, suppressed},
        {"punctuation only", {marks}, std::nullopt},
        {"no rules", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LigatureExample::of(c.rules), c.example);
    }
    EXPECT_EQ(LigatureExample::explanation({other, ash}),
              "Type two letters one after the other and they join into one: \U00010469 then \U0001046E gives "
              "\U00010478. Delete straight afterwards splits them again.");
    // Without an example the sentence drops its "gives" part and remains complete.
    EXPECT_EQ(LigatureExample::explanation({marks}),
              "Type two letters one after the other and they join into one. Delete straight afterwards splits "
              "them again.");
}

// Starts the offscreen application before each test, since the box and its texts are widgets, and
// supplies real rules and a way to count the drawn columns.
class LigatureBoxTest : public ::testing::Test {
protected:
    void SetUp() override { testing::offscreenApplication(); }

    static std::vector<LigatureRule> igcRules() {
        // The rules are read through the editor, from a copy of the shipped template, so the box
        // gets what a user of that layout would see.
        return ligatureRules(CustomLayoutEditor::copying(testing::shippedTemplate(testing::Layout::igc), std::nullopt)
                                 .layout()
                                 .customizable);
    }

    // The distinct left edges of the drawn rules.
    static std::set<int> columns(const LigatureBox& box) {
        // The set merges rules that stand below each other, so its size is the number of columns
        // in use.
        std::set<int> lefts;
        for (const LigatureText* text : box.findChildren<LigatureText*>()) lefts.insert(text->x());
        return lefts;
    }
};

TEST_F(LigatureBoxTest, TheRulesFillAsManyColumnsAsTheWidthHolds) {
    const auto rules = igcRules();
    // With fewer than five rules the width of 600 could not fill its five columns, and the count
    // of left edges would fall short.
    ASSERT_GE(rules.size(), 5U);
    LigatureBox box(rules, 30);
    EXPECT_EQ(box.objectName(), "layoutLigatures");
    // One box goes through all widths, growing and then shrinking from 600 to 438, so it must lay
    // out its rules again in both directions without doubling or losing any.
    for (const auto& [width, expected] : std::vector<std::pair<int, int>>{{221, 1}, {330, 3}, {600, 5}, {438, 4}}) {
        SCOPED_TRACE(width);
        testing::showAt(box, QSize(width, box.heightForWidth(width)));
        EXPECT_EQ(box.grid().columns, expected);
        EXPECT_EQ(columns(box).size(), static_cast<std::size_t>(expected));
        EXPECT_EQ(box.findChildren<LigatureText*>().size(), static_cast<qsizetype>(rules.size()));
        // Every rule lies inside the box.
        for (const LigatureText* text : box.findChildren<LigatureText*>()) {
            // A text's own origin is mapped into the box, because its position is relative to its
            // parent.
            EXPECT_TRUE(box.rect().contains(QRect(text->mapTo(&box, QPoint(0, 0)), text->size())));
        }
    }
    testing::showAt(box, QSize(600, box.heightForWidth(600)));
    EXPECT_NEAR(box.grid().size, 18.836, 1e-9);
    testing::renderInBothSchemes(box, "ligature-box-600");
    testing::showAt(box, QSize(330, box.heightForWidth(330)));
    testing::renderInBothSchemes(box, "ligature-box-330");
}

TEST_F(LigatureBoxTest, TheHelpButtonOpensTheExplanationBelowItAndClosingItEndsTheExplaining) {
    LigatureBox box(igcRules(), 30);
    testing::showAt(box, QSize(400, box.heightForWidth(400)));
    QAbstractButton* help = box.helpButton();
    EXPECT_EQ(help->objectName(), "layoutLigaturesHelp");
    EXPECT_EQ(help->toolTip(), "What ligatures are");
    EXPECT_EQ(help->accessibleDescription(), "What ligatures are");
    EXPECT_FALSE(box.isExplaining());

    // A click a little outside the drawn symbol still reaches the button.
    QTest::mouseClick(help, Qt::LeftButton, {}, help->contentsRect().bottomRight() + QPoint(8, 8));
    ASSERT_TRUE(box.isExplaining());
    auto* text = box.popover()->findChild<QLabel*>("layoutLigaturesExplanation");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().startsWith("Type two letters one after the other and they join into one: "));
    // The popover's position is in screen coordinates, so the lower edge of the symbol is mapped
    // there before the two are compared.
    EXPECT_GE(box.popover()->y(), help->mapToGlobal(help->contentsRect().bottomLeft()).y());
    auto* explanation = box.popover()->findChild<LigatureExplanation*>();
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->sizeHint().width(), LigatureExplanation::idealWidth);
    testing::renderInBothSchemes(*box.popover(), "ligature-explanation");

    // The popover is closed directly here, as when the user dismisses it, and the box must notice;
    // below, the box itself opens and closes it.
    box.popover()->close();
    EXPECT_FALSE(box.isExplaining());
    box.setExplaining(true);
    EXPECT_TRUE(box.isExplaining());
    box.setExplaining(false);
    EXPECT_FALSE(box.isExplaining());
}

}  // namespace
}  // namespace velk
