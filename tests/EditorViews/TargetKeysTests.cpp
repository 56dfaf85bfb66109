/*
 * Checks an invisible helper's part in the keyboard focus: it takes the focus once after it is
 * shown and turns key presses into TargetKey values for a callback. The fixture shows a window
 * with a text field that competes for the focus, and records what the callback receives. The focus
 * arrives through the event loop, so tests wait until the window names the widget as its focus
 * before they send keys.
 */
#include "EditorViews/TargetKeys.hpp"

#include "support/OffscreenApplication.hpp"
#include "support/ProcessEventsUntil.hpp"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace velk {
namespace {

class TargetKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::offscreenApplication();
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        other_ = new QLineEdit(window_.get());
        layout->addWidget(other_);
        window_->show();
        window_->activateWindow();
        // A failure here skips the test body, which could not rely on the focus in a window that
        // is not yet exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    TargetKeys* placeKeys() {
        // The window owns the widget, so tests never delete it.
        auto* keys = new TargetKeys([this](const TargetKey& key) { received_.push_back(key); }, window_.get());
        keys->show();
        return keys;
    }

    std::unique_ptr<QWidget> window_;
    QLineEdit* other_ = nullptr;
    std::vector<TargetKey> received_;
};

TEST_F(TargetKeysTest, TakesTheFocusOnceInItsWindowAndTurnsKeysIntoSteps) {
    // The field holds the focus first, so the wait below can only succeed if the widget takes it
    // away.
    other_->setFocus();
    TargetKeys* keys = placeKeys();
    ASSERT_TRUE(testing::processEventsUntil([&] { return window_->focusWidget() == keys; }));
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TargetKey expected;
    };
    // Shift with Tab can arrive as Backtab or as Tab with the Shift modifier, and both must step
    // back. The keypad modifier on an arrow makes no difference.
    const Case cases[] = {
        {Qt::Key_Tab, Qt::NoModifier, TargetKey::step(1)},
        {Qt::Key_Right, Qt::NoModifier, TargetKey::step(1)},
        {Qt::Key_Down, Qt::KeypadModifier, TargetKey::step(1)},
        {Qt::Key_Backtab, Qt::ShiftModifier, TargetKey::step(-1)},
        {Qt::Key_Tab, Qt::ShiftModifier, TargetKey::step(-1)},
        {Qt::Key_Left, Qt::NoModifier, TargetKey::step(-1)},
        {Qt::Key_Up, Qt::NoModifier, TargetKey::step(-1)},
        {Qt::Key_Escape, Qt::NoModifier, TargetKey::escape()},
    };
    for (const Case& test : cases) {
        received_.clear();
        QTest::keyClick(keys, test.key, test.modifiers);
        EXPECT_EQ(received_, std::vector<TargetKey>{test.expected}) << test.key;
        // Tab does not walk Qt's focus chain away from the editor's focus.
        EXPECT_EQ(window_->focusWidget(), keys) << test.key;
    }
}

TEST_F(TargetKeysTest, OtherKeysAndTypedCharactersReachNoCallback) {
    TargetKeys* keys = placeKeys();
    ASSERT_TRUE(testing::processEventsUntil([&] { return window_->focusWidget() == keys; }));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_PageDown, Qt::Key_A}) {
        QTest::keyClick(keys, key);
    }
    // Left and Tab step when pressed alone; with these modifiers they must not.
    QTest::keyClick(keys, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(keys, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(received_.empty());
}

TEST_F(TargetKeysTest, AnUpdateWhileFocusedAsksForNoFocusAndTheNewCallbackServes) {
    TargetKeys* keys = placeKeys();
    ASSERT_TRUE(testing::processEventsUntil([&] { return window_->focusWidget() == keys; }));
    std::vector<TargetKey> later;
    keys->setOnKey([&](const TargetKey& key) { later.push_back(key); });
    // Had the update asked for the focus again, the request would take it back from the field.
    other_->setFocus();
    // Two rounds, so that a request queued during the first still gets its turn before the check.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(window_->focusWidget(), other_);

    keys->setFocus();
    QTest::keyClick(keys, Qt::Key_Tab);
    // The first callback must hear nothing after it is replaced, and the second hears the key
    // exactly once.
    EXPECT_TRUE(received_.empty());
    EXPECT_EQ(later, std::vector<TargetKey>{TargetKey::step(1)});
}

TEST_F(TargetKeysTest, ARequestThatFindsNoWindowDoesNothing) {
    // Without a parent and never shown, the widget has no window around it whose focus it could
    // take.
    auto alone = std::make_unique<TargetKeys>([this](const TargetKey& key) { received_.push_back(key); });
    other_->setFocus();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(window_->focusWidget(), other_);
    EXPECT_EQ(alone->focusWidget(), nullptr);
}

}  // namespace
}  // namespace velk
