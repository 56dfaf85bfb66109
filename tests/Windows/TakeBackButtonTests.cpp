/*
 * Builds two buttons with typed texts of different lengths, compares their size hints, samples
 * pixels of the longer one for the clear corner, the ground and the arrow, and then clicks it.
 * Both buttons raise the same counter, but only the longer one is clicked.
 */
#include "Windows/TakeBackButton.hpp"

#include "support/OffscreenApplication.hpp"

#include <gtest/gtest.h>
#include <QTest>

#include <filesystem>

namespace velk {
namespace {

TEST(TakeBackButton, ShowsTheTypedTextWithTheArrowAndPutsItBackOnAClick) {
    testing::offscreenApplication();
    int takenBack = 0;
    TakeBackButton shorter("𐑞", [&] { ++takenBack; });
    TakeBackButton button("𐑞𐑩𐑯𐑑", [&] { ++takenBack; });
    EXPECT_EQ(button.toolTip(), "Put back what you typed");
    EXPECT_EQ(button.accessibleName(), "𐑞𐑩𐑯𐑑");
    EXPECT_GT(button.sizeHint().width(), shorter.sizeHint().width()) << "sized by the typed text";
    EXPECT_GT(shorter.sizeHint().width(), 8 + 5 + 8) << "the padding, the spacing and the arrow";

    // As on the popup's window, whose corners stay clear.
    button.setAttribute(Qt::WA_TranslucentBackground);
    button.resize(button.sizeHint());
    const QImage image = button.grab().toImage();
    std::filesystem::create_directories("rendered");
    image.save("rendered/take-back-button.png");
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "rounded corner";
    const QPoint middle(image.width() / 2, image.height() / 2);
    EXPECT_EQ(image.pixelColor(middle.x(), 1).rgb(), button.palette().color(QPalette::Window).rgb())
        << "the window's ground";
    // The arrow's ink lies in the right part of the button, after the text.
    bool arrowInk = false;
    // Scans the ten columns that end 8 pixels before the right edge: in an image 60 wide, x runs
    // from 42 to 51. One pixel that differs from the ground is enough. Three rows at the top and
    // bottom are left out.
    for (int x = image.width() - 8 - 10; x < image.width() - 8; ++x) {
        for (int y = 3; y < image.height() - 3; ++y) {
            arrowInk = arrowInk || image.pixelColor(x, y) != button.palette().color(QPalette::Window);
        }
    }
    EXPECT_TRUE(arrowInk);

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(takenBack, 1);
}

}  // namespace
}  // namespace velk
