/*
 * Checks where the popup beside the caret lands, when it refuses to open, and what a click in it
 * reports. A test opens the popup through showTakeBack or showSpellingChoices, finds the widget in
 * the popup's panel by its type, and compares the panel's geometry with WordPopup::placement or a
 * fixed rectangle. The fixture counts how often the window starts a watch, so a refused popup can
 * be seen to leave none behind.
 */
#include "Windows/CaretPopupWindow.hpp"

#include "Platform/Desktop/ScreenPresenter.hpp"
#include "Windows/SpellingChoices.hpp"
#include "Windows/TakeBackButton.hpp"
#include "support/OffscreenApplication.hpp"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::offscreenScreens;

class CaretPopupWindowTest : public ::testing::Test {
protected:
    // Comes before the window because members are built in order and Qt widgets need a
    // QApplication to exist first.
    QApplication& application = testing::offscreenApplication();
    const ScreenPresenter presenter{};
    int watches = 0;
    // The handler is dropped, so nothing in these tests can call it; the returned function, which
    // ends the watch, does nothing.
    CaretPopupWindow window{presenter, [this](std::function<void()> /*handler*/) {
                                ++watches;
                                return [] {};
                            }};
};

TEST(CaretPopupWindow, CoversTheRectangleWithWholePointsAndKeepsAnEmptyOneEmpty) {
    struct Case {
        const char* name;
        Rect rect;
        QRect expected;
    };
    // The fractional case spans 200.5 to 220.5 and 300.25 to 318.25. Its edges go outward to 200,
    // 221, 300 and 319, hence 21 by 19. A zero width stays zero even at x 200.5, where rounding
    // outward alone would give 1.
    const Case cases[] = {
        {"whole points", {200, 300, 20, 18}, {200, 300, 20, 18}},
        {"fractions widen it", {200.5, 300.25, 20, 18}, {200, 300, 21, 19}},
        {"no width", {200.5, 300, 0, 18}, {200, 300, 0, 18}},
        {"no height", {200, 300, 20, 0}, {200, 300, 20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CaretPopupWindow::covering(c.rect), c.expected);
    }
}

TEST_F(CaretPopupWindowTest, TheTakeBackButtonStartsAtTheAnchorAndTakesBackWhenClicked) {
    int takenBack = 0;
    ASSERT_TRUE(window.showTakeBack("𐑞𐑩", {200, 300, 20, 18}, [&] { ++takenBack; }));
    auto* button = window.wordPopup().panel().findChild<TakeBackButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->accessibleName().toStdString(), "𐑞𐑩");
    EXPECT_EQ(window.wordPopup().panel().geometry(),
              WordPopup::placement({200, 300, 20, 18}, button->sizeHint(), offscreenScreens[0],
                                   WordPopup::Alignment::leading));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(takenBack, 1);

    window.close();
    EXPECT_FALSE(window.wordPopup().isShown());
    EXPECT_EQ(watches, 1);
}

TEST_F(CaretPopupWindowTest, SpellingChoicesEndNearTheAnchorAndAClickChoosesOne) {
    std::vector<std::string> chosen;
    const std::vector<AutocompleteSuggestion> spellings = {{"𐑞𐑩", std::nullopt, false, std::nullopt, true, false},
                                                           {"𐑞𐑨𐑑", std::nullopt, false, std::nullopt, false, false}};
    ASSERT_TRUE(window.showSpellingChoices(
        spellings, {600, 300, 20, 18}, [&](const AutocompleteSuggestion& picked) { chosen.push_back(picked.text()); }));
    auto* choices = window.wordPopup().panel().findChild<SpellingChoices*>();
    ASSERT_NE(choices, nullptr);
    EXPECT_EQ(window.wordPopup().panel().geometry(),
              WordPopup::placement({600, 300, 20, 18}, choices->sizeHint(), offscreenScreens[0],
                                   WordPopup::Alignment::trailing));
    // The buttons follow the order of the spellings, so index 1 must report the second one.
    QTest::mouseClick(choices->buttons()[1], Qt::LeftButton);
    EXPECT_EQ(chosen, std::vector<std::string>{"𐑞𐑨𐑑"});
}

TEST_F(CaretPopupWindowTest, RefusesAnAnchorWithoutHeightOrOffEveryScreen) {
    EXPECT_FALSE(window.showTakeBack("𐑞𐑩", {200.5, 300, 20, 0}, [] {}));
    EXPECT_FALSE(window.showSpellingChoices({}, {-500, -500, 20, 18}, [](const AutocompleteSuggestion&) {}));
    EXPECT_FALSE(window.wordPopup().isShown());
    EXPECT_EQ(watches, 0);
}

TEST_F(CaretPopupWindowTest, ACaretOfNoWidthIsAnAnchor) {
    ASSERT_TRUE(window.showTakeBack("𐑞𐑩", {200.5, 300, 0, 18}, [] {}));
    const QSize size = window.wordPopup().panel().findChild<TakeBackButton*>()->sizeHint();
    // The anchor's bottom is 300 + 18 = 318 and the popup starts 3 below it, at 321; x 200.5 goes
    // down to 200.
    EXPECT_EQ(window.wordPopup().panel().geometry(), QRect(QPoint(200, 321), size));
}

}  // namespace
}  // namespace velk
