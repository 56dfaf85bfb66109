// One keyboard layer: its rows of keys for every size, with its appearance, and what the keyboard and the
// correction search ask of them under the active conditions.
#pragma once

#include "Core/Definitions/KeyboardConfig.hpp"
#include "Core/Keys/KeyboardRow.hpp"
#include "Core/Typing/LigatureFormation.hpp"
#include "Wordmend/CharacterNeighbors.hpp"
#include "Wordmend/SpellingCorrectionRule.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

class KeyboardConditions;

// An immutable value without equality of its own. Widths are in key units.
class KeyLayerModel {
public:
    // Where a key sits: its row, and its index within the row over all keys of every size.
    struct Position {
        std::size_t row;
        std::size_t index;
        bool operator==(const Position&) const = default;
    };

    KeyLayerModel(std::string name, std::vector<KeyboardRow> rows, KeyboardConfig config);

    [[nodiscard]] const std::string& name() const { return name_; }
    // From top to bottom.
    [[nodiscard]] const std::vector<KeyboardRow>& rows() const { return rows_; }
    [[nodiscard]] const KeyboardConfig& config() const { return config_; }

    // Every key of every row, in row order, whatever the conditions.
    [[nodiscard]] std::vector<KeyModel> allKeys() const;
    // The first key with the identifier, also one the conditions hide.
    [[nodiscard]] std::optional<KeyModel> key(std::string_view withIdentifier) const;
    [[nodiscard]] std::optional<Position> position(std::string_view of) const;

    // The rows admitted themselves that have a visible key, whole.
    [[nodiscard]] std::vector<KeyboardRow> visibleRows(const KeyboardConditions& conditions) const;
    // The commonest width of the visible rows (the larger on a tie), so that a wider bottom row does not
    // shrink the keys; the widest row when none shows.
    [[nodiscard]] double heightBasisWidthUnits(const KeyboardConditions& conditions) const;
    // The widest admitted row, measured by its visible keys. A layer with no row to measure is a fault in
    // layout loading and stops the program.
    [[nodiscard]] double maxRowWidthUnits(const KeyboardConditions& conditions) const;
    // The widest row, measured by all its keys.
    [[nodiscard]] double maxRowWidthUnits() const;
    // While Caps Lock switches the script, the layer of the key it takes the place of; absent otherwise or
    // when the layer has no Caps Lock key.
    [[nodiscard]] std::optional<std::string> capsLockTarget(const KeyboardConditions& conditions) const;

    // The letters on horizontally adjacent keys at any size; keys shown only under a flag are left out.
    [[nodiscard]] CharacterNeighbors horizontalNeighborMap() const;
    // Rewrites for Shavian letters typed without shift: each key's tap letter may stand for its shift
    // letter, also as a part of the ligatures that the shift letter spells.
    [[nodiscard]] std::vector<SpellingCorrectionRule> shiftLayerRules(const LigatureTable& ligatures) const;

private:
    [[nodiscard]] double maxRowWidthUnits(const std::vector<double>& widths) const;

    std::string name_;
    std::vector<KeyboardRow> rows_;
    KeyboardConfig config_;
};

}  // namespace velk
