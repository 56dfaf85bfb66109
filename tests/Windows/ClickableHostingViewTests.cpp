/*
 * Shows a panel whose hosted view gains a nested row and field after it is on screen, and checks
 * that none of them accepts focus while a button still gets its clicks.
 */
#include "Windows/ClickableHostingView.hpp"
#include "Windows/NonActivatingPanel.hpp"
#include "support/OffscreenApplication.hpp"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace velk {
namespace {

TEST(ClickableHostingView, NothingInItTakesTheKeyboardNotEvenWhatItsViewAddsLater) {
    (void)testing::offscreenApplication();
    NonActivatingPanel panel(NonActivatingPanel::Style::bare);
    auto root = std::make_unique<QWidget>();
    // Taken before the move, which leaves root null; the widget itself stays where it is.
    QWidget& rootView = *root;
    auto* hosting = new ClickableHostingView(std::move(root), &panel);
    (new QHBoxLayout(&panel))->addWidget(hosting);
    auto* early = new QPushButton("Early", &rootView);
    panel.show();

    // A row and a field the view adds once it is on screen, one inside the other.
    auto* row = new QWidget(&rootView);
    auto* later = new QLineEdit(row);
    int clicks = 0;
    QObject::connect(early, &QPushButton::clicked, [&] { ++clicks; });
    row->show();
    // Lets queued events arrive before the policies are read; Qt gives push buttons and line edits
    // a focus policy that accepts the keyboard by default.
    QCoreApplication::processEvents();

    for (QWidget* widget :
         {static_cast<QWidget*>(hosting), &rootView, static_cast<QWidget*>(early), row, static_cast<QWidget*>(later)}) {
        EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << widget->metaObject()->className();
    }
    QTest::mouseClick(early, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

}  // namespace
}  // namespace velk
