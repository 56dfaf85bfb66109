#include "KeyboardViews/KeyboardFacesView.hpp"

#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Keyboard/MacModifier.hpp"
#include "KeyboardViews/KeyButtonView.hpp"
#include "support/OffscreenApplication.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>
#include <QGraphicsOpacityEffect>
#include <QTest>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velk {
namespace {

using Layout = UserSettings::KeyboardLayout;

KeyboardFaces shavianFaces(Layout layout) {
    return KeyboardFaces::shavianLayout(
        KeyboardDefinitionLoader::loadLayout(layout, nullptr, std::make_shared<testing::RecordingLogger>()),
        KeyboardFaces::iPad13InchDisplay, false);
}

std::vector<KeyButtonView*> keyViews(const QWidget& view) {
    const auto found = view.findChildren<KeyButtonView*>(QString(), Qt::FindDirectChildrenOnly);
    return {found.begin(), found.end()};
}

TEST(KeyboardFacesView, EveryKeyOfEachBuiltInLayoutIsDrawnWhereTheGridPutsIt) {
    testing::offscreenApplication();
    std::filesystem::create_directories("rendered");
    const std::pair<Layout, const char*> layouts[] = {{Layout::igc, "igc"},
                                                      {Layout::imperial, "imperial"},
                                                      {Layout::velkQWERTY, "velk-qwerty"},
                                                      {Layout::velkDUVO, "duvo"},
                                                      {Layout::velk2Layer, "2layer"}};
    for (const auto& [layout, name] : layouts) {
        KeyboardFacesView view(shavianFaces(layout), KeyFacesState::resting(ShiftState::base, false));
        view.resize(516, view.heightForWidth(516));  // half the natural width: everything scales by 0.5
        ASSERT_NEAR(view.scale(), 0.5, 1e-9);
        view.grab().save(QString("rendered/faces-%1.png").arg(name));

        std::multimap<std::string, QRect> drawn;
        for (const KeyButtonView* key : keyViews(view)) {
            drawn.emplace(key->button().key.identifier(), key->geometry());
        }
        const KeyboardGrid grid = view.faces().grid();
        const auto& cells = grid.cells();
        ASSERT_EQ(drawn.size(), cells.size()) << name;
        for (const auto& cell : cells) {
            const QRect expected =
                QRectF(cell.frame.x * 0.5, cell.frame.y * 0.5, cell.frame.width * 0.5, cell.frame.height * 0.5)
                    .toAlignedRect();
            const auto [first, last] = drawn.equal_range(cell.key.identifier());
            const bool found = std::any_of(first, last, [&](const auto& entry) { return entry.second == expected; });
            EXPECT_TRUE(found) << name << " " << cell.key.identifier();
        }
    }
}

class SelectingFacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::offscreenApplication();
        view_ = std::make_unique<KeyboardFacesView>(shavianFaces(Layout::igc),
                                                    KeyFacesState::resting(ShiftState::base, false));
        view_->resize(1032, view_->heightForWidth(1032));
        view_->show();  // pointer moves reach only a shown widget
    }
    // The centre of the first key of the grid matching the test.
    template <typename Test>
    std::optional<std::pair<KeyModel, QPoint>> firstKey(Test test) const {
        const KeyboardGrid grid = view_->faces().grid();
        for (const auto& cell : grid.cells()) {
            if (test(cell.key)) {
                return std::pair{cell.key, QPoint(static_cast<int>(cell.frame.midX()),
                                                  static_cast<int>(cell.frame.y + cell.frame.height / 2))};
            }
        }
        return std::nullopt;
    }
    std::unique_ptr<KeyboardFacesView> view_;
};

TEST_F(SelectingFacesTest, ASelectableKeyReportsItsTokenAndCarriesItsMarks) {
    const auto letter =
        firstKey([](const KeyModel& key) { return key.keyType() == KeyType::character && key.token(); });
    ASSERT_TRUE(letter);
    const std::string token = *letter->first.token();
    std::vector<std::string> selected;
    std::vector<std::pair<std::string, bool>> hovers;
    view_->setSelection(KeyboardFacesView::Selection::selecting(
        token, {token}, {token}, {}, {}, [&](const std::string& picked) { selected.push_back(picked); }, {}, {},
        [&](const std::string& key, bool inside) { hovers.emplace_back(key, inside); }));
    view_->grab().save("rendered/faces-selecting.png");

    QTest::mouseClick(view_.get(), Qt::LeftButton, {}, letter->second);
    EXPECT_EQ(selected, std::vector<std::string>{token});
    QTest::mouseMove(view_.get(), letter->second);
    QTest::mouseMove(view_.get(), QPoint(1, 1));
    ASSERT_GE(hovers.size(), 1U);
    EXPECT_EQ(hovers.front(), (std::pair<std::string, bool>{token, true}));

    auto* found = view_->findChild<KeyButtonView*>(QString::fromStdString("layoutKey-" + token));
    ASSERT_NE(found, nullptr);
    EXPECT_FALSE(found->accessibleDescription().isEmpty());
    ASSERT_TRUE(view_->anchors().contains(token));
    EXPECT_TRUE(found->geometry().contains(view_->anchors().at(token).center().toPoint()));
}

TEST_F(SelectingFacesTest, SwitchingMakesShiftAButtonEvenWithAToken) {
    int shifts = 0;
    view_->setSelection(
        KeyboardFacesView::Selection::switching([&] { ++shifts; }, [] {}, [](const std::string&, bool) {}));
    const auto shift = firstKey([](const KeyModel& key) { return key.isShiftKey(); });
    ASSERT_TRUE(shift);
    ASSERT_NE(view_->findChild<KeyButtonView*>("layoutShiftKey"), nullptr);
    QTest::mouseClick(view_.get(), Qt::LeftButton, {}, shift->second);
    EXPECT_EQ(shifts, 1);
}

TEST(KeyboardFacesView, TheViewersOptionKeyIsDimmedLikeTheOtherModifiers) {
    testing::offscreenApplication();
    const auto definitions =
        KeyboardDefinitionLoader::loadLatinLayout(nullptr, std::make_shared<testing::RecordingLogger>());
    KeyboardFacesView view(KeyboardFaces::physicalKeys(definitions.keyLayer("qwerty"), true),
                           KeyFacesState::resting(ShiftState::base, false));
    view.resize(800, view.heightForWidth(800));
    view.grab().save("rendered/faces-physical-latin.png");
    int dimmed = 0;
    for (const KeyButtonView* key : keyViews(view)) {
        const bool isModifier = MacModifier::of(key->button().key).has_value();
        const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(key->graphicsEffect());
        EXPECT_EQ(effect != nullptr, isModifier) << key->button().key.identifier();
        dimmed += effect != nullptr && effect->opacity() == 0.4 ? 1 : 0;
    }
    EXPECT_EQ(dimmed, 6);
}

}  // namespace
}  // namespace velk
