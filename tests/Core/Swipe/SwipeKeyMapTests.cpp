#include "Core/Swipe/SwipeKeyMap.hpp"

#include "Platform/Foundation/Text.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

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

// A character key typing the letter, with an optional shift face.
KeyModel letterKey(const std::string& identifier, const std::string& output,
                   std::optional<std::string> shifted = std::nullopt) {
    return KeyModel({.identifier = identifier, .primaryLabel = output, .shiftedOutput = std::move(shifted)});
}

KeyModel namedKey(const std::string& identifier) {
    return KeyModel({.identifier = identifier, .primaryLabel = identifier, .keyType = KeyType::special});
}

using Routes = std::vector<SwipeKeyMap::Route>;

std::optional<SwipeKeyMap::LayoutError> mapError(const std::vector<KeyModel>& keys,
                                                 const std::optional<SwipeKeyMap::Ligatures>& ligatures) {
    return testing::thrown<SwipeKeyMap::LayoutError>([&] { (void)SwipeKeyMap(keys, ligatures); });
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

TEST(SwipeKeyMap, IndexesEachLetterKeyOnceInTheOrderFirstMet) {
    // The same key at two sizes, a key typing one letter on two faces, and keys that type no letter.
    const std::vector<KeyModel> keys{
        namedKey("shift"),        letterKey("q", peep, tot), letterKey("7", "7"),
        letterKey("w", ado, ado), letterKey("q", peep, tot), letterKey("e", roar, std::string(",")),
    };
    const SwipeKeyMap map(keys, std::nullopt);
    EXPECT_EQ(map.keyIdentifiers(), (std::vector<std::string>{"q", "w", "e"}));
    EXPECT_EQ(map.routesByLetter(),
              (std::map<std::string, Routes>{{peep, {{0}}}, {tot, {{0}}}, {ado, {{1}}}, {roar, {{2}}}}));

    EXPECT_EQ(mapError({letterKey("1", "1", std::string("!")), namedKey("space")}, std::nullopt),
              SwipeKeyMap::LayoutError::noLetterKeys());
    EXPECT_EQ(mapError({}, std::nullopt), SwipeKeyMap::LayoutError::noLetterKeys());
}

TEST(SwipeKeyMap, RoutesLigaturesThroughTheKeysOfTheirParts) {
    // ado on two keys, roar on three, array on one of its own; are has no key and is spelled through array.
    const std::vector<KeyModel> keys{letterKey("a", ado),  letterKey("b", ado),  letterKey("c", roar),
                                     letterKey("d", roar), letterKey("e", roar), letterKey("f", array)};
    const SwipeKeyMap::Ligatures ligatures{{array, {{ado, roar}}}, {are, {{array, roar}}}};
    const SwipeKeyMap map(keys, ligatures);
    const Routes arrayRoutes{{5}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}};
    EXPECT_EQ(map.routesByLetter().at(array), arrayRoutes);

    // The chained ligature: each route of array followed by each key of roar, array's own key first.
    Routes areRoutes;
    for (const auto& route : arrayRoutes) {
        for (const std::size_t last : {2, 3, 4}) {
            auto chained = route;
            chained.push_back(last);
            areRoutes.push_back(chained);
        }
    }
    EXPECT_EQ(map.routesByLetter().at(are), areRoutes);
    EXPECT_EQ(areRoutes.size(), SwipeKeyMap::routeCounts({{ado, 2}, {roar, 3}, {array, 1}}, ligatures).at(are));
    // A letter that only spells a ligature and has no key is not routed.
    EXPECT_FALSE(map.routesByLetter().contains(ah));
}

TEST(SwipeKeyMap, RefusesLigatureTablesItCannotRoute) {
    const std::vector<KeyModel> keys{letterKey("a", ado), letterKey("b", roar)};
    EXPECT_EQ(mapError(keys, SwipeKeyMap::Ligatures{{array, {{ado, roar, peep}}}}),
              SwipeKeyMap::LayoutError::malformedLigature(array));
    EXPECT_EQ(mapError(keys, SwipeKeyMap::Ligatures{{array, {{array, roar}}}}),
              SwipeKeyMap::LayoutError::routeWalkTooLong());
    EXPECT_EQ(mapError(keys, chain(SwipeKeyMap::maximumRouteWalkSteps, ado, roar, 1)),
              SwipeKeyMap::LayoutError::routeWalkTooLong());
}

TEST(SwipeKeyMap, PlacesItsKeysAtTheCentresOfTheirFrames) {
    const std::vector<KeyModel> keys{letterKey("a", peep), letterKey("b", tot), letterKey("c", ado),
                                     letterKey("d", roar), letterKey("e", ah)};
    const SwipeKeyMap map(keys, std::nullopt);
    // Widths 40, 44, 50, 60: the upper middle one; e is not laid out at this size; shift is no map key.
    const std::vector<SwipeKeyMap::LaidOutKey> laidOut{
        {keys[1], {100, 0, 44, 50}},  {namedKey("shift"), {0, 50, 90, 50}}, {keys[0], {0, 0, 40, 50}},
        {keys[3], {200, 50, 60, 40}}, {keys[2], {50, 0, 50, 50}},
    };
    const SwipeKeyGeometry geometry = map.geometry(laidOut);
    EXPECT_EQ(geometry.keyWidth, 50);
    EXPECT_EQ(geometry.keyCentres, (std::vector<std::optional<Point>>{Point{20, 25}, Point{122, 25}, Point{75, 25},
                                                                      Point{230, 70}, std::nullopt}));
}

TEST(SwipeKeyMap, RefusesKeysLaidOutAgainstIt) {
    const std::vector<KeyModel> keys{letterKey("a", peep), letterKey("b", tot)};
    const SwipeKeyMap map(keys, std::nullopt);
    const auto layOutError = [&](const std::vector<SwipeKeyMap::LaidOutKey>& laidOut) {
        return testing::thrown<SwipeKeyMap::LayoutError>([&] { (void)map.geometry(laidOut); });
    };
    struct Case {
        const char* what;
        std::vector<SwipeKeyMap::LaidOutKey> laidOut;
        SwipeKeyMap::LayoutError error;
    };
    const Case cases[] = {
        {"a key placed twice",
         {{keys[0], {0, 0, 40, 40}}, {keys[1], {40, 0, 40, 40}}, {keys[0], {80, 0, 40, 40}}},
         SwipeKeyMap::LayoutError::keyLaidOutTwice("a")},
        {"a letter key of another layout",
         {{keys[0], {0, 0, 40, 40}}, {letterKey("z", ado), {40, 0, 40, 40}}},
         SwipeKeyMap::LayoutError::letterKeyNotInMap("z")},
        {"no map key", {{namedKey("space"), {0, 0, 200, 40}}}, SwipeKeyMap::LayoutError::noMapKeyLaidOut()},
        {"nothing", {}, SwipeKeyMap::LayoutError::noMapKeyLaidOut()},
        // Paths are measured in key widths, so keys without width cannot be swiped over.
        {"keys without width",
         {{keys[0], {0, 0, 0, 40}}, {keys[1], {0, 0, 0, 40}}},
         SwipeKeyMap::LayoutError::noMapKeyLaidOut()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layOutError(c.laidOut), c.error) << c.what;
    }
}

}  // namespace
}  // namespace velk
