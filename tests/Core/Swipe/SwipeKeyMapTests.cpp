#include "Core/Swipe/SwipeKeyMap.hpp"

#include "Platform/Foundation/Text.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace velk {
namespace {

// Shavian letters and ligatures used below.
const std::string peep = "\U00010450";
const std::string tot = "\U00010451";
const std::string roar = "\U0001046E";
const std::string ado = "\U00010469";
const std::string array = "\U0001047C";  // ado + roar
const std::string are = "\U00010478";
const std::string ah = "\U0001046D";
const std::string suppressor = "\u205E";

// Distinct one-character glyphs for long ligature tables.
std::string glyph(std::size_t index) { return text::utf8(static_cast<char32_t>(0x4E00 + index)); }

// A chain of ligatures, each spelled by the one before it and the given letter.
SwipeKeyMap::Ligatures chain(std::size_t links, const std::string& bottom, const std::string& letter,
                             std::size_t spellingsPerLink) {
    SwipeKeyMap::Ligatures ligatures;
    std::string previous = bottom;
    for (std::size_t link = 0; link < links; ++link) {
        ligatures[glyph(link)] = std::vector<std::vector<std::string>>(spellingsPerLink, {previous, letter});
        previous = glyph(link);
    }
    return ligatures;
}

std::optional<SwipeKeyMap::LayoutError> routeCountError(const std::map<std::string, std::size_t>& keys,
                                                        const SwipeKeyMap::Ligatures& ligatures) {
    return testing::thrown<SwipeKeyMap::LayoutError>([&] { (void)SwipeKeyMap::routeCounts(keys, ligatures); });
}

TEST(SwipeKeyMap, LettersAreOneLetterCharacterPerFace) {
    struct Case {
        std::string face;
        bool isLetter;
    };
    const Case cases[] = {
        {peep, true},        {suppressor + tot, true},
        {"a", true},         {"e\u0301", true},  // one character of two scalars
        {suppressor, false}, {suppressor + suppressor + peep, false},
        {peep + tot, false}, {"", false},
        {"\u00B7", false},   {"7", false},
        {" ", false},
    };
    for (const auto& c : cases) {
        const auto found = SwipeKeyMap::letters({c.face});
        if (c.isLetter) {
            const std::string letter = c.face.starts_with(suppressor) ? c.face.substr(suppressor.size()) : c.face;
            EXPECT_EQ(found, std::set<std::string>{letter}) << c.face;
        } else {
            EXPECT_TRUE(found.empty()) << c.face;
        }
    }
    EXPECT_EQ(SwipeKeyMap::letters({peep, suppressor + peep, ",", tot}), (std::set<std::string>{peep, tot}));
}

TEST(SwipeKeyMap, RouteCountsAddLigatureSpellingProducts) {
    const std::map<std::string, std::size_t> keys{{peep, 1}, {ado, 2}, {roar, 3}, {array, 1}};
    EXPECT_EQ(SwipeKeyMap::routeCounts(keys, std::nullopt), keys);
    EXPECT_EQ(SwipeKeyMap::routeCounts(keys, SwipeKeyMap::Ligatures{}), keys);

    // array has its own key and the spelling ado + roar; are has no key of its own and is spelled
    // through array, and ah (no key) appears with no routes.
    const SwipeKeyMap::Ligatures ligatures{{array, {{ado, roar}}}, {are, {{array, roar}, {ah, roar}}}};
    const auto counts = SwipeKeyMap::routeCounts(keys, ligatures);
    EXPECT_EQ(counts, (std::map<std::string, std::size_t>{
                          {peep, 1}, {ado, 2}, {roar, 3}, {array, 1 + 2 * 3}, {are, 7 * 3 + 0}, {ah, 0}}));
}

TEST(SwipeKeyMap, RouteCountsRefuseMalformedLigatures) {
    const SwipeKeyMap::Ligatures cases[] = {
        {{peep + tot, {{ado, roar}}}},        {{array, {{ado}}}},
        {{array, {{ado, roar, peep}}}},       {{array, {{ado, roar + roar}}}},
        {{array, {{ado, roar}, {"", roar}}}},
    };
    for (const auto& ligatures : cases) {
        EXPECT_EQ(routeCountError({}, ligatures), SwipeKeyMap::LayoutError::malformedLigature(ligatures.begin()->first))
            << ligatures.begin()->first;
    }
}

TEST(SwipeKeyMap, RouteWalkStopsOnCyclesAndLongChains) {
    // array spelled through are, which is spelled through array.
    const SwipeKeyMap::Ligatures cycle{{array, {{are, roar}}}, {are, {{array, ado}}}};
    EXPECT_EQ(routeCountError({{roar, 1}}, cycle), SwipeKeyMap::LayoutError::routeWalkTooLong());

    // A chain of distinct ligatures: a short one passes, one longer than the walk allows is refused.
    EXPECT_EQ(SwipeKeyMap::routeCounts({{peep, 1}, {tot, 1}}, chain(100, peep, tot, 1)).at(glyph(99)), 1u);
    EXPECT_EQ(routeCountError({{peep, 1}, {tot, 1}}, chain(SwipeKeyMap::maximumRouteWalkSteps, peep, tot, 1)),
              SwipeKeyMap::LayoutError::routeWalkTooLong());
}

TEST(SwipeKeyMap, RouteCountsSaturateInsteadOfOverflowing) {
    // Each link doubles the routes of the one below it: 2^80 routes at the top.
    const auto counts = SwipeKeyMap::routeCounts({{peep, 1}}, chain(80, peep, peep, 2));
    EXPECT_EQ(counts.at(glyph(79)), std::numeric_limits<std::size_t>::max());
    EXPECT_EQ(counts.at(glyph(9)), 1024u);
}

}  // namespace
}  // namespace velk
