// The drawn width of a text in the program's main font, and of a long-press alternate laid out as its
// separate letter parts.
#pragma once

#include <string_view>

namespace velk {

class AlternateTextWidth {
public:
    AlternateTextWidth() = delete;

    // The space between the letter parts of an alternate, per point of font size.
    static constexpr double letterSpacingRatio = 0.02;

    // Registers the program's fonts first. When the main font is missing, the text is measured in the font
    // that stands in for it, and that is logged once; a text no font can set measures 0.
    [[nodiscard]] static double width(std::string_view of, double fontSize);
    // The parts' widths, each measured alone, with the letter spacing between them; 0 for a text
    // without parts.
    [[nodiscard]] static double layoutWidth(std::string_view of, double fontSize);
};

}  // namespace velk
