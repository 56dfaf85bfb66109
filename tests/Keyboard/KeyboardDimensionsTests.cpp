/*
 * Follows a display's size through the keyboard state: the state solves a geometry for the layer
 * showing, publishes it, and derives row heights, key widths and compact faces from it. The tests
 * also watch the side effects, which are the change announcements sent before a value is stored
 * and the messages logged to stderr. A size that cannot be solved must leave the last geometry in
 * place. The conditions are shared by the whole process, so the test that changes them restores
 * them.
 */
#include "Keyboard/KeyboardDimensions.hpp"

#include "Core/Keys/KeyboardConditions.hpp"
#include "Keyboard/KeyboardGeometry.hpp"
#include "Keyboard/KeyboardState.hpp"
#include "Keyboard/KeyboardStateFixture.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::KeyboardStateFixture;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// The built-in layout's main layer: five rows of 13, 13, 13, 13 and 10.5 units, both spacings 7.
constexpr double layerUnits = 13;

// The geometry the state still held at each of its change announcements.
struct Announcements {
    // The callback holds the address of this object and of the state, so the object must stay
    // where it was built and must not outlive the state.
    explicit Announcements(const KeyboardState& state)
        : subscription(state.objectWillChange().subscribe([this, &state] { seen.push_back(state.geometry()); })) {}

    // Declared before the subscription on purpose: members are destroyed in reverse order, so the
    // callback is cancelled while this list still exists.
    std::vector<KeyboardGeometry> seen;
    Subscription subscription;
};

void expectGeometry(const KeyboardGeometry& actual, const KeyboardGeometry& expected) {
    EXPECT_DOUBLE_EQ(actual.keyboardWidth, expected.keyboardWidth);
    EXPECT_DOUBLE_EQ(actual.unitKeyWidth, expected.unitKeyWidth);
    EXPECT_DOUBLE_EQ(actual.unitKeyHeight, expected.unitKeyHeight);
    EXPECT_DOUBLE_EQ(actual.horizontalPadding, expected.horizontalPadding);
}

// The heights can be worked out by hand. On the tall tablet, 1032 / 13 rounds down to a unit width
// of 79.38, and five rows of 67.48 plus four full spacings of 7 and one half spacing of 3.5 give
// 368.9. Without a solution the rows fall back to a height of 180 and the widths stay 0.
TEST(KeyboardDimensions, EachDisplayIsSolvedForTheShowingLayerAndMeasuresFollow) {
    const struct {
        const char* what;
        double width, height, shortSide;
        KeyboardGeometry geometry;
        double keyRowsHeight;
        bool compact;
    } cases[] = {
        {"a tall tablet: keys as high as the width allows", 1032, 1376, 1032, {1032, 79.38, 67.48, 0}, 368.9, false},
        {"a wide low screen: height-limited keys centred", 1000, 400, 400, {1000, 69.2, 34.6, 50.2}, 204.5, true},
        {"a phone: the comfortable height holds", 390, 844, 390, {390, 30, 45, 0}, 256.5, true},
        {"no width: nothing solved", 0, 800, 800, {}, 180, false},
        {"no height: nothing solved", 800, 0, 800, {}, 180, false},
        {"a width that is not a number", std::numeric_limits<double>::quiet_NaN(), 800, 800, {}, 180, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeyboardStateFixture fixture;
        KeyboardState& state = fixture.state;
        state.updateKeyboardDimensions(c.width, c.height, c.shortSide);
        expectGeometry(state.geometry(), c.geometry);
        EXPECT_DOUBLE_EQ(state.unitKeyWidth(), c.geometry.unitKeyWidth);
        // The short side is recorded even when width and height give no solution.
        EXPECT_DOUBLE_EQ(state.displayShortDimension(), c.shortSide);
        EXPECT_NEAR(state.keyRowsHeight(), c.keyRowsHeight, 1e-9);
        // The whole input view is 38 higher than the key rows, also when the fallback height is
        // used.
        EXPECT_NEAR(state.inputViewHeight(), c.keyRowsHeight + 38, 1e-9);
        EXPECT_NEAR(state.keyAreaWidth(), c.geometry.unitKeyWidth * layerUnits, 1e-9);
        EXPECT_EQ(state.usesCompactKeyFaces(), c.compact);
        const std::vector<KeyboardRow> rows = state.currentLayer().visibleRows(state.conditions());
        ASSERT_EQ(rows.size(), 5U);
        EXPECT_NEAR(state.rowUnitWidth(rows.front()), c.geometry.unitKeyWidth, 1e-9) << "the widest row";
        // On the tall tablet the last row's unit is 79.38 * 13 / 10.5 = 98.28, so its 10.5 units
        // span the same 1031.94 as the 13 units of the widest row.
        EXPECT_NEAR(state.rowUnitWidth(rows.back()), c.geometry.unitKeyWidth * layerUnits / 10.5, 1e-9)
            << "a shorter row stretches to the same width";
    }
}

// For "numbers" the unit width is 1032 / 10 = 103.2, and four rows give 4 * 67.48 + 3 * 7 + 3.5 =
// 294.42. The key height is the same in both cases, so keys do not change height when the layer
// switches.
TEST(KeyboardDimensions, TheShowingLayerGivesTheWidthInUnitsAndTheRowsWhileTheHeightFollowsTheLayout) {
    // The numbers layer has four rows of 10 units; the key height stays based on the layout's 13.
    const struct {
        const char* layer;
        KeyboardGeometry geometry;
        double keyRowsHeight;
        double keyAreaWidth;
    } cases[] = {
        {"numbers", {1032, 103.2, 67.48, 0}, 294.42, 1032},
        {"main", {1032, 79.38, 67.48, 0}, 368.9, 1031.94},
    };
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        // The layer must be switched before the update, because the solution is made for the layer
        // showing at that time.
        state.switchLayer(std::string(c.layer));
        state.updateKeyboardDimensions(1032, 1376, 1032);
        expectGeometry(state.geometry(), c.geometry);
        EXPECT_NEAR(state.keyRowsHeight(), c.keyRowsHeight, 1e-9);
        EXPECT_NEAR(state.keyAreaWidth(), c.keyAreaWidth, 1e-9);
    }
}

// A zero or negative side is turned away as a screen size. An infinite width gets past that check
// and fails later, in the calculation, hence the different message.
TEST(KeyboardDimensions, ScreensWithoutAreaOrWithoutASolutionKeepTheValuesAndSayWhy) {
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        double width, height;
        std::string logged;
    } cases[] = {
        {"no width", 0, 800,
         "[Lifecycle] error: Invalid screen dimensions: 0.000000x800.000000; unitKeyWidth stays 79.380000 — the "
         "keyboard renders nothing at 0"},
        {"a negative height", 1032, -1,
         "[Lifecycle] error: Invalid screen dimensions: 1032.000000x-1.000000; unitKeyWidth stays 79.380000"},
        {"an endless width", infinity, 800, "[Lifecycle] error: Invalid calculated dimensions:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeyboardStateFixture fixture;
        KeyboardState& state = fixture.state;
        // A valid display is solved first, so that keeping the old values can be told apart from
        // never having had any.
        state.updateKeyboardDimensions(1032, 1376, 1032);
        const KeyboardGeometry solved = state.geometry();
        // Capturing starts after the valid update, so the log holds just what the failing call
        // wrote.
        CaptureStderr();
        state.updateKeyboardDimensions(c.width, c.height, 1032);
        const std::string log = GetCapturedStderr();
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        expectGeometry(state.geometry(), solved);
    }
}

// Width and height stay the same throughout, which shows that the short side alone decides. The
// limit of 600 itself still counts as compact.
TEST(KeyboardDimensions, CompactKeyFacesUpToA600PointShortSide) {
    const struct {
        double shortSide;
        bool compact;
    } cases[] = {{390, true}, {600, true}, {601, false}, {1032, false}};
    KeyboardStateFixture fixture;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shortSide);
        fixture.state.updateKeyboardDimensions(1032, 1376, c.shortSide);
        EXPECT_EQ(fixture.state.usesCompactKeyFaces(), c.compact);
    }
}

TEST(KeyboardDimensions, EachValueIsAnnouncedBeforeItChangesAndTheSameDisplayAnnouncesNothing) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    const Announcements announcements(state);

    state.updateKeyboardDimensions(1032, 1376, 1032);
    // The short side first, then the width, unit width, unit height and margin in that order.
    const std::vector<KeyboardGeometry> expected = {
        {}, {}, {1032, 0, 0, 0}, {1032, 79.38, 0, 0}, {1032, 79.38, 67.48, 0}};
    ASSERT_EQ(announcements.seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        expectGeometry(announcements.seen[i], expected[i]);
    }

    state.updateKeyboardDimensions(1032, 1376, 1032);
    state.publish(state.geometry());
    EXPECT_EQ(announcements.seen.size(), expected.size()) << "the same display again";

    // The short side is kept at 1032, since a new one would be announced by itself and hide what
    // is being tested.
    state.updateKeyboardDimensions(0, 0, 1032);
    EXPECT_EQ(announcements.seen.size(), expected.size()) << "a screen without area";
}

// The steps share one state, so each starts from the geometry the previous one published. Going
// from 79.38 to 69.2 stays quiet because both are widths, and the last step stays quiet because
// the width remains 0 while the height changes.
TEST(KeyboardDimensions, TheUnitWidthIsLoggedOnlyWhenItMovesBetweenZeroAndAWidth) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    const struct {
        const char* what;
        KeyboardGeometry publish;
        std::optional<std::string> logged;
    } steps[] = {
        {"measured", {1032, 79.38, 67.48, 0}, "unitKeyWidth 0.000000 -> 79.380000 container width=1032.000000"},
        {"resized", {1000, 69.2, 34.6, 50.2}, std::nullopt},
        {"unmeasured", {}, "unitKeyWidth 69.200000 -> 0.000000 container width=0.000000"},
        {"height alone", {0, 0, 40, 0}, std::nullopt},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        CaptureStderr();
        state.publish(step.publish);
        const std::string log = GetCapturedStderr();
        expectGeometry(state.geometry(), step.publish);
        if (step.logged) {
            EXPECT_NE(log.find("[Lifecycle] default: " + *step.logged), std::string::npos) << log;
        } else {
            EXPECT_EQ(log.find("unitKeyWidth"), std::string::npos) << log;
        }
    }
}

// Restores the process-wide conditions the test changes.
struct SharedConditions {
    SharedConditions() : saved(KeyboardConditions::shared().activeConditions()) {}
    // Restoring in the destructor also covers a failed ASSERT, which leaves the test early.
    ~SharedConditions() { KeyboardConditions::shared().setActiveConditions(saved); }

    KeyboardConditions::Names saved;
};

TEST(KeyboardDimensions, TheStateAnnouncesEachChangeOfTheConditionsUntilItGoes) {
    const SharedConditions restore;
    KeyboardConditions& conditions = KeyboardConditions::shared();
    {
        // The inner block ends the state's life before the last change of conditions below. The
        // announcements are declared after the fixture and so are cancelled before the state goes.
        KeyboardStateFixture fixture;
        // The addresses are compared because the state must use the shared object itself; a copy
        // would miss changes made elsewhere.
        EXPECT_EQ(&fixture.state.conditions(), &conditions);
        const Announcements announcements(fixture.state);
        conditions.setSizePredicates(1366, 500);
        ASSERT_EQ(announcements.seen.size(), 1U) << "a new size class";
        conditions.setSizePredicates(1366, 500);
        EXPECT_EQ(announcements.seen.size(), 1U) << "the same size class is no change";
        // Flipping the current value makes this a real change whatever the condition was before.
        conditions.setGlobeRequired(!conditions.isActive("globe-required"));
        EXPECT_EQ(announcements.seen.size(), 2U);
    }
    // A relay that outlived its state would announce for a state that is gone.
    conditions.setSizePredicates(390, 844);
}

}  // namespace
}  // namespace velk
