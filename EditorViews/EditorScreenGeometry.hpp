// The editor screen's column: its fixed sizes, the letter size and height of its ligature list, and the
// frames of its five parts (header slot, controls, keyboard, ligatures, status) for the heights they take.
#pragma once

#include "Core/Appearance/Rect.hpp"
#include "Core/Appearance/Size.hpp"

#include <functional>
#include <optional>

namespace velk {

class KeyboardFaces;

struct EditorScreenGeometry {
    // The column is laid out for this width and no fixed height.
    static constexpr double width = 780;
    // After each part that takes room.
    static constexpr double spacing = 12;
    // Beside the controls and the status line; the ligature list's own margin.
    static constexpr double margin = 20;
    // The keyboard's and the ligature list's frame: room beside the frame, and between border and content.
    static constexpr double outlineGap = 20;
    static constexpr double outlineInset = 10;
    static constexpr double topPadding = 14;
    static constexpr double bottomPadding = 12;
    static constexpr double statusHeight = 30;
    // What the keyboard's frame leaves for the keyboard itself.
    static constexpr double keyboardAvailableWidth = width - 2 * (outlineGap + outlineInset);
    // The ligature letters are as large as a key's letters when the keyboard is drawn this high.
    static constexpr double ligatureReferenceKeyboardHeight = 233.28;

    // How high a part is at a width, given a height it is offered or none (its natural height).
    using Measure = std::function<double(double width, std::optional<double> height)>;

    struct Parts {
        Measure header;
        Measure controls;
        Measure keyboard;
        Measure ligatures;
    };

    struct Frames {
        Rect header;
        Rect controls;
        Rect keyboard;
        Rect ligatures;
        Rect status;
        // The whole column's.
        Size size;
        bool operator==(const Frames&) const = default;
    };

    // The parts stacked for the offered width, each measured afresh: a part that takes no height adds no
    // spacing after it, except that the status line always keeps its spacing above.
    [[nodiscard]] static Frames frames(double offeredWidth, const Parts& parts, double spacing, double ligaturesHeight,
                                       double statusHeight);

    // The letter size of a key of the drawn desktop keyboard, were it drawn 233.28 points high.
    [[nodiscard]] static double ligatureLetterSize(const KeyboardFaces& desktop);
    // Four rows of ligature tiles of that letter size, with the list's caption and padding.
    [[nodiscard]] static double ligaturesHeight(double letterSize);

    // Where the column stands in a scroll view of that width: centred when there is room, padded above.
    [[nodiscard]] static Rect column(double viewWidth, double columnHeight);
    // The scrolled content: the column with its padding above and below, as wide as the view or the column.
    [[nodiscard]] static Size content(double viewWidth, double columnHeight);
};

}  // namespace velk
