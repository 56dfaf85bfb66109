// The letter keys of a layout as a swipe is read against them: which keys type each letter, and the routes
// of keys by which a letter can be swiped, a ligature also through the keys of its parts in turn.
#pragma once

#include "Core/Appearance/Rect.hpp"
#include "Core/Keys/KeyModel.hpp"
#include "Core/Swipe/SwipeKeyGeometry.hpp"
#include "Platform/Foundation/Error.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace velk {

// A value; nothing is half-built: every failure throws LayoutError.
class SwipeKeyMap {
public:
    SwipeKeyMap() = delete;

    // Ligature glyph to the two-letter spellings that form it, as a key mapping stores them.
    using Ligatures = std::map<std::string, std::vector<std::vector<std::string>>>;
    // The key indices swiped in turn to type one letter.
    using Route = std::vector<std::size_t>;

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

    // A key as the keyboard placed it.
    struct LaidOutKey {
        KeyModel key;
        Rect frame;
    };

    // The most swipe routes one letter may have.
    static constexpr std::size_t maximumRoutesPerLetter = 64;
    // The most steps the route walk may take through chained ligatures, over all letters together.
    static constexpr std::size_t maximumRouteWalkSteps = 10000;

    // The letter keys among the keys (all sizes of a layer), keys of one identifier sharing an index, and the
    // routes of every letter they type and of every ligature.
    SwipeKeyMap(const std::vector<KeyModel>& keys, const std::optional<Ligatures>& ligatures);

    // Each letter key's identifier once, in the order first met; a key's index is its place here.
    [[nodiscard]] const std::vector<std::string>& keyIdentifiers() const { return keyIdentifiers_; }
    // Every route of each letter: its own keys first, then each ligature spelling's routes in table order.
    [[nodiscard]] const std::map<std::string, std::vector<Route>>& routesByLetter() const { return routesByLetter_; }

    // Where the map's keys sit when laid out as given. Keys outside the map that type no letter are passed
    // over; a letter key outside the map, a map key placed twice, or no map key placed with a width (the
    // median width must be above 0), is refused.
    [[nodiscard]] SwipeKeyGeometry geometry(std::span<const LaidOutKey> laidOutAs) const;

    // The characters the faces type as letters: a face, less one leading ligature suppressor, that is one
    // character with the letter property.
    [[nodiscard]] static std::set<std::string> letters(const std::vector<std::string>& onFaces);

    // A character key that types at least one letter on its tap, shift or capital face.
    [[nodiscard]] static bool isLetterKey(const KeyModel& key);

    // Route counts by the same walk as the routes themselves, for every letter of the key counts and of the
    // ligature table, the parts of ligatures included. Counts saturate rather than overflow.
    [[nodiscard]] static std::map<std::string, std::size_t> routeCounts(
        const std::map<std::string, std::size_t>& keyCountsByLetter, const std::optional<Ligatures>& ligatures);

private:
    std::vector<std::string> keyIdentifiers_;
    std::map<std::string, std::vector<Route>> routesByLetter_;
};

}  // namespace velk
