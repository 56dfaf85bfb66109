// One row of a keyboard layer: its keys of every size from left to right, and when it shows.
#pragma once

#include "Core/Keys/KeyModel.hpp"

#include <optional>
#include <string>
#include <vector>

namespace velk {

class KeyboardConditions;

// An immutable value without equality of its own.
class KeyboardRow {
public:
    // A visible key and the width it takes, in key units.
    struct ResolvedKey {
        KeyModel key;
        double widthUnits;
    };

    KeyboardRow(std::vector<KeyModel> keys, double rowHeightScale, std::optional<std::string> when,
                std::optional<std::string> unless);

    // Every key of every size; each carries its own conditions.
    [[nodiscard]] const std::vector<KeyModel>& keys() const { return keys_; }
    // The factor by which the views scale the row's height.
    [[nodiscard]] double rowHeightScale() const { return rowHeightScale_; }
    [[nodiscard]] double heightScale() const { return rowHeightScale_; }
    // A condition that must be active for the row to show.
    [[nodiscard]] const std::optional<std::string>& when() const { return when_; }
    // A condition that must not be active for the row to show.
    [[nodiscard]] const std::optional<std::string>& unless() const { return unless_; }

    // Whether the row itself is admitted, whatever its keys.
    [[nodiscard]] bool shouldShow(const KeyboardConditions& conditions) const;
    [[nodiscard]] std::vector<KeyModel> visibleKeys(const KeyboardConditions& conditions) const;
    // The sum of the visible keys' widths.
    [[nodiscard]] double widthUnits(const KeyboardConditions& conditions) const;
    // The visible keys with their widths, the flexible ones sharing the width the row lacks of the target
    // equally. A row wider than the target is never narrowed.
    [[nodiscard]] std::vector<ResolvedKey> resolvedKeyWidths(const KeyboardConditions& conditions,
                                                             double stretchedTo) const;
    // The visible keys with their own widths.
    [[nodiscard]] std::vector<ResolvedKey> resolvedKeyWidths(const KeyboardConditions& conditions) const;

private:
    std::vector<KeyModel> keys_;
    double rowHeightScale_;
    std::optional<std::string> when_;
    std::optional<std::string> unless_;
};

}  // namespace velk
