/*
 * Lays out whole keyboards without a live keyboard state, from loaded layouts or from hand-made
 * rows, and checks the cells and the buttons made from them. A set of faces solves its geometry
 * from the rows and the display, its grid turns the rows into cells, and a cell together with the
 * state of the moment gives a button. The built-in layouts are tested for general rules such as
 * filling the width, while the small hand-made rows allow exact positions to be worked out.
 */
#include "Keyboard/KeyboardFaces.hpp"

#include "Core/Keys/KeyboardConditions.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Selection/IGCLayout.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Keyboard/MacModifier.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace velk {
namespace {

using Layout = UserSettings::KeyboardLayout;
const Layout builtInLayouts[] = {Layout::igc, Layout::imperial, Layout::velkQWERTY, Layout::velkDUVO,
                                 Layout::velk2Layer};

// The recording logger takes whatever the loader reports, so messages about a layout go there and
// not to the program's usual log.
KeyboardLayout loaded(Layout layout) {
    return KeyboardDefinitionLoader::loadLayout(layout, nullptr, std::make_shared<testing::RecordingLogger>());
}

// The assembled main layer, as the touch keyboard shows it.
KeyLayerModel mainLayer(Layout layout) {
    const auto definitions = KeyboardDefinitionLoader::loadDefinitions(loaded(layout), "shavian", nullptr,
                                                                       std::make_shared<testing::RecordingLogger>());
    // The assembled layout is a temporary, so the layer is returned by value, copied out before
    // the temporary goes. The layer must exist, as the result is dereferenced unchecked.
    return *IGCLayout::assemble(definitions, "shavian").layer("shavian");
}

// The label is the same for all keys, since these tests tell keys apart by identifier and place
// them by width.
KeyModel key(std::string identifier, double width, KeyType type = KeyType::character) {
    return KeyModel({.identifier = std::move(identifier), .primaryLabel = "x", .width = width, .keyType = type});
}

TEST(KeyboardFaces, EachBuiltInLayoutFillsTheDisplaysWidthInItsCells) {
    for (const Layout layout : builtInLayouts) {
        // One display is wider than 600 and the other narrower, so each layout is tried with both
        // full and compact faces.
        for (const Size display : {KeyboardFaces::iPad13InchDisplay, Size{390, 844}}) {
            const KeyboardFaces faces = KeyboardFaces::shavianLayout(loaded(layout), display, false);
            EXPECT_EQ(faces.isCompact(), display.width <= 600);
            EXPECT_DOUBLE_EQ(faces.naturalSize().width, display.width);
            const auto cells = faces.grid().cells();
            ASSERT_FALSE(cells.empty());
            // Every row's cells end at the right margin: rows never leave a gap at the right end.
            double rightmost = 0;
            for (const auto& cell : cells) rightmost = std::max(rightmost, cell.frame.maxX());
            // The right margin is where the layer's full width in units ends, counted from the
            // left padding. The tolerance absorbs rounding from adding up many cell widths.
            EXPECT_NEAR(rightmost,
                        faces.geometry().horizontalPadding + faces.layerWidthUnits() * faces.geometry().unitKeyWidth,
                        1e-6);
            // The last cell belongs to the lowest row, so its lower edge must meet the keyboard's
            // natural height.
            EXPECT_NEAR(cells.back().frame.maxY(), faces.naturalSize().height, 1e-6);
        }
    }
}

TEST(KeyboardFaces, ThePhysicalKeyboardDropsRowsWithoutCharactersAndAddsTheModifierRow) {
    const KeyLayerModel layer = mainLayer(Layout::igc);
    const auto physical = KeyboardConditions::physicalKeyboard();
    // Rows are counted under the physical keyboard's own conditions, so the difference below comes
    // from dropping a row and not from other rows being visible.
    const std::size_t touchRows = layer.visibleRows(*physical).size();

    const KeyboardFaces plain = KeyboardFaces::physicalKeys(layer, false);
    const KeyboardFaces withModifiers = KeyboardFaces::physicalKeys(layer, true);
    EXPECT_EQ(plain.rows().size(), touchRows - 1);
    // One row without characters is dropped and the modifier row is added, which brings the count
    // back to that of the touch layer.
    ASSERT_EQ(withModifiers.rows().size(), touchRows);
    EXPECT_EQ(withModifiers.rows().back().keys().front().identifier(), "control");
    // The modifier row is exactly as wide as the layer, so adding it neither widens the keyboard
    // nor shrinks the other keys.
    EXPECT_DOUBLE_EQ(withModifiers.rows().back().widthUnits(withModifiers.conditions()), plain.layerWidthUnits());
    EXPECT_FALSE(withModifiers.isCompact());

    // The character rows above the modifier row are no longer the bottom row.
    const KeyboardGrid grid = withModifiers.grid();
    for (const auto& cell : grid.cells()) {
        EXPECT_EQ(cell.isBottomRow, MacModifier::of(cell.key).has_value() || cell.key.identifier() == "space")
            << cell.key.identifier();
    }
}

TEST(KeyboardFaces, ANarrowerRowStretchesToTheLayersWidth) {
    // The first row has 5 + 6 = 11 units and the second 4 + 2 + 4 = 10, so the second is stretched
    // by 11 / 10 = 1.1.
    const std::vector<KeyboardRow> rows{
        KeyboardRow({key("a", 5), key("b", 6)}, 1, std::nullopt, std::nullopt),
        KeyboardRow({key("c", 4), key("spacer_x", 2), key("d", 4)}, 1, std::nullopt, std::nullopt)};
    const KeyboardFaces faces(rows, std::make_shared<KeyboardConditions>(),
                              KeyboardConfig{.cornerRadius = 6, .keySpacing = 6, .rowSpacing = 10}, 11, 11,
                              std::nullopt, {1100, 800});
    const double unit = faces.geometry().unitKeyWidth;
    const auto cells = faces.grid().cells();
    // The rows hold five keys but give four cells: the spacer gets none, though its width still
    // counts.
    ASSERT_EQ(cells.size(), 4U);
    EXPECT_NEAR(cells[2].frame.width, 4 * unit * 1.1, 1e-9);
    // "d" starts after the 4 units of "c" and the 2 of the spacer, so at 6 stretched units from
    // the left padding.
    EXPECT_NEAR(cells[3].frame.x, faces.geometry().horizontalPadding + 6 * unit * 1.1, 1e-9);
    // 2 rows: the unit height and half the spacing for the bottom row, the full spacing for the other.
    EXPECT_NEAR(faces.naturalSize().height, 2 * faces.geometry().unitKeyHeight + 10 + 5, 1e-9);
}

TEST(KeyboardFaces, EachCapTakesTheMomentsFacesAndOverlaysSitOnTheCap) {
    const std::vector<KeyboardRow> rows{
        KeyboardRow({key("a", 1), key("shift", 1, KeyType::special)}, 1, std::nullopt, std::nullopt)};
    const KeyboardFaces faces(rows, std::make_shared<KeyboardConditions>(),
                              KeyboardConfig{.cornerRadius = 6, .keySpacing = 6, .rowSpacing = 10}, 2, 10, "qwerty",
                              {1000, 800});
    // The state is shared by all keys, so shift, option and the preceding character reach both
    // buttons. The press is matched by identifier and reaches only "a".
    KeyFacesState state = KeyFacesState::resting(ShiftState::shifted, true);
    state.pressedKeyIdentifier = "a";
    state.precedingCharacter = "b";
    const auto cells = faces.grid().cells();
    const KeyButton pressed = faces.keyButton(cells[0], state);
    const KeyButton other = faces.keyButton(cells[1], state);
    EXPECT_TRUE(pressed.isPressed);
    EXPECT_FALSE(other.isPressed);
    EXPECT_EQ(other.shiftState, ShiftState::shifted);
    EXPECT_TRUE(other.isOptionHeld);
    EXPECT_EQ(other.precedingCharacter, "b");
    EXPECT_EQ(other.capsLockTarget, "qwerty");
    // With a single row, that row is also the bottom one.
    EXPECT_TRUE(other.isBottomRow);
    EXPECT_DOUBLE_EQ(other.keyHeight, faces.geometry().unitKeyHeight);

    // The cap fills its cell, so what is laid over it covers it exactly.
    const Rect cap = pressed.capFrame();
    const Rect overlay = faces.insetToCap(cells[0].frame, true);
    // A cap's frame is relative to its cell while the overlay is placed in the grid, so the cell's
    // own x is taken off before comparing.
    EXPECT_NEAR(overlay.x - cells[0].frame.x, cap.x, 1e-9);
    EXPECT_NEAR(overlay.width, cap.width, 1e-9);
    EXPECT_NEAR(overlay.height, cap.height, 1e-9);
}

}  // namespace
}  // namespace velk
