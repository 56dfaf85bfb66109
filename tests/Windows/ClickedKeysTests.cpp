/*
 * Checks that mouse clicks on the drawn keyboard type what the same keys would type when pressed.
 * Clicks joins a viewer fixture to the ClickedKeys under test and turns natural key positions into
 * points on a drawing at double size. A click is a mouseDown, which may take hold of a key, and a
 * mouseUp, which types it; tests that look at the held key make the two calls themselves. Results
 * are read from the fixture client's document.
 */
#include "Windows/ClickedKeys.hpp"

#include "Core/Keys/KeyType.hpp"
#include "Platform/Desktop/ModifierFlags.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Windows/ViewedKeyboard.hpp"
#include "Windows/ViewerFixture.hpp"
#include "support/GeneratedData.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::ViewerFixture;

// The viewer's clicks over a fixture, on a drawing twice the keyboard's natural width.
struct Clicks {
    explicit Clicks(UserSettings::KeyboardLayout layout = UserSettings::KeyboardLayout::igc) : viewer(layout) {
        // The first key makes the client the suggestions' current one, as typing into it would.
        viewer.press(KeyModel({.identifier = "physical", .primaryLabel = " ", .output = " "}));
    }

    // Built anew from the current layer on each call, so positions follow a change of layer.
    [[nodiscard]] ViewedKeyboard keyboard() const { return ViewedKeyboard(viewer.state->currentLayer()); }
    [[nodiscard]] double width() const { return 2 * keyboard().paddedSize().width; }
    // Where a natural point of the keys is drawn.
    [[nodiscard]] Point drawn(Point natural) const {
        // The margin is added before scaling because it is part of the padded width that width()
        // doubles. With a margin of 6, the natural point (10, 20) is drawn at (32, 52).
        const double s = keyboard().margin();
        return {2 * (natural.x + s), 2 * (natural.y + s)};
    }
    void click(Point natural) {
        clicks.mouseDown(drawn(natural), width());
        clicks.mouseUp();
    }
    void click(const KeyboardGrid::Cell& cell) { click({cell.frame.midX(), cell.frame.midY()}); }
    [[nodiscard]] std::vector<KeyboardGrid::Cell> characterCells() const {
        std::vector<KeyboardGrid::Cell> found;
        // Named so that it outlives the loop, in case cells() refers into the grid.
        const KeyboardGrid grid = keyboard().grid();
        for (const KeyboardGrid::Cell& cell : grid.cells()) {
            if (cell.key.keyType() == KeyType::character) found.push_back(cell);
        }
        return found;
    }

    ViewerFixture viewer;
    // Declared after the viewer whose model and suggestions it is given, so it is destroyed first.
    // Its clock is the fixture's queue, which lets a test decide when a long press is due.
    ClickedKeys clicks{viewer.model, viewer.suggestions, [this] { return viewer.queue.now(); }};
};

class ClickedKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        VELK_REQUIRE_GENERATED_DATA(Bundle::main().url("igc-mapping", "json"), "the built-in layouts");
        // The setting is static and would otherwise carry over from another test.
        UserSettings::setCapsLockSwitchesToABC(false);
    }
};

TEST_F(ClickedKeysTest, AClickTypesThroughTheSuggestionsAsTheSameKeysTypedOnTheKeyboard) {
    Clicks clicked;
    ViewerFixture typed;
    // Gives this client the same opening space that the Clicks constructor types, so that both
    // documents start equal.
    typed.press(KeyModel({.identifier = "physical", .primaryLabel = " ", .output = " "}));
    const std::vector<KeyboardGrid::Cell> letters = clicked.characterCells();
    // The highest index used below is 5.
    ASSERT_GE(letters.size(), 6U);
    // Neighbouring letters, so that the layout's ligatures may form, then a word's end.
    for (std::size_t i : {3, 4, 5, 4, 3}) {
        clicked.click(letters[i]);
        typed.press(letters[i].key);
        EXPECT_EQ(clicked.viewer.client.document(), typed.client.document()) << "after letter " << i;
    }
    // Equal documents would also result if neither side typed; beyond the opening space there must
    // be something.
    EXPECT_NE(clicked.viewer.client.document(), " ");
    EXPECT_EQ(clicked.clicks.heldKey(), nullptr);
}

TEST_F(ClickedKeysTest, AClickOutsideEveryKeyPressesTheNearestAndCommandOrControlClicksTypeNothing) {
    Clicks clicks;
    const KeyboardGrid::Cell first = clicks.keyboard().grid().cells().front();
    // Into the top-left margin, above and left of the first key.
    clicks.clicks.mouseDown(clicks.drawn({first.frame.x - 2, first.frame.y - 2}), clicks.width());
    ASSERT_NE(clicks.clicks.heldKey(), nullptr);
    EXPECT_EQ(clicks.clicks.heldKey()->cell().key.identifier(), first.key.identifier());
    EXPECT_TRUE(clicks.viewer.state->pressedKeyIdentifiers().contains(first.key.identifier()));
    clicks.clicks.mouseUp();

    const KeyboardGrid::Cell letter = clicks.characterCells().at(4);
    for (const ModifierFlags held : {Modifier::control, Modifier::command, Modifier::control | Modifier::shift}) {
        // Read again on each pass, so that one combination's result does not hide another's.
        const std::string before = clicks.viewer.client.document();
        clicks.viewer.model.setHeldModifiers(held);
        clicks.clicks.mouseDown(clicks.drawn({letter.frame.midX(), letter.frame.midY()}), clicks.width());
        EXPECT_EQ(clicks.clicks.heldKey(), nullptr) << held;
        clicks.clicks.mouseUp();
        EXPECT_EQ(clicks.viewer.client.document(), before) << held;
    }
}

TEST_F(ClickedKeysTest, AnOptionClickTypesTheOptionFaceAndNothingOnAKeyWithoutOne) {
    // Searches the built-in layouts rather than naming one, so the test does not depend on which
    // of them has option faces.
    std::optional<UserSettings::KeyboardLayout> withOptions;
    for (const UserSettings::KeyboardLayout layout : UserSettings::allKeyboardLayouts) {
        ViewerFixture probe(layout);
        if (probe.typing.keyMap().definesOptionFaces()) {
            withOptions = layout;
            break;
        }
    }
    ASSERT_TRUE(withOptions) << "a built-in layout has option faces";
    Clicks clicks(*withOptions);
    clicks.viewer.model.setHeldModifiers(Modifier::option);
    ASSERT_NE(clicks.viewer.model.modifiers().get() & Modifier::option, 0U);

    std::optional<KeyboardGrid::Cell> faced, faceless;
    // Each match overwrites the one before, so the last key of either kind is kept. A layout may
    // have no faceless key, which is why that half of the test is conditional.
    for (const KeyboardGrid::Cell& cell : clicks.characterCells()) {
        (cell.key.optionOutput(ShiftState::base) ? faced : faceless) = cell;
    }
    ASSERT_TRUE(faced);
    const std::string before = clicks.viewer.client.document();
    clicks.click(*faced);
    // Option is held without Shift, so the base face's output is the one expected.
    EXPECT_EQ(clicks.viewer.client.document(), before + *faced->key.optionOutput(ShiftState::base));

    if (faceless) {
        const std::string after = clicks.viewer.client.document();
        clicks.clicks.mouseDown(clicks.drawn({faceless->frame.midX(), faceless->frame.midY()}), clicks.width());
        EXPECT_EQ(clicks.clicks.heldKey(), nullptr);
        clicks.clicks.mouseUp();
        EXPECT_EQ(clicks.viewer.client.document(), after);
    }
}

TEST_F(ClickedKeysTest, ADroppedKeyNeitherTypesNorFiresItsLongPress) {
    Clicks clicks;
    const KeyboardGrid::Cell letter = clicks.characterCells().at(4);
    const std::string before = clicks.viewer.client.document();
    clicks.clicks.mouseDown(clicks.drawn({letter.frame.midX(), letter.frame.midY()}), clicks.width());
    clicks.clicks.dropHeldKey();
    EXPECT_EQ(clicks.clicks.heldKey(), nullptr);
    // Goes past the moment the long press would have fired, so a timer that survived the drop
    // would open its popup here.
    clicks.viewer.queue.advance(HeldKey::longPressDelay + 0.1);
    EXPECT_FALSE(clicks.viewer.state->activePopup());
    // The button still comes up after a drop, and this release must not type the key.
    clicks.clicks.mouseUp();
    EXPECT_EQ(clicks.viewer.client.document(), before);
}

}  // namespace
}  // namespace velk
