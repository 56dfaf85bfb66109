/*
 * Feeds suggestions to a strip on an offscreen application, sends it mouse and hover events, and
 * checks its slots, callbacks and button colours. The fixture builds a fresh strip for each test,
 * and its two callbacks append the suggestion's text to selected_ or held_, so a test reads the
 * outcome of a gesture from those vectors. Events are processed after suggestions are shown and
 * before buttons are measured or clicked. The toolbar test needs no fixture: it builds two
 * toolbars and looks for the strip.
 */
#include "KeyboardViews/SuggestionStrip.hpp"

#include "KeyboardViews/AutocompleteToolbar.hpp"
#include "support/OffscreenApplication.hpp"

#include <gtest/gtest.h>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velk {
namespace {

// Leaves the second field empty and both trailing flags false, so a test varies just the word, the
// automatic flag and the subtitle.
AutocompleteSuggestion suggestion(std::string word, bool isAutocomplete = false,
                                  std::optional<std::string> subtitle = std::nullopt) {
    return {word, std::nullopt, isAutocomplete, std::move(subtitle), false, false};
}

class SuggestionStripTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt requires an application object before the first widget is constructed, so this has to
        // come first.
        testing::offscreenApplication();
        strip_ = std::make_unique<SuggestionStrip>(
            ViewEnvironment{}, [this](const AutocompleteSuggestion& picked) { selected_.push_back(picked.text()); },
            [this](const AutocompleteSuggestion& held) { held_.push_back(held.text()); });
        strip_->resize(600, 44);
        // The strip's own show() takes suggestions; the qualified name picks the widget's, which
        // makes it visible.
        strip_->QWidget::show();
    }
    [[nodiscard]] int childrenNamed(const char* name) const {
        return static_cast<int>(strip_->findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly).size());
    }
    std::unique_ptr<SuggestionStrip> strip_;
    std::vector<std::string> selected_;
    std::vector<std::string> held_;
};

TEST_F(SuggestionStripTest, AlwaysThreeSlotsSharingTheWidthBetweenTwoDividers) {
    struct Case {
        std::size_t suggestions;
        int buttons;
    };
    // One strip serves all three cases, so widgets left over from the case before would upset the
    // counts. Two suggestions leave 3 - 2 = 1 empty slot; four fill three buttons and the fourth
    // word gets none.
    for (const Case test : {Case{0, 0}, Case{2, 2}, Case{4, 3}}) {
        std::vector<AutocompleteSuggestion> offered;
        for (std::size_t index = 0; index < test.suggestions; ++index)
            offered.push_back(suggestion("w" + std::to_string(index)));
        strip_->show(offered);
        QApplication::processEvents();
        EXPECT_EQ(static_cast<int>(strip_->buttons().size()), test.buttons) << test.suggestions;
        EXPECT_EQ(childrenNamed("emptySuggestionSlot"), 3 - test.buttons) << test.suggestions;
        EXPECT_EQ(childrenNamed("suggestionDivider"), 2);
    }
    strip_->show({suggestion("𐑞", true, "the"), suggestion("𐑯"), suggestion("𐑑")});
    QApplication::processEvents();
    const auto buttons = strip_->buttons();
    EXPECT_NEAR(buttons[0]->width(), buttons[2]->width(), 1);
    // Saving an image does not create its folder.
    std::filesystem::create_directories("rendered");
    strip_->grab().save("rendered/suggestion-strip.png");
}

TEST_F(SuggestionStripTest, AClickInsertsAndALongPressReportsWithoutInserting) {
    strip_->show({suggestion("𐑞"), suggestion("𐑯")});
    QApplication::processEvents();
    SuggestionButton* second = strip_->buttons()[1];
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(selected_, std::vector<std::string>{"𐑯"});

    QTest::mousePress(second, Qt::LeftButton);
    // Waiting past the threshold lets the long press fire while the button is still down; a
    // release before it would count as a click.
    QTest::qWait(SuggestionButton::longPressMilliseconds + 150);
    QTest::mouseRelease(second, Qt::LeftButton);
    EXPECT_EQ(held_, std::vector<std::string>{"𐑯"});
    EXPECT_EQ(selected_.size(), 1U);  // the release after the long press did not also insert

    QTest::mouseClick(second, Qt::LeftButton);  // the next tap inserts again
    EXPECT_EQ(selected_.size(), 2U);
}

TEST_F(SuggestionStripTest, BackgroundsTellAutomaticCorrectionsHoverAndPresses) {
    strip_->show({suggestion("𐑞", true), suggestion("𐑯")});
    QApplication::processEvents();
    SuggestionButton* automatic = strip_->buttons()[0];
    SuggestionButton* plain = strip_->buttons()[1];
    // The pointer of the offscreen screen rests over the first slot: take it away.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(automatic, &leave);
    EXPECT_EQ(automatic->buttonBackgroundColor(), SuggestionButton::autocompleteBackground(false));
    EXPECT_NEAR(plain->buttonBackgroundColor().alphaF(), 0.001, 0.004);  // clear, yet still hit
    EXPECT_EQ(plain->toolTip().toStdString(), SuggestionButton::mouseover);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(plain, &enter);
    EXPECT_NEAR(plain->buttonBackgroundColor().alphaF(), 0.1, 0.01);
    // The pointer is still over the button, so this also shows that the pressed background wins
    // over the hover one.
    plain->setDown(true);
    EXPECT_NEAR(plain->buttonBackgroundColor().alphaF(), 0.5, 0.01);
}

TEST(AutocompleteToolbar, WithoutFullAccessShowsTheHintInsteadOfTheStrip) {
    testing::offscreenApplication();
    const AutocompleteToolbar denied({suggestion("𐑞")}, false, ViewEnvironment{}, {}, {});
    EXPECT_EQ(denied.strip(), nullptr);
    EXPECT_NE(denied.findChild<QWidget*>("fullAccessHint"), nullptr);
    const AutocompleteToolbar allowed({suggestion("𐑞")}, true, ViewEnvironment{}, {}, {});
    // Stops here on null, since the next line dereferences the strip.
    ASSERT_NE(allowed.strip(), nullptr);
    EXPECT_EQ(allowed.strip()->buttons().size(), 1U);
}

}  // namespace
}  // namespace velk
