/*
 * Checks how a frame with a caption set into its top border is measured and drawn. FrameGeometry
 * is tested first as plain arithmetic, without an application; the widget tests then expect
 * EditorFrame and CaptionedFrame to follow the same numbers. The rest covers what the numbers
 * leave open: captions that are too wide, clicks on the border, and a control beside the caption.
 */
#include "EditorViews/EditorFrame.hpp"

#include "EditorViews/CaptionedFrame.hpp"
#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/FrameGeometry.hpp"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>

namespace velk {
namespace {

// For {20, 10} the content starts at x = 20 + 10 = 30 and y = 9 + 10 = 19, so 300 by 100 becomes
// 300 + 60 by 19 + 100 + 10, or 360 by 129. For {10, 4} the inset is less than the caption's lower
// half of 9, so y is 9 + 9 = 18, while the bottom keeps the 4: 18 + 40 + 4 = 62.
TEST(FrameGeometry, TheContentSitsInsideTheBorderBelowTheCaptionsLowerHalf) {
    const struct {
        const char* name;
        FrameGeometry framing;
        Size content;
        Size whole;
        Rect contentFrame;
    } cases[] = {
        {"the editor's outline", FrameGeometry::editor({20, 10}), {300, 100}, {360, 129}, {30, 19, 300, 100}},
        // The content starts 9 points below the border's top edge, not 4.
        {"a small inset", FrameGeometry::editor({10, 4}), {392, 40}, {420, 62}, {14, 18, 392, 40}},
        {"no gap or inset", FrameGeometry::editor({0, 0}), {100, 50}, {100, 68}, {0, 18, 100, 50}},
        {"the captioned box", FrameGeometry::captioned(), {200, 80}, {214, 108}, {7, 21, 200, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.framing.whole(c.content), c.whole);
        // whole and content have to undo each other, since one sizes the frame and the other
        // places the content in it.
        EXPECT_EQ(c.framing.content(c.whole), c.contentFrame);
        EXPECT_DOUBLE_EQ(c.framing.contentWidth(c.whole.width), c.content.width);
        const Rect border = c.framing.border(c.whole);
        EXPECT_EQ(border, (Rect{c.framing.gap, 9, c.whole.width - 2 * c.framing.gap, c.whole.height - 9}));
        // The caption row's middle lies on the border's top edge.
        const Rect row = c.framing.captionRow(c.whole);
        EXPECT_DOUBLE_EQ(row.y + row.height / 2, border.y);
        EXPECT_DOUBLE_EQ(row.x, c.framing.gap + 14);
    }
    // 10 less 2 * (10 + 4) would be -18; the width stops at 0.
    EXPECT_DOUBLE_EQ(FrameGeometry::editor({10, 4}).contentWidth(10), 0);
}

TEST(EditorFrame, PlacesItsContentAndCaptionAndGrowsAroundTheContent) {
    testing::offscreenApplication();
    auto* content = new QLabel("content");
    content->setObjectName("content");
    EditorFrame frame("Click a ligature to change it", "layoutEditorLigaturesCaption", {20, 10}, content);
    testing::showAt(frame, QSize(frame.sizeHint().width() + 200, frame.sizeHint().height()));
    // 60 is gap and inset on both sides, 2 * (20 + 10); 29 is the 19 above the content and the 10
    // below it.
    EXPECT_EQ(frame.sizeHint().width(), content->sizeHint().width() + 60);
    EXPECT_EQ(frame.sizeHint().height(), content->sizeHint().height() + 29);
    EXPECT_EQ(content->geometry().topLeft(), QPoint(30, 19));
    EXPECT_EQ(content->width(), frame.width() - 60);

    auto* caption = frame.findChild<FrameCaption*>("layoutEditorLigaturesCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->accessibleName(), "layoutEditorLigaturesCaption");
    EXPECT_EQ(caption->shownText(), "Click a ligature to change it");
    // The gap of 20 and the 14 by which the caption is set in from the border's corner.
    EXPECT_EQ(caption->x(), 34);
    // Widgets sit on whole pixels, so a caption of odd height can miss the border's line by half a
    // pixel.
    EXPECT_NEAR(caption->y() + caption->height() / 2.0, 9, 0.5);
    testing::renderInBothSchemes(frame, "editor-frame");
}

// Shrinking comes first and stops at 0.7; just what still does not fit is cut. The height stays
// that of a full-size line, so the frame does not jump as the text shrinks.
TEST(EditorFrame, ALongCaptionStaysOnOneLineAndShrinksToSeventyPercentBeforeItIsCut) {
    testing::offscreenApplication();
    const QString caption = "Type a letter of this ligature";
    EditorFrame frame(caption, "caption", {0, 10}, new QLabel("x"));
    const int ideal = frame.caption()->sizeHint().width();
    const int lineHeight = frame.caption()->sizeHint().height();

    // With no gap the caption has the frame's width less 14 on each side, so this leaves it 20
    // pixels short. A scale of at least 0.7 is enough as long as the caption is wider than about
    // 67 pixels, because 0.3 of that is 20.
    testing::showAt(frame, QSize(ideal + 28 - 20, 80));  // a little too narrow: shrunk, not cut
    EXPECT_EQ(frame.caption()->shownText(), caption);
    EXPECT_LT(frame.caption()->shownScale(), 1);
    EXPECT_GE(frame.caption()->shownScale(), 0.7);
    EXPECT_EQ(frame.caption()->height(), lineHeight);

    // Half the ideal width is less than 0.7 of it, so shrinking alone cannot suffice and the text
    // ends in an ellipsis, U+2026.
    frame.resize(ideal / 2 + 28, 80);  // far too narrow: shrunk to 70 % and cut
    EXPECT_DOUBLE_EQ(frame.caption()->shownScale(), 0.7);
    EXPECT_TRUE(frame.caption()->shownText().endsWith(QChar(0x2026)));
    EXPECT_LE(frame.caption()->width(), frame.width() - 28);
    EXPECT_EQ(frame.caption()->height(), lineHeight);
    testing::renderInBothSchemes(frame, "editor-frame-narrow");
}

// The border is painted above the content, so it has to let the mouse through, or the outermost
// keys would be dead along their edge.
TEST(EditorFrame, TheBorderOverTheContentNeverTakesAClick) {
    testing::offscreenApplication();
    auto* key = new QPushButton("key");
    EditorFrame frame("Keys", "caption", {0, 0}, key);
    testing::showAt(frame, QSize(200, 100));
    // The point tested below tells something just if the key really reaches the edge.
    ASSERT_EQ(key->geometry().left(), 0);
    // On the border's stroke at the left edge, where the key touches it.
    EXPECT_EQ(frame.childAt(QPoint(1, 60)), key);
}

// A control drawn 16 points square that takes clicks 12 points around its drawing.
class HelpControl : public QWidget {
public:
    // 16 of drawing and 12 on each side make 40.
    [[nodiscard]] QSize sizeHint() const override { return {40, 40}; }
};

// Unlike a plain caption, one with a control neither shrinks nor is cut: the frame asks for its
// full width plus 14 at each end, and the caption keeps that width even when the frame is made
// narrower.
TEST(CaptionedFrame, ACaptionWithAControlKeepsItsFullWidthInANarrowFrame) {
    testing::offscreenApplication();
    auto* help = new HelpControl;
    // The margins tell the frame how much of the control is drawing, and so how large a slot the
    // caption must keep free.
    help->setContentsMargins(12, 12, 12, 12);
    CaptionedFrame frame("Ligatures", help, new QLabel("content"));
    const int ideal = frame.caption()->sizeHint().width();
    EXPECT_GE(frame.minimumSizeHint().width(), ideal + 28);

    testing::showAt(frame, QSize(60, 100));
    EXPECT_EQ(frame.caption()->width(), ideal);
    EXPECT_EQ(frame.caption()->shownText(), "Ligatures");

    frame.resize(300, 100);
    // The control's drawing fills the slot after the text; its margins reach past it to take clicks.
    const QRect slot = frame.caption()->controlSlot().translated(frame.caption()->pos());
    EXPECT_EQ(slot.size(), QSize(16, 16));
    EXPECT_EQ(help->geometry(), slot.adjusted(-12, -12, 12, 12));
    EXPECT_EQ(frame.childAt(slot.center()), help);
    // This point lies outside the slot but within the margin of 12, so it still has to reach the
    // control.
    EXPECT_EQ(frame.childAt(slot.bottomRight() + QPoint(10, 10)), help);
}

}  // namespace
}  // namespace velk
