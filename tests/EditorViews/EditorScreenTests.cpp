#include "EditorViews/EditorScreen.hpp"

#include "support/OffscreenApplication.hpp"

#include <gtest/gtest.h>
#include <QCoreApplication>

#include <memory>

namespace velk {
namespace {

// A part as high as it is told to be, whatever its width.
class FixedPart : public QWidget {
public:
    explicit FixedPart(int height) : height_(height) {}
    void setHeight(int height) {
        height_ = height;
        updateGeometry();
    }
    [[nodiscard]] QSize sizeHint() const override { return {100, height_}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int /*width*/) const override { return height_; }

private:
    int height_;
};

class EditorScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::offscreenApplication();
        header = new FixedPart(0);
        controls = new FixedPart(40);
        keyboard = new FixedPart(300);
        ligatures = new FixedPart(50);
        status = new FixedPart(20);
        screen = std::make_unique<EditorScreen>(header, controls, keyboard, ligatures, status, 176);
        screen->resize(780, screen->heightForWidth(780));
        screen->show();
    }

    // Owned by the screen.
    FixedPart* header = nullptr;
    FixedPart* controls = nullptr;
    FixedPart* keyboard = nullptr;
    FixedPart* ligatures = nullptr;
    FixedPart* status = nullptr;
    std::unique_ptr<EditorScreen> screen;
};

TEST_F(EditorScreenTest, PlacesItsPartsWhereTheColumnsGeometrySaysAndFollowsTheirChanges) {
    EXPECT_EQ(screen->size(), QSize(780, 582));
    EXPECT_EQ(header->geometry(), QRect(0, 0, 780, 0));
    EXPECT_EQ(controls->geometry(), QRect(0, 0, 780, 40));
    EXPECT_EQ(keyboard->geometry(), QRect(0, 52, 780, 300));
    // The list fills the height the column gives it; the status line is always 30 high.
    EXPECT_EQ(ligatures->geometry(), QRect(0, 364, 780, 176));
    EXPECT_EQ(status->geometry(), QRect(0, 552, 780, 30));

    // Hiding the controls moves the keyboard to the top, with no spacing above it.
    controls->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(keyboard->geometry(), QRect(0, 0, 780, 300));
    EXPECT_EQ(screen->heightForWidth(780), 530);

    keyboard->setHeight(250);
    QCoreApplication::processEvents();
    EXPECT_EQ(ligatures->geometry(), QRect(0, 262, 780, 176));
    EXPECT_EQ(status->geometry(), QRect(0, 450, 780, 30));
}

}  // namespace
}  // namespace velk
