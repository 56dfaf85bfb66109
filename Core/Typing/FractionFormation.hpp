// Turns digits, a slash and digits into a fraction of superscript and subscript digits when the number
// ends, and a formed fraction back into its digits on backspace.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

class SettingsProvider;
class TextInputContext;

// Process-wide, main thread only.
class FractionFormation {
public:
    FractionFormation() = delete;

    // Between the numerator and the denominator of a formed fraction.
    static constexpr std::string_view fractionSlash = "\u2044";

    // Replaces the provider whose autoFormFractions is read (none at start, and none reads the user's settings
    // directly).
    static void configureSettings(std::shared_ptr<SettingsProvider> settings);

    // Called before a glyph that ends a word is inserted, with that glyph. When the text before the
    // caret ends with ASCII digits, "/" and ASCII digits (not part of a longer run of slashes and
    // digits), replaces them by the fraction and returns it; the caller then inserts the glyph.
    static std::optional<std::string> tryFormFraction(TextInputContext& proxy, std::string_view beforeChar);

    // When a formed fraction ends the text before the caret, gives back its digits and "/" and returns
    // true; otherwise runs the ordinary deletion and returns false.
    static bool handleBackspace(TextInputContext& proxy, const std::function<void()>& performDelete);
};

}  // namespace velk
