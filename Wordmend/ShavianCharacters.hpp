// What belongs to a word in Shavian text: the marks with a fixed role, the sets of word-internal
// punctuation, and pure tests over single Unicode scalars.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace velk {

class ShavianCharacters {
public:
    ShavianCharacters() = delete;

    // A fixed, unordered set of scalars.
    template <std::size_t N>
    struct ScalarSet {
        std::array<char32_t, N> members;

        [[nodiscard]] constexpr bool contains(char32_t scalar) const {
            for (const char32_t member : members) {
                if (member == scalar) {
                    return true;
                }
            }
            return false;
        }
        [[nodiscard]] constexpr std::size_t size() const { return N; }
        [[nodiscard]] constexpr auto begin() const { return members.begin(); }
        [[nodiscard]] constexpr auto end() const { return members.end(); }
    };

    struct ClosedScalarRange {
        char32_t lowerBound;
        char32_t upperBound;
        [[nodiscard]] constexpr bool contains(char32_t scalar) const {
            return scalar >= lowerBound && scalar <= upperBound;
        }
    };

    // The namer dot marks a proper name.
    static constexpr char32_t namerDot = U'\u00B7';
    // The acrophony dot, written before a word to mark it as an acronym.
    static constexpr char32_t acrophonyDot = U'\u2E30';
    static constexpr char32_t wordJoiner = U'\u2060';
    // Variation selector 15: text presentation of the scalar before it.
    static constexpr char32_t textPresentationSelector = U'\uFE0E';
    static constexpr char32_t softHyphen = U'\u00AD';
    static constexpr char32_t apostrophe = U'\u0027';
    static constexpr char32_t hyphen = U'\u002D';

    // The ASCII apostrophe, right and left single quotation marks, the single high-reversed-9 quotation
    // mark and the modifier letter apostrophe.
    static constexpr ScalarSet<5> apostrophes{{U'\u0027', U'\u2019', U'\u2018', U'\u201B', U'\u02BC'}};
    // The apostrophes and the hyphen: the marks that may stand inside a dictionary entry's word.
    static constexpr ScalarSet<6> entryPunctuation{{U'\u0027', U'\u2019', U'\u2018', U'\u201B', U'\u02BC', hyphen}};
    // The entry punctuation and _ # $: the marks the word-start scan lets stand between word characters.
    static constexpr ScalarSet<9> wordInternalPunctuation{
        {U'\u0027', U'\u2019', U'\u2018', U'\u201B', U'\u02BC', hyphen, U'_', U'#', U'$'}};
    // The non-alphanumeric scalars that count as word characters.
    static constexpr ScalarSet<3> wordCharacters{{namerDot, acrophonyDot, wordJoiner}};

    // The Shavian block.
    static constexpr ClosedScalarRange letterRange{0x10450, 0x1047F};

    // UTF-8 of the namer dot alone.
    static constexpr std::string_view namerMarker = "\u00B7";
    // The acrophony dot is always written with a word joiner behind it.
    static constexpr std::string_view acrophonyMarker = "\u2E30\u2060";

    [[nodiscard]] static constexpr bool isShavianLetter(char32_t scalar) { return letterRange.contains(scalar); }
    // General categories L, M and N, less the text presentation selector (a nonspacing mark).
    [[nodiscard]] static bool isAlphanumeric(char32_t scalar);
    [[nodiscard]] static bool isWordCharacter(char32_t scalar);
    // Terminal_Punctuation, Quotation_Mark, or the categories Pe and Pf.
    [[nodiscard]] static bool isClosingPunctuation(char32_t scalar);
    // Quotation_Mark, or the categories Ps and Pi. A quotation mark both opens and closes.
    [[nodiscard]] static bool isOpeningPunctuation(char32_t scalar);

    // The scalars without any text presentation selector.
    [[nodiscard]] static std::u32string ignoringTextPresentation(std::u32string_view scalars);

    // The number of scalars at the end of the text that make up the word ending there (0 when the text
    // does not end in a word). A word-internal mark is taken into the word when a word character stands
    // before it. Counts scalars, not grapheme clusters.
    [[nodiscard]] static std::size_t wordStartOffset(std::u32string_view scalars,
                                                     const std::function<bool(char32_t)>& isWordCharacter);
};

}  // namespace velk
