/*
 * Draws one row of differing caps, takes a picture of it, and judges fills and legends by the
 * colours of single pixels. The fixture builds the row anew for each of its tests, and the helpers
 * turn a place on a cap into a place in the picture. The ligature table is shared by the whole
 * process, so setting up installs one and tearing down removes it. A separate test checks the
 * measured ink of symbols without drawing any key.
 */
#include "KeyboardViews/KeyButtonView.hpp"

#include "Core/Typing/LigatureFormation.hpp"
#include "KeyboardViews/SymbolImage.hpp"
#include "KeyboardViews/SymbolInkMeasurement.hpp"
#include "support/OffscreenApplication.hpp"

#include <gtest/gtest.h>
#include <QHBoxLayout>
#include <QImage>

#include <filesystem>
#include <memory>
#include <vector>

namespace velk {
namespace {

const std::string ado = "\U00010469", roar = "\U0001046E", array = "\U0001047C", peep = "\U00010450",
                  bib = "\U00010482";

// Gives each key the same measurements, so caps differ only by their key model and by what the
// caller sets afterwards.
KeyButton drawn(KeyModel key) {
    return {.key = std::move(key),
            .keyHeight = 60,
            .config = KeyboardConfig{.cornerRadius = 6,
                                     .primaryVerticalOffset = -12,
                                     .secondaryVerticalOffset = 6,
                                     .shiftLayerVisible = true},
            .unitKeyWidth = 56,
            .languageIndicator = "EN",
            .keySpacing = 6,
            .rowSpacing = 8};
}

// A target layer also shows in the automation identifier: "123" with the target "numbers" is found
// as "key:123>numbers".
KeyModel special(std::string identifier, std::optional<std::string> symbol, std::optional<std::string> target = {}) {
    return KeyModel({.identifier = std::move(identifier),
                     .primaryLabel = "",
                     .width = 1.5,
                     .keyType = KeyType::special,
                     .sfSymbol = std::move(symbol),
                     .switchToLayer = std::move(target)});
}

// Every kind of cap in one row, grabbed as an image and kept in the build tree for a person to look at.
class KeyButtonRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::offscreenApplication();
        // Installed before any cap is drawn. The table joins ado and roar into array, so the roar
        // key below, with ado as its preceding character, gets the ligature look.
        LigatureFormation::configure(LigatureTable{{array, {{ado, roar}}}});
        KeyButton ligature = drawn(KeyModel({.identifier = roar, .primaryLabel = roar}));
        ligature.precedingCharacter = ado;
        KeyButton shift = drawn(special("shift", "shift"));
        shift.shiftState = ShiftState::shifted;
        KeyButton returnKey = drawn(special("return", "return"));
        returnKey.returnKeyFace = {.symbol = "return", .isProminent = true, .isEnabled = true};
        KeyButton space =
            drawn(KeyModel({.identifier = "space", .primaryLabel = "", .width = 3, .keyType = KeyType::space}));
        buttons_ = {
            drawn(KeyModel({.identifier = peep, .primaryLabel = peep, .secondaryLabel = bib, .shiftedOutput = bib})),
            ligature,
            shift,
            drawn(special("delete", "delete.left")),
            returnKey,
            drawn(special("123", std::nullopt, "numbers")),
            space};
        row_ = std::make_unique<QWidget>();
        row_->setPalette(QPalette(Qt::lightGray));
        auto* layout = new QHBoxLayout(row_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (const KeyButton& button : buttons_) {
            // The row is the parent and deletes the view; row_ must be reset or destroyed only
            // when the views are no longer used.
            auto* view = new KeyButtonView(button, ViewEnvironment{}, row_.get());
            view->setFixedSize(view->sizeHint());
            layout->addWidget(view);
        }
        // The row takes the size its layout asks for before it is grabbed, so that each cap is in
        // the picture at its full size.
        row_->adjustSize();
        image_ = row_->grab().toImage();
        std::filesystem::create_directories("rendered");
        image_.save("rendered/key-buttons.png");
    }
    void TearDown() override { LigatureFormation::configure(std::nullopt); }

    [[nodiscard]] KeyButtonView* view(const char* identifier) const {
        // Searches by object name, which for these views equals the automation identifier. The
        // result is null when no cap has that name.
        return row_->findChild<KeyButtonView*>(QString::fromUtf8(identifier));
    }
    // The colour at a point of a cap, in row coordinates.
    [[nodiscard]] QColor at(const KeyButtonView* key, QPointF inCap) const {
        // The point counts from the cap's corner, not the view's. With a cap at (3, 4), the point
        // (8, 8) is (11, 12) in the view and is then mapped into the row. The result indexes the
        // image directly, which relies on one pixel per point.
        const Rect cap = key->button().capFrame();
        const QPoint point = key->mapTo(row_.get(), QPointF(cap.x + inCap.x(), cap.y + inCap.y()).toPoint());
        return image_.pixelColor(point);
    }
    // How many dark pixels a cap has in its lower half, where special legends stand.
    [[nodiscard]] int inkInLowerHalf(const KeyButtonView* key) const {
        const Rect cap = key->button().capFrame();
        int ink = 0;
        // Two points are left out at the sides and the bottom to keep the cap's edge from counting
        // as ink. A cap at y 4 with a height of 60 - 8 = 52 would be read from row 30 up to and
        // including row 53.
        for (int y = static_cast<int>(cap.y + cap.height / 2); y < static_cast<int>(cap.maxY()) - 2; ++y) {
            for (int x = static_cast<int>(cap.x) + 2; x < static_cast<int>(cap.maxX()) - 2; ++x) {
                // Lightness runs from 0 to 255; below 100 counts as ink.
                ink += image_.pixelColor(key->mapTo(row_.get(), QPoint(x, y))).lightness() < 100 ? 1 : 0;
            }
        }
        return ink;
    }

    std::vector<KeyButton> buttons_;
    std::unique_ptr<QWidget> row_;
    QImage image_;
};

TEST_F(KeyButtonRowTest, EveryCapIsFoundByItsAccessibilityIdentifier) {
    for (const KeyButton& button : buttons_) {
        const auto* found = view(button.automationIdentifier().c_str());
        ASSERT_NE(found, nullptr) << button.automationIdentifier();
        EXPECT_EQ(found->accessibleName().toStdString(), button.automationIdentifier());
    }
}

TEST_F(KeyButtonRowTest, FillsShowTheLigatureTintAndTheProminentReturnKey) {
    // Compares red, green and blue, each to within 0.06, or about 15 of 255 steps. The alpha of
    // the expected colour plays no part.
    const auto near = [](QColor actual, KeyColor expected) {
        return std::abs(actual.redF() - expected.red) < 0.06 && std::abs(actual.greenF() - expected.green) < 0.06 &&
               std::abs(actual.blueF() - expected.blue) < 0.06;
    };
    // Near the cap's top-left corner, clear of the legends; the cap is drawn at 0.9 opacity over grey.
    const QColor tinted = at(view(("key:" + roar).c_str()), {8, 8});
    // An untinted grey has equal channels, so more blue than red is enough to show the tint
    // without fixing its exact shade.
    EXPECT_GT(tinted.blueF(), tinted.redF());
    const QColor blue = at(view("key:return"), {10, 8});
    EXPECT_TRUE(near(blue, {0.08, 0.51, 0.98, 1})) << blue.name().toStdString();
}

TEST_F(KeyButtonRowTest, SymbolsAndToggleLabelsStandAtTheBottomOfTheirCaps) {
    for (const char* identifier : {"key:shift", "key:delete", "key:123>numbers"}) {
        EXPECT_GT(inkInLowerHalf(view(identifier)), 20) << identifier;
    }
}

TEST(SymbolInkMeasurement, MeasuresWhereTheInkBeginsAndGivesZerosForNoSymbol) {
    testing::offscreenApplication();
    const SymbolInkMetrics shift = SymbolInkMeasurement::inkMetrics("shift");
    EXPECT_DOUBLE_EQ(shift.pointSize, 100);
    EXPECT_DOUBLE_EQ(shift.width, 100);
    EXPECT_DOUBLE_EQ(shift.boxHeight, 100);
    // The arrow's tip, with half its stroke, starts 7 hundredths below the top of its box.
    EXPECT_NEAR(shift.inkHeightAboveBaseline, 93, 1.5);
    // Asking again for the same symbol must give equal metrics.
    EXPECT_EQ(SymbolInkMeasurement::inkMetrics("shift"), shift);

    // An unknown symbol is no error: the point size is still 100, and the fields not named here
    // must have their default values.
    EXPECT_EQ(SymbolInkMeasurement::inkMetrics("no.such.symbol"), (SymbolInkMetrics{.pointSize = 100}));
}

}  // namespace
}  // namespace velk
