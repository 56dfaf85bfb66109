/*
 * Checks what a key draws by building a key model, wrapping it in a button and then setting the
 * fields of the moment on it: shift state, caps lock, option, press, preceding character and swipe
 * progress. The queries for symbol, label, fill, frame and opacity are then read back, and they
 * answer from the fields as they stand at that call. Several tests therefore change one button
 * step by step, so a later expectation depends on the assignments before it. The ligature table is
 * the exception: it is set through a static call and not through the button.
 */
#include "Keyboard/KeyButton.hpp"

#include "Core/Typing/LigatureFormation.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velk {
namespace {

// These are single code points outside the basic plane, each four bytes in UTF-8, so a letter has
// to travel as a whole string and cannot be held in one char.
const std::string ado = "\U00010469", roar = "\U0001046E", array = "\U0001047C", peep = "\U00010450";

// The fixed sizes feed the numbers expected further down: a unit width of 40, a height of 54 and a
// corner radius of 6. Fields not named here keep their defaults until a test sets them.
KeyButton button(KeyModel key) {
    return {.key = std::move(key), .keyHeight = 54, .config = KeyboardConfig{.cornerRadius = 6}, .unitKeyWidth = 40};
}

// The primary label is left empty, so text that a special key shows must come from its target or
// the previous layer and cannot leak in from the model.
KeyModel special(std::string identifier, std::optional<std::string> symbol = std::nullopt,
                 std::optional<std::string> target = std::nullopt) {
    return KeyModel({.identifier = std::move(identifier),
                     .primaryLabel = "",
                     .keyType = KeyType::special,
                     .sfSymbol = std::move(symbol),
                     .switchToLayer = std::move(target)});
}

// Caps lock outranks shift: with both on, the shift key shows "capslock.fill" and not
// "shift.fill". Automatic capitalization fills the symbol just as a manual shift does. A caps-lock
// key with a target layer has no symbol at all, because it is labelled with text instead.
TEST(KeyButton, SpecialKeysShowTheSymbolOfTheirState) {
    struct Case {
        const char* identifier;
        std::optional<std::string> configured;
        ShiftState shift;
        bool capsLock;
        std::optional<std::string> capsLockTarget;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"shift", "shift", ShiftState::base, false, {}, "shift"},
        {"shift2", "shift", ShiftState::autoCapitalized, false, {}, "shift.fill"},
        {"shift", "shift", ShiftState::shifted, false, {}, "shift.fill"},
        {"shift", "shift", ShiftState::base, true, {}, "capslock.fill"},
        {"shift", "shift", ShiftState::shifted, true, {}, "capslock.fill"},
        {"capslock", "capslock", ShiftState::base, false, {}, "capslock"},
        {"capslock", "capslock", ShiftState::base, true, {}, "capslock.fill"},
        {"capslock", "capslock", ShiftState::base, true, "qwerty", std::nullopt},
        {"123", "globe", ShiftState::base, false, {}, std::nullopt},  // a configured symbol is never shown
        {"ABC", "globe", ShiftState::base, false, {}, std::nullopt},
        {"Return", "return", ShiftState::base, false, {}, "return"},
        {"delete", "delete.left", ShiftState::shifted, true, {}, "delete.left"},
    };
    for (const Case& test : cases) {
        KeyButton drawn = button(special(test.identifier, test.configured));
        drawn.shiftState = test.shift;
        drawn.isCapsLockActive = test.capsLock;
        drawn.capsLockTarget = test.capsLockTarget;
        EXPECT_EQ(drawn.currentSFSymbol(), test.expected) << test.identifier;
    }
}

// A target of "other-script" is labelled with the opposite of the previous script, so coming from
// qwerty gives the Shavian label, and with no previous layer there is no label. An empty target
// means going back, so it is labelled with the previous script itself and reports "previous" as
// the layer afterwards. An absent target gives neither, even when a previous layer is set.
// "symbols" shows that a target can lack a label and still be reported.
TEST(KeyButton, LayerTogglesAreLabelledByWhereTheyGo) {
    const auto shavian = keyboard::KeyboardType::shavian(LayoutChoice::template_(UserSettings::KeyboardLayout::igc));
    struct Case {
        std::optional<std::string> target;
        std::optional<keyboard::KeyboardType> previous;
        std::optional<std::string> label;
        std::optional<std::string> afterwards;
    };
    const Case cases[] = {
        {"numbers", std::nullopt, ".?123", "numbers"},
        {"qwerty", std::nullopt, "ABC", "qwerty"},
        {"main", std::nullopt, "·𐑝𐑧𐑤𐑒", "main"},
        {"other-script", std::nullopt, std::nullopt, "other-script"},
        {"other-script", keyboard::KeyboardType::qwerty(), "·𐑝𐑧𐑤𐑒", "other-script"},
        {"other-script", shavian, "ABC", "other-script"},
        {"", std::nullopt, std::nullopt, "previous"},
        {"", keyboard::KeyboardType::qwerty(), "ABC", "previous"},
        {"", shavian, "·𐑝𐑧𐑤𐑒", "previous"},
        {"symbols", std::nullopt, std::nullopt, "symbols"},
        {std::nullopt, shavian, std::nullopt, std::nullopt},
    };
    for (const Case& test : cases) {
        KeyButton drawn = button(special("123", std::nullopt, test.target));
        drawn.previousLayer = test.previous;
        EXPECT_EQ(drawn.toggleKeyLabel(), test.label) << test.target.value_or("(none)");
        EXPECT_EQ(drawn.layerAfterwards(), test.afterwards) << test.target.value_or("(none)");
    }
    // The caps-lock key is labelled by the layer it switches to.
    KeyButton capsLock = button(special("capslock", "capslock"));
    // No target is configured on the key itself, so the label can come only from this field.
    capsLock.capsLockTarget = "qwerty";
    EXPECT_EQ(capsLock.toggleKeyLabel(), "ABC");
}

TEST(KeyButton, AKeyThatWouldFormALigatureShowsItWithTheTintUnlessOptionIsHeld) {
    // The table says that ado followed by roar forms array. It outlives this test's objects, which
    // is why it is cleared on the last line; otherwise later tests in the same process would still
    // form this ligature.
    LigatureFormation::configure(LigatureTable{{array, {{ado, roar}}}});
    KeyButton drawn = button(KeyModel({.identifier = roar, .primaryLabel = roar, .optionOutput = "r"}));
    drawn.precedingCharacter = ado;
    EXPECT_EQ(drawn.characterLegend(), array);
    // The flag picks between two palettes, and the tint has a colour of its own in both.
    EXPECT_EQ(drawn.keyFill(false), (KeyColor{0.93, 0.95, 1, 1}));
    EXPECT_EQ(drawn.keyFill(true), (KeyColor{0.3, 0.34, 0.42, 1}));

    // Option changes what the key would type, to "r", so no ligature would form; legend and tint
    // must go together.
    drawn.isOptionHeld = true;
    EXPECT_EQ(drawn.characterLegend(), "r");
    EXPECT_EQ(drawn.keyFill(false), KeyColor::white(1));

    drawn.isOptionHeld = false;
    // Peep and roar are not a pair in the table, so the key falls back to its own label.
    drawn.precedingCharacter = peep;
    EXPECT_EQ(drawn.characterLegend(), roar);
    LigatureFormation::configure(std::nullopt);
}

TEST(KeyButton, AWaitingAccentReplacesTheLegendAndTintsKeysWithAccents) {
    KeyButton drawn = button(KeyModel(
        {.identifier = "e", .primaryLabel = "e", .optionOutput = "´", .accented = KeyModel::Accents{{"´", "é"}}}));
    // The waiting accent is given as a map from plain to accented letters. Finding "e" in it
    // changes the legend to "é" but leaves the fill plain.
    drawn.accentedLetters = {{"e", "é"}};
    EXPECT_EQ(drawn.primaryText(), "é");
    EXPECT_EQ(drawn.keyFill(false), KeyColor::white(1));
    // With option held the key offers the accent itself, and having accents of its own is what
    // earns the tint. Shift takes the tint away again although option is still held.
    drawn.isOptionHeld = true;
    EXPECT_EQ(drawn.primaryText(), "´");
    EXPECT_EQ(drawn.keyFill(false), (KeyColor{0.93, 0.95, 1, 1}));
    drawn.shiftState = ShiftState::shifted;
    EXPECT_EQ(drawn.keyFill(false), KeyColor::white(1));
}

TEST(KeyButton, TheReturnKeyIsProminentDisabledOrPressedAsItsFaceSays) {
    KeyButton drawn = button(special("return", "return"));
    drawn.returnKeyFace = {.symbol = "return", .isProminent = true, .isEnabled = true};
    EXPECT_EQ(drawn.keyFill(false), (KeyColor{0, 122.0 / 255, 1, 1}));
    EXPECT_EQ(drawn.specialGlyphColor(false), KeyColor::white(1));
    // A press suspends the prominence: the blue gives way to plain white while the key is held
    // down, even though the face still says prominent.
    drawn.isPressed = true;
    EXPECT_FALSE(drawn.showsProminentReturnKey());
    EXPECT_EQ(drawn.keyFill(false), KeyColor::white(1));
    EXPECT_DOUBLE_EQ(drawn.pressScale(), 0.95);

    // Disabled: never shown pressed, and its symbol nearly invisible.
    drawn.returnKeyFace.isEnabled = false;
    // The button is still marked pressed from the step above, so a scale of 1 proves that being
    // disabled wins over being pressed.
    EXPECT_DOUBLE_EQ(drawn.pressScale(), 1);
    EXPECT_EQ(drawn.keyFill(false), (KeyColor{192.0 / 255, 193.0 / 255, 197.0 / 255, 1}));
    EXPECT_EQ(drawn.keyFill(true), KeyColor::white(121.0 / 255));
    EXPECT_EQ(drawn.specialGlyphColor(true), KeyColor::white(1, 0.1));
}

// The identifier is built in a fixed order: the key, "|" with the shifted output, "~" with the
// slide output, ">" with the layer afterwards. A slide output equal to the shifted one is left
// out, so "B" and "B" give "key:b|B", while "B" and "c" give "key:b|B~c".
TEST(KeyButton, TheAccessibilityIdentifierNamesTheLayerAfterwardsAndTheOtherFaces) {
    struct Case {
        std::optional<std::string> shifted, slide, target;
        const char* expected;
    };
    const Case cases[] = {
        {"B", "B", std::nullopt, "key:b|B"},
        {"B", "c", std::nullopt, "key:b|B~c"},
        {std::nullopt, "c", std::nullopt, "key:b~c"},
        {"B", std::nullopt, std::nullopt, "key:b|B"},
        {std::nullopt, std::nullopt, "numbers", "key:b>numbers"},
    };
    for (const Case& test : cases) {
        const KeyButton drawn = button(KeyModel({.identifier = "b",
                                                 .primaryLabel = "b",
                                                 .shiftedOutput = test.shifted,
                                                 .slideOutput = test.slide,
                                                 .switchToLayer = test.target}));
        EXPECT_EQ(drawn.automationIdentifier(), test.expected);
    }
}

TEST(KeyButton, TheCapIsInsetInItsCellWithABoundedCornerRadius) {
    KeyButton drawn = button(KeyModel({.identifier = "a", .primaryLabel = "a", .width = 1.5}));
    drawn.keySpacing = 6;
    drawn.rowSpacing = 10;
    // The cell is 1.5 * 40 = 60 wide; taking off the key spacing of 6 leaves 54, with half of it,
    // 3, on the left. On the bottom row the top edge stays at 6 and the cap grows from 42 to 48.
    EXPECT_EQ(drawn.capFrame(), (Rect{3, 6, 54, 42}));
    EXPECT_DOUBLE_EQ(drawn.cornerRadius(), 6);
    drawn.isBottomRow = true;
    EXPECT_EQ(drawn.capFrame(), (Rect{3, 6, 54, 48}));
    // The radius is limited to a quarter of the cap's height, so 40 becomes 48 / 4 = 12. The
    // earlier radius of 6 was under the limit of 42 / 4 = 10.5 and passed unchanged.
    drawn.config.cornerRadius = 40;
    EXPECT_DOUBLE_EQ(drawn.cornerRadius(), 48.0 / 4);
    drawn.config.cornerRadius = std::nullopt;
    EXPECT_DOUBLE_EQ(drawn.cornerRadius(), 0);
}

TEST(KeyButton, TheSecondaryLegendRestsBelowTheTopAndGlidesToThePrimaryOnASwipe) {
    KeyButton drawn =
        button(KeyModel({.identifier = "a", .primaryLabel = "a", .secondaryLabel = "A", .shiftedOutput = "A"}));
    drawn.config.shiftLayerVisible = true;
    drawn.config.primaryVerticalOffset = -12;
    drawn.config.secondaryVerticalOffset = 6;
    ASSERT_EQ(drawn.secondaryLegend(), "A");
    EXPECT_DOUBLE_EQ(drawn.secondaryLabelOffset(), -12);
    EXPECT_DOUBLE_EQ(drawn.secondaryOpacity(), 0.8);
    // Halfway through the swipe the legend has covered half of the way from -12 to 6 and stands at
    // -3. Its opacity has risen from 0.8 to 0.9 while the primary legend has faded to 0.5.
    drawn.swipeDownProgress = 0.5;
    EXPECT_DOUBLE_EQ(drawn.secondaryCurrentOffset(), -12 + (6 + 12) * 0.5);
    EXPECT_DOUBLE_EQ(drawn.secondaryOpacity(), 0.9);
    EXPECT_DOUBLE_EQ(drawn.characterLegendOpacity(), 0.5);

    // Compact faces hide it until a swipe starts; option hides it altogether.
    drawn.isCompact = true;
    drawn.swipeDownProgress = 0;
    EXPECT_DOUBLE_EQ(drawn.secondaryOpacity(), 0);
    drawn.isOptionHeld = true;
    EXPECT_FALSE(drawn.secondaryLegend());
}

}  // namespace
}  // namespace velk
