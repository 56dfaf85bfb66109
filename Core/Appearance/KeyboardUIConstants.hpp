// The fixed numbers of the keyboard's look, shared by every view that draws keys: points, seconds, and
// opacities and brightnesses from 0 to 1.
#pragma once

namespace velk {

class KeyboardUIConstants {
public:
    KeyboardUIConstants() = delete;

    static constexpr double smallLayoutMaxWidth = 600;
    static constexpr double smallLayoutMaxHeight = 700;
    static constexpr double compactLayoutMaxWidth = 900;
    static constexpr double compactLayoutMaxHeight = 900;
    // KeyboardFontScaling compares a key's real height with this times its width, so a change here
    // also changes how far legends shrink on short keys.
    static constexpr double keyHeightToWidthRatio = 0.85;  // nominal height per point of width
    static constexpr double maximumRowHeightFraction = 0.104;
    static constexpr double maximumKeyHeight = 80;
    static constexpr double minimumKeyHeight = 45;
    // Lower than minimumKeyHeight, so that one is not the smallest height named here.
    static constexpr double absoluteMinimumKeyHeight = 34;
    // Width over height, the opposite way round from keyHeightToWidthRatio.
    static constexpr double maximumKeyWidthToHeightRatio = 2;
    static constexpr double keyVerticalInset = 1;
    // KeyCapCornerRadius applies this limit. At 0.5 the two corners on the shorter side would
    // meet; a quarter leaves half of that side straight.
    static constexpr double maximumCornerRadiusFractionOfCap = 0.25;  // of the cap's shorter side
    static constexpr double interRowGutter = 7;
    static constexpr double compactKeyFaceMaximumDisplayWidth = 600;
    static constexpr double autocompleteStripHeight = 34;
    // Equal to the strip height plus the gutter, 34 + 4, but written out, so a change to either
    // does not carry over.
    static constexpr double autocompleteToolbarHeight = 38;
    static constexpr double autocompleteToolbarGutter = 4;
    static constexpr int suggestionSlotCount = 3;
    static constexpr double suggestionTitleFontSize = 16;
    static constexpr double suggestionSubtitleFontSize = 11;
    static constexpr double suggestionTitleSubtitleSpacing = 2;
    // The line heights of title and subtitle plus the spacing between them: (16 + 11) * 1.21045 +
    // 2 = 34.68215. It is a plain number, so work it out again when a font size, the spacing or
    // tessalineLineHeightRatio changes.
    static constexpr double stackedSuggestionTextHeight = 34.68215;
    static constexpr double suggestionSubtitleOpacity = 0.6;
    static constexpr double macSuggestionTitleOpacity = 0.7;
    static constexpr double suggestionPressedOpacity = 0.5;
    static constexpr double suggestionHoverOpacity = 0.1;
    static constexpr double suggestionSeparatorWidth = 1;
    static constexpr double suggestionSeparatorPadding = 8;
    static constexpr double darkModeBackgroundBrightness = 0.3;
    static constexpr double lightModeSeparatorBrightness = 0.7;
    // Per point of font size.
    static constexpr double tessalineLineHeightRatio = 1.21045;
    static constexpr double tessalineCapHeightRatio = 0.72705;
    // At 20 points the ascent is 19.375 of a line height of 24.209, which leaves 4.834 for the
    // rest of the line.
    static constexpr double tessalineAscentRatio = 0.96875;
    static constexpr double wordLookupLongPressDuration = 0.4;
    static constexpr double wordLookupBackdropOpacity = 0.3;
    static constexpr double wordLookupCornerRadius = 12;
    static constexpr double wordLookupMaxWidth = 1056;
    static constexpr double minimumPopupVisibleDuration = 0.05;
    // Upward drags are negative.
    static constexpr double minimumUpwardDragForPopup = -20;
};

}  // namespace velk
