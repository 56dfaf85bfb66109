/*
 * Checks a bubble that waits before it appears, places itself around an anchor rectangle and lets
 * clicks through, and two helpers that attach a sentence to a control. The fixture gives each
 * bubble test a 600 by 400 parent with one button on it. A test creates the bubble as a child of
 * that parent, shows it and polls isShown() before it looks at the final geometry. The waits run
 * in real time, so the checks on them are lower bounds with a little slack.
 */
#include "EditorViews/MouseoverBubble.hpp"

#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/Mouseover.hpp"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace velk {
namespace {

class MouseoverBubbleTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::offscreenApplication();
        screen_ = std::make_unique<QWidget>();
        screen_->setPalette(testing::editorPalette(false));
        key_ = new QPushButton("key", screen_.get());
        key_->setGeometry(280, 100, 40, 40);
        testing::showAt(*screen_, QSize(600, 400));
    }

    // Waits until the bubble has shown or the time is up; the milliseconds it took.
    static qint64 untilShown(const MouseoverBubble& bubble, int milliseconds) {
        // Returns on a timeout as well, so callers must assert isShown() themselves.
        QElapsedTimer clock;
        clock.start();
        while (!bubble.isShown() && clock.elapsed() < milliseconds) {
            // qWait keeps the event loop running; a plain sleep would hold back any timer the
            // bubble waits on.
            QTest::qWait(10);
        }
        return clock.elapsed();
    }

    std::unique_ptr<QWidget> screen_;
    QPushButton* key_ = nullptr;
};

TEST_F(MouseoverBubbleTest, AppearsBesideItsKeyAfterHalfASecondInsideTheScreen) {
    // The parent widget owns the bubble and deletes it with the fixture.
    auto* bubble = new MouseoverBubble("Switches between what the keys type alone and with Shift",
                                       QRectF(key_->geometry()), screen_.get());
    bubble->show();
    EXPECT_FALSE(bubble->isShown());
    QElapsedTimer clock;
    clock.start();
    untilShown(*bubble, 2000);
    ASSERT_TRUE(bubble->isShown());
    EXPECT_GE(clock.elapsed(), MouseoverBubble::delayMilliseconds - 20);

    // Below the key, centred on it, with the margin kept from the key and the screen's edges.
    EXPECT_EQ(bubble->y(), key_->geometry().bottom() + 1 + 8);
    // QRect::center() rounds to whole pixels, so an even and an odd width can differ by one.
    EXPECT_NEAR(bubble->geometry().center().x(), key_->geometry().center().x(), 1);
    EXPECT_TRUE(screen_->rect().adjusted(8, 8, -8, -8).contains(bubble->geometry()));
    testing::renderInBothSchemes(*screen_, "mouseover-bubble");

    // Near the right edge the bubble is pushed back inside.
    bubble->setAnchor(QRectF(570, 100, 20, 20));
    EXPECT_EQ(bubble->anchor(), QRectF(570, 100, 20, 20));
    // QRect::right() is x + width - 1, hence the + 1. Centred on x 580, a bubble wider than 24
    // would pass the limit of 592.
    EXPECT_EQ(bubble->geometry().right() + 1, 600 - 8);
}

TEST_F(MouseoverBubbleTest, AnotherTextWithinTheDelayRestartsTheWaitAndTheOldTextNeverShows) {
    auto* bubble = new MouseoverBubble("first", QRectF(key_->geometry()), screen_.get());
    bubble->show();
    QTest::qWait(300);
    ASSERT_FALSE(bubble->isShown());
    bubble->setText("second");
    QElapsedTimer clock;
    clock.start();
    untilShown(*bubble, 2000);
    ASSERT_TRUE(bubble->isShown());
    // The clock started after setText. Had the first wait simply run on, the bubble would have
    // come about 300 ms too early for this bound.
    EXPECT_GE(clock.elapsed(), MouseoverBubble::delayMilliseconds - 20);
    EXPECT_EQ(bubble->text(), "second");

    // Hidden and shown again, it waits once more.
    bubble->hide();
    bubble->show();
    EXPECT_FALSE(bubble->isShown());
}

TEST_F(MouseoverBubbleTest, ClicksReachTheKeyBeneathTheBubble) {
    // The anchor ends at y 90, so with the margin of 8 the bubble starts at 98 and overlaps the
    // key, which starts at 100.
    auto* bubble = new MouseoverBubble("over the key", QRectF(270, 80, 60, 10), screen_.get());
    bubble->show();
    untilShown(*bubble, 2000);
    ASSERT_TRUE(bubble->geometry().intersects(key_->geometry()));
    const QPoint overBoth = bubble->geometry().intersected(key_->geometry()).center();
    // childAt passes over widgets that are transparent for mouse events, so it names the widget a
    // click would reach.
    EXPECT_EQ(screen_->childAt(overBoth), key_);
}

TEST(Mouseover, AnIconOnlyControlCarriesTheSentenceForAssistiveToolsToo) {
    testing::offscreenApplication();
    QPushButton icon;
    icon.setAccessibleName("ligatureRemove-0");
    mouseover(icon, "Remove this ligature");
    EXPECT_EQ(icon.toolTip(), "Remove this ligature");
    EXPECT_EQ(icon.accessibleDescription(), "Remove this ligature");
    EXPECT_EQ(icon.accessibleName(), "ligatureRemove-0");

    QPushButton worded("Undo");
    mouseoverBesideItsWords(worded, "Undo the last change");
    EXPECT_EQ(worded.toolTip(), "Undo the last change");
    EXPECT_TRUE(worded.accessibleDescription().isEmpty());
}

}  // namespace
}  // namespace velk
