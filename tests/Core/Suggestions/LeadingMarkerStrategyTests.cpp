// The two scripts' word markers: the Shavian dots and the Latin leading capital.
#include "Core/Suggestions/CapitalizingLeadingLetter.hpp"
#include "Core/Suggestions/LatinCapitalMarkerStrategy.hpp"
#include "Core/Suggestions/ShavianMarkerStrategy.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velk {
namespace {

// The acrophony marker is two code points, the dot and a word joiner, which have to be split off
// and put back together.
const std::string namer = "\u00B7", acrophony = "\u2E30\u2060";
const std::string london = "𐑤𐑳𐑯𐑛𐑩𐑯", nasa = "𐑯𐑨𐑕𐑩", monday = "𐑥𐑳𐑯𐑛𐑱", may = "𐑥𐑱";

TEST(ShavianMarkerStrategy, SplitsOffTheFirstDotAndReappliesIt) {
    const ShavianMarkerStrategy strategy(true);
    struct Case {
        std::string word;
        std::optional<std::string> marker;
        std::string bare;
    };
    const Case cases[] = {
        {namer + london, namer, london},
        {acrophony + nasa, acrophony, nasa},
        {acrophony + namer + nasa, acrophony, namer + nasa},  // the acrophony dot is tried first
        {london, std::nullopt, london},
        {"\u2E30" + nasa, std::nullopt, "\u2E30" + nasa},  // the dot is only a marker with its word joiner
        {"", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        // Only one marker comes off: with both dots typed, the namer dot stays in the bare word.
        // Where a marker was found, reapplying it must give back the exact word.
        EXPECT_EQ(strategy.split(c.word), (LeadingMarkerStrategy::Split{c.marker, c.bare})) << c.word;
        if (c.marker) {
            EXPECT_EQ(strategy.reapply(*c.marker, c.bare), c.word);
        }
    }
}

TEST(ShavianMarkerStrategy, JudgesMarkersOnCandidates) {
    const ShavianMarkerStrategy strategy(true);
    EXPECT_TRUE(strategy.formsAttestationTiers());
    EXPECT_FALSE(ShavianMarkerStrategy(false).formsAttestationTiers());

    // A marker cannot be put on a candidate that already carries a different one; the same marker
    // or none at all is no obstacle.
    EXPECT_TRUE(strategy.synthesisWouldBeInvalid(namer, acrophony + nasa));
    EXPECT_FALSE(strategy.synthesisWouldBeInvalid(namer, namer + london));
    EXPECT_FALSE(strategy.synthesisWouldBeInvalid(namer, london));

    // A candidate counts as attested when it carries the marker itself, not when its bare word
    // merely matches.
    EXPECT_TRUE(strategy.isAttested(namer + london, namer));
    EXPECT_FALSE(strategy.isAttested(london, namer));

    EXPECT_TRUE(strategy.declaresAcronym(acrophony + nasa));
    EXPECT_FALSE(strategy.declaresAcronym(namer + london));

    // The candidate comes first and the typed word second: the marker is untyped when the
    // candidate has it and the typed word does not.
    EXPECT_TRUE(strategy.introducesUntypedMarker(namer + london, london));
    EXPECT_FALSE(strategy.introducesUntypedMarker(namer + london, namer + london));
    EXPECT_FALSE(strategy.introducesUntypedMarker(london, namer + london));
}

// The strategy is asked about the dotted candidate and judges its bare word, so a dotted weekday
// is refused. The undotted London is refused too, as it has no namer dot to add.
TEST(ShavianMarkerStrategy, AddsOnlyTheNamerDotAndNeverToWeekdaysOrMonths) {
    const ShavianMarkerStrategy strategy(true);
    EXPECT_EQ(ShavianMarkerStrategy::undottedNames().size(), 20U);
    EXPECT_TRUE(strategy.mayAddMarker(namer + london));
    EXPECT_FALSE(strategy.mayAddMarker(namer + monday));
    EXPECT_FALSE(strategy.mayAddMarker(namer + may));
    EXPECT_FALSE(strategy.mayAddMarker(acrophony + nasa));
    EXPECT_FALSE(strategy.mayAddMarker(london));
}

// Unlike a Shavian dot, the capital is part of the spelling, so the marker is a copy and the bare
// word stays whole. É is two bytes in UTF-8 and must be taken as one letter.
TEST(LatinCapitalMarkerStrategy, TakesTheLeadingCapitalAsMarkerAndKeepsTheWord) {
    const LatinCapitalMarkerStrategy strategy(false);
    EXPECT_EQ(strategy.split("London"), (LeadingMarkerStrategy::Split{"L", "London"}));
    EXPECT_EQ(strategy.split("\u00C9mile"), (LeadingMarkerStrategy::Split{"\u00C9", "\u00C9mile"}));
    EXPECT_EQ(strategy.split("london"), (LeadingMarkerStrategy::Split{std::nullopt, "london"}));
    EXPECT_EQ(strategy.split("4th"), (LeadingMarkerStrategy::Split{std::nullopt, "4th"}));
    EXPECT_EQ(strategy.split(""), (LeadingMarkerStrategy::Split{std::nullopt, ""}));

    // Whatever marker is passed, the word's own first letter is capitalised.
    struct Case {
        std::string word;
        std::string expected;
    };
    const Case cases[] = {
        {"london", "London"}, {"\u00E9mile", "\u00C9mile"}, {"4th", "4th"}, {"NASA", "NASA"}, {"", ""},
    };
    // Passing "X" shows that the marker is ignored: "london" becomes "London", not "Xondon". The
    // strategy and the free function must agree on each word.
    for (const Case& c : cases) {
        EXPECT_EQ(strategy.reapply("X", c.word), c.expected) << c.word;
        EXPECT_EQ(capitalizingLeadingLetter(c.word), c.expected) << c.word;
    }
    EXPECT_FALSE(strategy.synthesisWouldBeInvalid("L", "London"));
    EXPECT_FALSE(strategy.isAttested("London", "L"));
}

TEST(LatinCapitalMarkerStrategy, KnowsAcronymsAndUntypedCapitals) {
    const LatinCapitalMarkerStrategy strategy(false);
    struct Case {
        std::string word;
        bool acronym;
    };
    // Judging by these words, an acronym needs two capitals and no small letter; digits may stand
    // between, as in B2B. A single A is left as an ordinary word.
    const Case cases[] = {
        {"NASA", true}, {"UK", true}, {"A", false}, {"London", false}, {"nasa", false}, {"42", false}, {"B2B", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strategy.declaresAcronym(c.word), c.acronym) << c.word;
        // An acronym's capitals are no sign of a sentence start or a name, so mayAddMarker gives
        // the opposite answer on each of these words.
        EXPECT_EQ(strategy.mayAddMarker(c.word), !c.acronym) << c.word;
    }
    EXPECT_TRUE(strategy.introducesUntypedMarker("London", "london"));
    EXPECT_FALSE(strategy.introducesUntypedMarker("London", "London"));
    EXPECT_FALSE(strategy.introducesUntypedMarker("london", "London"));
    // An empty candidate has no first letter and so introduces nothing.
    EXPECT_FALSE(strategy.introducesUntypedMarker("", "london"));
}

}  // namespace
}  // namespace velk
