/*
 * Shows a row of three spelling buttons off screen, checks their names, tooltips and layout, saves
 * a picture of the row and then clicks two buttons to see which text the callback receives. The
 * text and the title differ in the first suggestion only, so that one tells whether the two were
 * mixed up.
 */
#include "Windows/SpellingChoices.hpp"

#include "KeyboardViews/SuggestionButton.hpp"
#include "support/OffscreenApplication.hpp"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

namespace velk {
namespace {

AutocompleteSuggestion spelling(const std::string& text, const std::string& title) {
    return {text, title, false, std::nullopt, false, false};
}

TEST(SpellingChoices, OneButtonPerSpellingInOrderAndAClickUsesIt) {
    testing::offscreenApplication();
    std::vector<std::string> chosen;
    SpellingChoices choices({spelling("𐑞𐑩", "·𐑞𐑩"), spelling("𐑞𐑱", "𐑞𐑱"), spelling("𐑛𐑩", "𐑛𐑩")},
                            [&](const AutocompleteSuggestion& picked) { chosen.push_back(picked.text()); });
    // As on the popup's window, whose corners stay clear.
    choices.setAttribute(Qt::WA_TranslucentBackground);
    // The widget has no parent to size it, so it takes its own hint; the last button must then end
    // exactly at that width.
    choices.resize(choices.sizeHint());
    choices.show();
    QApplication::processEvents();

    const std::vector<QAbstractButton*> buttons = choices.buttons();
    ASSERT_EQ(buttons.size(), 3U);
    std::vector<std::string> titles;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        titles.push_back(buttons[i]->accessibleName().toStdString());
        EXPECT_EQ(buttons[i]->toolTip(), SuggestionButton::clickMouseover);
        if (i > 0) {
            // QRect::right() is left + width - 1, so a button that touches its neighbour starts at
            // right() + 1.
            EXPECT_EQ(buttons[i]->geometry().left(), buttons[i - 1]->geometry().right() + 1) << "no spacing";
        }
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"·𐑞𐑩", "𐑞𐑱", "𐑛𐑩"})) << "titles, in order";
    EXPECT_EQ(choices.sizeHint().width(), buttons.back()->geometry().right() + 1);

    const QImage image = choices.grab().toImage();
    std::filesystem::create_directories("rendered");
    image.save("rendered/spelling-choices.png");
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "rounded corner";

    // Clicked out of the row's order, so the result shows which button was clicked and not just
    // its position.
    QTest::mouseClick(buttons[2], Qt::LeftButton);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(chosen, (std::vector<std::string>{"𐑛𐑩", "𐑞𐑩"})) << "the text, not the title";
}

}  // namespace
}  // namespace velk
