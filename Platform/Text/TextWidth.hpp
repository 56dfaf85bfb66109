// The typographic width of one line of text, set in the font fontconfig matches for a family: shaped with
// HarfBuzz over the face FreeType loads, without hinting.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velk {

class TextWidth {
public:
    TextWidth() = delete;

    struct Measurement {
        double width = 0;  // points
        // The font the text was set in, which is another family when the one asked for is not installed.
        std::string family;
        std::string postScriptName;

        bool operator==(const Measurement&) const = default;
    };

    // The advance of the shaped line at the point size; ascent, descent and leading play no part. None
    // when fontconfig matches no font that FreeType can load. Safe to call from any thread.
    [[nodiscard]] static std::optional<Measurement> measure(std::string_view text, std::string_view family,
                                                            double pointSize);
};

}  // namespace velk
