/*
 * Checks that the view of a whole keyboard puts each key where the grid says, reports clicks and
 * hovers on keys, dims modifiers, and repaints no more caps than a change needs. Places are worked
 * out from the grid and the view's scale, then compared with the child key views. Mouse events go
 * to the faces view itself, which has to find the key from the position. For repainting, an event
 * filter gathers the caps painted between two readings, so the tests show new faces, read, and
 * show the next.
 */
#include "KeyboardViews/KeyboardFacesView.hpp"

#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/Typing/LigatureFormation.hpp"
#include "Keyboard/MacModifier.hpp"
#include "KeyboardViews/KeyButtonView.hpp"
#include "support/OffscreenApplication.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>
#include <QGraphicsOpacityEffect>
#include <QTest>

#include <QEvent>
#include <QObject>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velk {
namespace {

using Layout = UserSettings::KeyboardLayout;

// The layouts share one display size, whose natural width is 1032 points; the widths used below
// give scales of 0.5 and 1.
KeyboardFaces shavianFaces(Layout layout) {
    return KeyboardFaces::shavianLayout(
        KeyboardDefinitionLoader::loadLayout(layout, nullptr, std::make_shared<testing::RecordingLogger>()),
        KeyboardFaces::iPad13InchDisplay, false);
}

// Takes direct children only, and returns them in a plain vector that callers can loop over
// without copying a Qt container.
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

        // A multimap, because several keys of a layout may share an identifier; a plain map would
        // drop the repeats and spoil the count below.
        std::multimap<std::string, QRect> drawn;
        for (const KeyButtonView* key : keyViews(view)) {
            drawn.emplace(key->button().key.identifier(), key->geometry());
        }
        const KeyboardGrid grid = view.faces().grid();
        const auto& cells = grid.cells();
        ASSERT_EQ(drawn.size(), cells.size()) << name;
        for (const auto& cell : cells) {
            // The scaled frame is rounded outwards to whole pixels. A cell at x 21 with width 41
            // spans 10.5 to 31 at half scale, which becomes left 10 and width 21.
            const QRect expected =
                QRectF(cell.frame.x * 0.5, cell.frame.y * 0.5, cell.frame.width * 0.5, cell.frame.height * 0.5)
                    .toAlignedRect();
            // Any view with this identifier may be the one in this cell, so one match among them
            // is enough. The equal counts checked above rule out surplus views.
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
        // The natural width gives a scale of 1, so that a cell's centre in the grid can be used
        // directly as a mouse position in the view.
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
        // Empty when no key matches; the tests assert on it before reading the key or its
        // position.
        return std::nullopt;
    }
    std::unique_ptr<KeyboardFacesView> view_;
};

TEST_F(SelectingFacesTest, ASelectableKeyReportsItsTokenAndCarriesItsMarks) {
    // Asks for a token as well as a character, because the token is what the view reports and is
    // unwrapped right below.
    const auto letter =
        firstKey([](const KeyModel& key) { return key.keyType() == KeyType::character && key.token(); });
    ASSERT_TRUE(letter);
    const std::string token = *letter->first.token();
    std::vector<std::string> selected;
    std::vector<std::pair<std::string, bool>> hovers;
    // The same token is passed in three of the arguments, so that this one key carries several
    // marks at once. Only picks and hovers are recorded; the other callbacks are left empty.
    view_->setSelection(KeyboardFacesView::Selection::selecting(
        token, {token}, {token}, {}, {}, [&](const std::string& picked) { selected.push_back(picked); }, {}, {},
        [&](const std::string& key, bool inside) { hovers.emplace_back(key, inside); }));
    view_->grab().save("rendered/faces-selecting.png");

    // The click goes to the faces view and not to the child under it, so this also tests how a
    // position is matched to a key.
    QTest::mouseClick(view_.get(), Qt::LeftButton, {}, letter->second);
    EXPECT_EQ(selected, std::vector<std::string>{token});
    QTest::mouseMove(view_.get(), letter->second);
    // Moves off the key towards the corner. Only the first report is checked, the entry into the
    // key, and the number of later ones is left open.
    QTest::mouseMove(view_.get(), QPoint(1, 1));
    ASSERT_GE(hovers.size(), 1U);
    EXPECT_EQ(hovers.front(), (std::pair<std::string, bool>{token, true}));

    // In this mode key views are named by token with the prefix "layoutKey-", unlike the names
    // they have when merely drawn.
    auto* found = view_->findChild<KeyButtonView*>(QString::fromStdString("layoutKey-" + token));
    ASSERT_NE(found, nullptr);
    EXPECT_FALSE(found->accessibleDescription().isEmpty());
    // Anchors are looked up by token. The check that it is present comes first because at() throws
    // for a missing one.
    ASSERT_TRUE(view_->anchors().contains(token));
    EXPECT_TRUE(found->geometry().contains(view_->anchors().at(token).center().toPoint()));
}

TEST_F(SelectingFacesTest, SwitchingMakesShiftAButtonEvenWithAToken) {
    int shifts = 0;
    // Only the first callback counts, so a click reported as anything other than Shift leaves the
    // count at 0.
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
        // Null when a key has no effect or one of another kind. The check below works in both
        // directions: each modifier must have the effect and no other key may.
        const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(key->graphicsEffect());
        EXPECT_EQ(effect != nullptr, isModifier) << key->button().key.identifier();
        // The exact comparison works because the opacity is a stored double, not the result of a
        // calculation.
        dimmed += effect != nullptr && effect->opacity() == 0.4 ? 1 : 0;
    }
    EXPECT_EQ(dimmed, 6);
}

// The caps that received a paint event, by the key's identifier.
class PaintedCaps final : public QObject {
public:
    // Watches the key views that exist at this moment; one created later would go unnoticed. The
    // filter changes nothing in the views, and Qt drops it when this object is destroyed.
    explicit PaintedCaps(const QWidget& view) {
        for (KeyButtonView* key : keyViews(view)) key->installEventFilter(this);
    }
    // Repaints are only queued when faces change, so the pending events are run first. Exchanging
    // the set empties it, and the next call reports just what was painted since this one.
    [[nodiscard]] std::set<std::string> take() {
        QCoreApplication::processEvents();
        return std::exchange(painted_, {});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The cast is valid because the filter is installed on key views alone. A cap painted
            // twice is still listed once.
            painted_.insert(static_cast<const KeyButtonView*>(watched)->button().key.identifier());
        }
        // The base class returns false, which lets the event go on to the cap so that it really
        // paints.
        return QObject::eventFilter(watched, event);
    }

private:
    std::set<std::string> painted_;
};

TEST(KeyboardFacesView, NewFacesRepaintOnlyTheCapsTheyChange) {
    testing::offscreenApplication();
    KeyboardFacesView view(shavianFaces(Layout::igc), KeyFacesState::resting(ShiftState::base, false));
    // Unanimated, so that each change paints at once and only once.
    ViewEnvironment environment = ViewEnvironment::of(view);
    environment.reduceMotion = true;
    view.setEnvironment(environment);
    view.resize(516, view.heightForWidth(516));
    view.show();
    // A window that is not yet exposed gets no paint events, and the sets gathered below would be
    // empty for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    PaintedCaps caps(view);
    (void)caps.take();
    // The number of caps, kept as the measure for the Shift check at the end.
    const std::size_t all = keyViews(view).size();
    // The caps whose key types these letters, by their identifiers.
    const auto typing = [&](const std::set<std::string>& letters) {
        std::set<std::string> identifiers;
        for (const KeyButtonView* key : keyViews(view)) {
            if (letters.contains(key->button().key.output())) identifiers.insert(key->button().key.identifier());
        }
        return identifiers;
    };
    // These two sets must hold exactly one identifier each, since the code below takes their first
    // element as the key.
    const std::set<std::string> peep = typing({"𐑐"});
    const std::set<std::string> roar = typing({"𐑮"});
    ASSERT_EQ(peep.size(), 1U);
    ASSERT_EQ(roar.size(), 1U);

    // The pressed cap repaints, and what its edges touch of its neighbours' (their frames are rounded outwards).
    std::set<std::string> touching;
    const KeyButtonView* pressed = nullptr;
    for (const KeyButtonView* key : keyViews(view)) {
        if (peep.contains(key->button().key.identifier())) pressed = key;
    }
    ASSERT_NE(pressed, nullptr);
    for (const KeyButtonView* key : keyViews(view)) {
        // A rectangle intersects itself, so the pressed cap is in this set along with its
        // neighbours.
        if (key->geometry().intersects(pressed->geometry())) touching.insert(key->button().key.identifier());
    }
    // Holds when the pressed cap was painted and nothing outside the touching ones was. Neighbours
    // may be painted but need not be. The subset test needs sorted ranges, which a std::set
    // provides.
    const auto onlyAround = [&](const std::set<std::string>& painted) {
        return painted.contains(*peep.begin()) &&
               std::ranges::includes(touching.begin(), touching.end(), painted.begin(), painted.end());
    };
    // Starts from the same resting state the view already shows, so that the pressed key is the
    // only difference and the only cause of a repaint.
    KeyFacesState faces = KeyFacesState::resting(ShiftState::base, false);
    faces.pressedKeyIdentifier = *peep.begin();
    view.showing(faces);
    std::set<std::string> painted = caps.take();
    EXPECT_TRUE(onlyAround(painted)) << "a pressed key repaints its own cap, not " << painted.size() << " caps";
    faces.pressedKeyIdentifier = std::nullopt;
    view.showing(faces);
    painted = caps.take();
    EXPECT_TRUE(onlyAround(painted)) << "and again when it goes out, not " << painted.size() << " caps";
    view.showing(faces);
    EXPECT_TRUE(caps.take().empty()) << "the same faces repaint nothing";

    // 𐑭 typed before the caret: 𐑮 would join it into 𐑸, and its cap shows so; caps it changes nothing on stay.
    const LigatureTable installed = LigatureFormation::installedLigatures();
    LigatureFormation::configure(LigatureTable{{"𐑸", {{"𐑭", "𐑮"}}}});
    // The table is in place before the new faces are shown, as the cap's legend is worked out from
    // the two together.
    faces.precedingCharacter = "𐑭";
    view.showing(faces);
    const std::set<std::string> joined = caps.take();
    EXPECT_TRUE(joined.contains(*roar.begin()));
    EXPECT_FALSE(joined.contains(*peep.begin()));
    for (const KeyButtonView* key : keyViews(view)) {
        if (roar.contains(key->button().key.identifier())) {
            // The key is still found by its old identifier; only the legend on its cap has turned
            // into the joined letter.
            EXPECT_EQ(key->button().characterLegend(), "𐑸");
        }
    }
    // Every cap a Shift changes repaints.
    faces.shiftState = ShiftState::shifted;
    view.showing(faces);
    // More than half rather than all, because a cap that looks the same with Shift has no need to
    // repaint.
    EXPECT_GT(caps.take().size(), all / 2);
    LigatureFormation::configure(installed);
}

}  // namespace
}  // namespace velk
