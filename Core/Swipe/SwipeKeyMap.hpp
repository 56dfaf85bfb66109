// The parts of the swipe key map that layout validation needs: which faces type letters, and how many
// swipe routes each letter has once ligatures are counted.
#pragma once

#include "Platform/Foundation/Error.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velk {

class SwipeKeyMap {
public:
    // Ligature glyph to the two-letter spellings that form it, as a key mapping stores them.
    using Ligatures = std::map<std::string, std::vector<std::vector<std::string>>>;

    class LayoutError : public Error {
    public:
        enum class Kind {
            malformedLigature,
            keyLaidOutTwice,
            letterKeyNotInMap,
            noLetterKeys,
            noMapKeyLaidOut,
            routeWalkTooLong,
        };

        [[nodiscard]] static LayoutError malformedLigature(std::string text);
        [[nodiscard]] static LayoutError keyLaidOutTwice(std::string text);
        [[nodiscard]] static LayoutError letterKeyNotInMap(std::string text);
        [[nodiscard]] static LayoutError noLetterKeys();
        [[nodiscard]] static LayoutError noMapKeyLaidOut();
        [[nodiscard]] static LayoutError routeWalkTooLong();

        [[nodiscard]] Kind kind() const { return kind_; }
        // The text of the cases that carry one; empty for the others.
        [[nodiscard]] const std::string& text() const { return text_; }

        friend bool operator==(const LayoutError& a, const LayoutError& b) {
            return a.kind_ == b.kind_ && a.text_ == b.text_;
        }

    private:
        LayoutError(Kind kind, std::string text);

        Kind kind_;
        std::string text_;
    };

    // The most swipe routes one letter may have.
    static constexpr std::size_t maximumRoutesPerLetter = 64;
    // The most steps the route count may take through chained ligatures.
    static constexpr std::size_t maximumRouteWalkSteps = 10000;

    // The characters the faces type as letters: a face, less one leading ligature suppressor, that is one
    // character with the letter property.
    [[nodiscard]] static std::set<std::string> letters(const std::vector<std::string>& onFaces);

    // Route counts per letter: its own keys, plus for each ligature spelling the product of its two
    // parts' counts. Covers every letter of the key counts and of the ligatures. Counts saturate far above
    // maximumRoutesPerLetter rather than overflow. Throws LayoutError.
    [[nodiscard]] static std::map<std::string, std::size_t> routeCounts(
        const std::map<std::string, std::size_t>& keyCountsByLetter, const std::optional<Ligatures>& ligatures);
};

}  // namespace velk
