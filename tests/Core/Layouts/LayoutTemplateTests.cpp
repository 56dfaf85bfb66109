/*
 * Pins down how a layout template answers for its rows and faces, with the small fixture family as
 * the worked example. A template is laid out for a touch arrangement, merged with a custom
 * mapping, filled so that each kept face is stated, reduced again to its canonical form, and
 * validated. Each test loads its own template, so changes made to one stay inside that test. The
 * expected tokens and faces are written out by hand; a changed fixture row or face means
 * recounting them here.
 */
#include "Core/Layouts/LayoutTemplate.hpp"

#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Layouts/LayoutResolver.hpp"
#include "Core/Layouts/LayoutTemplateFixture.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velk {
namespace {

using Size = KeyboardSize;
using Override = CustomizableMapping::Override;
using Tokens = std::set<std::string>;
using Ligatures = CustomizableMapping::Ligatures;

// These name the fixture's two variants under its own arrangement. They are also compared as
// ordered vectors, so compact has to stand before midSize.
const std::vector<Size> fullSize = {Size::fullSize};
const std::vector<Size> small = {Size::compact, Size::midSize};

// The fixture's full-size rows place q w e r / a s d / z x; its own touch rows q w e / a s; the other
// arrangements' touch rows add d and z between them.
TEST(LayoutTemplate, LayingOutSwapsOnlyTheTouchRows) {
    // Before laying out, the full-size rows are variant 0 and the touch rows variant 1; later
    // tests index geometry.variants by that order.
    const auto own = testing::fixtureTemplate();
    EXPECT_EQ(own.ownMobileGeometry, MobileGeometry::imperial);
    EXPECT_EQ(own.variants(), (std::vector<std::vector<Size>>{fullSize, small}));
    // Touch rows come first once laid out.
    const auto again = own.laidOut(std::nullopt);
    // Passing nullopt falls back to the template's own arrangement, imperial here.
    EXPECT_EQ(again.mobileGeometry, MobileGeometry::imperial);
    EXPECT_EQ(again.variants(), (std::vector<std::vector<Size>>{small, fullSize}));

    const auto tenColumn = own.laidOut(MobileGeometry::tenColumn);
    EXPECT_EQ(tenColumn.mobileGeometry, MobileGeometry::tenColumn);
    // Only mobileGeometry follows the switch; ownMobileGeometry goes on naming the family's own
    // arrangement.
    EXPECT_EQ(tenColumn.ownMobileGeometry, MobileGeometry::imperial);
    EXPECT_EQ(tenColumn.variants(), (std::vector<std::vector<Size>>{{Size::compact}, {Size::midSize}, fullSize}));
    // The full-size rows move from front to back unchanged, so index 0 means different rows before
    // and after laying out.
    EXPECT_EQ(tenColumn.geometry.variants.back(), own.geometry.variants.front());
    // A laid-out copy can be switched again: going back from ten columns gives the same template
    // as laying out directly.
    EXPECT_EQ(tenColumn.laidOut(MobileGeometry::imperial), again);
}

TEST(LayoutTemplate, TouchVariantsKeepTheTokensOfEveryArrangement) {
    const auto own = testing::fixtureTemplate();
    EXPECT_EQ(own.keptTokens(own.geometry.variants[0]), (Tokens{"a", "d", "e", "q", "r", "s", "w", "x", "z"}));
    // The touch rows place only q, w, e, a and s, yet d and z are kept because other arrangements
    // place them. No touch row places r or x, so those two are not kept.
    EXPECT_EQ(own.keptTokens(own.geometry.variants[1]), (Tokens{"a", "d", "e", "q", "s", "w", "z"}));
    // Hidden means kept but not placed: the seven kept tokens less the five placed ones leave d
    // and z.
    EXPECT_EQ(own.hiddenTokens(small), (Tokens{"d", "z"}));
    // One size alone is answered through the variant it belongs to.
    EXPECT_EQ(own.hiddenTokens({Size::compact}), (Tokens{"d", "z"}));
    EXPECT_EQ(own.hiddenTokens(fullSize), Tokens{});

    const auto tenColumn = own.laidOut(MobileGeometry::tenColumn);
    // The same seven tokens are kept here, so compact must place a, q and w, and midSize a, q, s,
    // w and z. Since d is hidden on both and under imperial too, it comes from the third
    // arrangement.
    EXPECT_EQ(tenColumn.hiddenTokens({Size::compact}), (Tokens{"d", "e", "s", "z"}));
    EXPECT_EQ(tenColumn.hiddenTokens({Size::midSize}), (Tokens{"d", "e"}));
}

TEST(LayoutTemplate, ACustomMappingReplacesTheCustomizablePartOnly) {
    const auto own = testing::fixtureTemplate();
    CustomizableMapping custom;
    custom.keys = {{"q", "\U00010451"}, {"w", "\U00010450"}};
    custom.slide = {{"q", "\U0001045B"}};
    custom.option = {{"w", "own"}};
    // The override is for the touch sizes, where d is hidden and q is placed, so q shows what must
    // survive.
    custom.overrides = {Override{small,
                                 {{"q", "\U0001045A"}, {"d", "\U00010452"}, {"D", "\U0001045C"}},
                                 {{"d", "\U00010452"}, {"D", "\U0001045C"}, {"q", "\U0001045A"}}}};
    // An empty table is not the same as nullopt; the comparison below requires it to come through
    // as an empty table.
    custom.ligatures = CustomizableMapping::Ligatures{};

    const auto mapping = own.customizedMapping(custom);
    EXPECT_EQ(mapping.geometry, own.mapping.geometry);
    EXPECT_EQ(mapping.capital, own.mapping.capital);
    EXPECT_EQ(mapping.customizable.keys, custom.keys);
    EXPECT_EQ(mapping.customizable.slide, custom.slide);
    EXPECT_EQ(mapping.customizable.ligatures, custom.ligatures);
    // A hidden token's tap and shift faces go by its base, its slide faces by the token itself.
    ASSERT_EQ(mapping.customizable.overrides.size(), 1u);
    // Both d and D have the base d, which the small variant hides, so only q is left of the three
    // key faces.
    EXPECT_EQ(mapping.customizable.overrides[0].keys, (CustomizableMapping::FaceMap{{"q", "\U0001045A"}}));
    // Only the lower-case d is itself a hidden token, so D keeps its slide face.
    EXPECT_EQ(mapping.customizable.overrides[0].slide,
              (CustomizableMapping::FaceMap{{"D", "\U0001045C"}, {"q", "\U0001045A"}}));
    // Option faces follow the custom letters' sounds; one set by hand wins; the template's own stay.
    EXPECT_EQ(mapping.customizable.option.at("q"), "t");
    // Left alone, w would get p, the sound of U+10450, as q does in the fixture's own mapping.
    EXPECT_EQ(mapping.customizable.option.at("w"), "own");
    EXPECT_EQ(mapping.customizable.option.at("x"), "\u014B");
}

TEST(LayoutTemplate, OptionFacesOfEarlierRecordsKeepOnlyThoseSetByHand) {
    const auto own = testing::fixtureTemplate();
    CustomizableMapping earlier;
    earlier.keys = {{"q", "\U00010451"}};
    // q: its automatic sound; w: the template's own face; x: the template's own; e and s: set by hand.
    earlier.option = {
        {"q", "t"}, {"w", own.mapping.customizable.option.at("w")}, {"x", "\u014B"}, {"e", "hand"}, {"s", "\u014B"}};
    // The face on s has the same text as the template's face on x and still counts as set by hand,
    // because a face is compared with what its own token would get.
    EXPECT_EQ(own.optionFacesSet(earlier), (CustomizableMapping::FaceMap{{"e", "hand"}, {"s", "\u014B"}}));
}

TEST(LayoutTemplate, FillingAddsTheTemplatesFacesForEveryKeptTokenOnly) {
    const auto own = testing::fixtureTemplate();
    // An empty mapping yields one override for each variant, full-size first, and nothing is
    // written to keys.
    const auto empty = own.filled({});
    ASSERT_EQ(empty.overrides.size(), 2u);
    EXPECT_EQ(empty.overrides[0].sizes, fullSize);
    EXPECT_EQ(empty.overrides[0].keys, own.mapping.customizable.keys);
    EXPECT_EQ(empty.overrides[1].sizes, small);
    auto smallFaces = own.mapping.customizable.keys;
    // Only the full-size rows place r and x, so the small variant does not keep them. R goes with
    // r, and x has no shift face to remove.
    std::erase_if(smallFaces,
                  [](const auto& entry) { return entry.first == "r" || entry.first == "R" || entry.first == "x"; });
    EXPECT_EQ(empty.overrides[1].keys, smallFaces);
    EXPECT_TRUE(empty.keys.empty());
    // Filling is idempotent: a mapping that is already filled comes back unchanged.
    EXPECT_EQ(own.filled(empty), empty);

    CustomizableMapping partial;
    partial.keys = {{"q", "\U00010451"}};
    const auto filled = own.filled(partial);
    EXPECT_EQ(filled.keys, partial.keys);
    // A face given in keys already holds for both variants; a template face in an override would
    // hide it.
    EXPECT_FALSE(filled.overrides[0].keys.contains("q"));
    EXPECT_FALSE(filled.overrides[1].keys.contains("q"));
    // Tap and shift faces are filled separately, so giving q leaves Q to be taken from the
    // template.
    EXPECT_EQ(filled.overrides[0].keys.at("Q"), own.mapping.customizable.keys.at("Q"));
}

TEST(LayoutTemplate, TheCanonicalFormStatesEachFaceOnce) {
    const auto own = testing::fixtureTemplate();
    // This refers into own, which is const and outlives each use below.
    const auto& templateQ = own.mapping.customizable.keys.at("q");

    // Faces that agree everywhere all go to keys.
    const auto agreeing = own.canonical(own.filled({}));
    // Agreement is asked only of variants that keep a token: r and x have a face on the full-size
    // variant alone and still go to keys.
    EXPECT_EQ(agreeing.keys, own.mapping.customizable.keys);
    EXPECT_TRUE(agreeing.overrides.empty());
    EXPECT_TRUE(agreeing.slide.empty());
    EXPECT_EQ(agreeing.ligatures, std::nullopt);

    // keysFace is what q should have in keys, nullopt meaning no entry, and canonicalOverrides is
    // what should remain beside it. With A on full-size and B on small, keys take A and only small
    // needs an override. With the template's face on small, keys take that one and full-size keeps
    // A as its override.
    const struct {
        const char* what;
        std::vector<Override> overrides;
        std::optional<std::string> keysFace;
        std::vector<Override> canonicalOverrides;
    } cases[] = {
        {"the template's face matches neither: the full-size face",
         {Override{fullSize, {{"q", "A"}}}, Override{small, {{"q", "B"}}}},
         "A",
         {Override{small, {{"q", "B"}}}}},
        {"the template's face matches one holder",
         {Override{fullSize, {{"q", "A"}}}, Override{small, {{"q", templateQ}}}},
         templateQ,
         {Override{fullSize, {{"q", "A"}}}}},
        {"a holder without a face: no face in keys",
         {Override{small, {{"q", "B"}}}},
         std::nullopt,
         {Override{small, {{"q", "B"}}}}},
    };
    for (const auto& c : cases) {
        CustomizableMapping given;
        given.overrides = c.overrides;
        given.slide = {{"q", "S"}};
        const auto canonical = own.canonical(given);
        const auto face = canonical.keys.find("q");
        // A missing entry becomes nullopt, so the case without a face in keys compares like the
        // others.
        EXPECT_EQ(face == canonical.keys.end() ? std::nullopt : std::optional(face->second), c.keysFace) << c.what;
        EXPECT_EQ(canonical.overrides, c.canonicalOverrides) << c.what;
        // The slide face given above is dropped in each case, whichever face ends up in keys.
        EXPECT_TRUE(canonical.slide.empty()) << c.what;
    }

    // Ligatures: kept when there are some; a template without rules gives its own value for none.
    CustomizableMapping withLigatures;
    withLigatures.ligatures = CustomizableMapping::Ligatures{{"\U00010479", {{"\U00010450", "\U00010451"}}}};
    EXPECT_EQ(own.canonical(withLigatures).ligatures, withLigatures.ligatures);
    // With no rules in the fixture's template, an empty table says no more than an absent one and
    // is reduced to nullopt.
    withLigatures.ligatures = CustomizableMapping::Ligatures{};
    EXPECT_EQ(own.canonical(withLigatures).ligatures, std::nullopt);
    auto ruled = own;
    ruled.mapping.customizable.ligatures = withLigatures.ligatures =
        CustomizableMapping::Ligatures{{"\U00010479", {{"\U00010450", "\U00010451"}}}};
    // An absent table stays absent even when the template has a rule; the rule is not copied into
    // the mapping.
    EXPECT_EQ(ruled.canonical(CustomizableMapping{}).ligatures, std::nullopt);
}

TEST(LayoutTemplate, PlacedKeysFollowTheRowsAndSkipKeysWithoutFaces) {
    auto own = testing::fixtureTemplate();
    // Removing the tap face is enough to leave e out, and the other keys keep their row order.
    own.mapping.customizable.keys.erase("e");
    const auto placed = own.placedKeys(own.mapping, own.geometry.variants[0]);
    std::vector<std::string> tokens;
    for (const auto& key : placed) {
        tokens.push_back(key.token);
    }
    EXPECT_EQ(tokens, (std::vector<std::string>{"q", "w", "r", "a", "s", "d", "z", "x"}));
    EXPECT_EQ(placed[0].faces.tap, "\U00010450");
    EXPECT_EQ(placed[0].faces.shift, "\U0001045A");
}

TEST(LayoutTemplate, LoadingReadsTheMappingAndAllThreeArrangements) {
    const auto own = testing::fixtureTemplate();
    EXPECT_EQ(own.layout, UserSettings::KeyboardLayout::igc);
    EXPECT_EQ(own.ownMobileGeometry, MobileGeometry::imperial);
    EXPECT_EQ(own.mobileGeometry, MobileGeometry::imperial);
    EXPECT_EQ(own.mobileGeometries.size(), 3u);
    EXPECT_EQ(own.geometry, own.mobileGeometries.at(MobileGeometry::imperial));
    // The declared option faces are kept apart from the completed ones.
    EXPECT_EQ(own.ownOptionFaces, (CustomizableMapping::FaceMap{{"x", "\u014B"}}));
    // The fixture declares an option face for x only; the p on q is completed from its letter,
    // U+10450.
    EXPECT_EQ(own.mapping.customizable.option.at("q"), "p");
    EXPECT_EQ(own.mapping.customizable.option.at("x"), "\u014B");

    // A family on a geometry that is no touch arrangement is no template.
    try {
        (void)KeyboardDefinitionLoader::loadTemplate(UserSettings::KeyboardLayout::velkDUVO,
                                                     &testing::templateFixtures(), std::make_shared<SilentLogger>());
        // Reached only when nothing was thrown; without it a template that loads would pass
        // unnoticed.
        ADD_FAILURE() << "a template on a square geometry loaded";
    } catch (const KeyboardDefinitionLoader::LoaderError& error) {
        EXPECT_EQ(error, KeyboardDefinitionLoader::LoaderError::invalidFormat("square is no mobile geometry"));
    }
}

TEST(LayoutTemplate, ACopyOfEveryBuiltInTemplateValidates) {
    for (const auto layout : UserSettings::allKeyboardLayouts) {
        const auto builtIn = KeyboardDefinitionLoader::loadTemplate(layout, nullptr, std::make_shared<SilentLogger>());
        auto custom = builtIn.mapping.customizable;
        // A loaded mapping holds the completed option faces, whereas in a custom mapping they
        // stand for faces set by hand, so the copy starts without them.
        custom.option.clear();
        for (const auto arrangement : allMobileGeometries) {
            EXPECT_NO_THROW((void)builtIn.laidOut(arrangement).validatedLayout(custom))
                << rawValue(layout) << " on " << rawValue(arrangement);
        }
    }
}

// The fixture's own mapping less its option faces, changed by each case.
TEST(LayoutTemplate, ValidationRefusesEachFaultWithItsCase) {
    const auto own = testing::fixtureTemplate();
    auto valid = own.mapping.customizable;
    valid.option.clear();
    // The unchanged mapping has to pass first, so that an error below can be put down to the one
    // change its case makes.
    EXPECT_NO_THROW((void)own.validatedLayout(valid));

    // In the fixture p and b are the tap and shift faces of q. The name or_ needs its underscore
    // because or is an operator token in C++.
    const std::string p = "\U00010450", t = "\U00010451", b = "\U0001045A", ar = "\U00010478", or_ = "\U00010479";
    // An error of nullopt marks a change that validation must accept; these cases show where a
    // neighbouring rule stops.
    const struct {
        const char* what;
        std::function<void(CustomizableMapping&)> change;
        std::optional<LayoutMappingError> error;
    } cases[] = {
        {"a face of two bindings", [](auto& m) { m.keys["q"] = "ab"; }, LayoutMappingError::notOneKeyBinding("ab")},
        {"an override of part of a variant",
         [&](auto& m) {
             // Under the fixture's own arrangement compact shares its variant with midSize, so
             // naming it alone covers only part of one.
             m.overrides = {Override{{Size::compact}, {{"q", t}}}};
         },
         LayoutMappingError::overrideNotOneVariant({Size::compact})},
        {"an override naming a variant's sizes in another order",
         [&](auto& m) {
             // Sizes are matched as a set: neither the order nor the repeated midSize matters.
             m.overrides = {Override{{Size::midSize, Size::compact, Size::midSize}, {{"e", "1"}}}};
         },
         std::nullopt},
        {"overlapping overrides",
         [&](auto& m) {
             // Both overrides give e a face for the same sizes, which leaves no single answer, and
             // the error names that token.
             m.overrides = {Override{small, {{"e", "1"}}}, Override{small, {{"e", "2"}}}};
         },
         LayoutMappingError::doesNotLayOut(LayoutResolver::ResolutionError::overridesOverlap("e"))},
        {"a placed key without a face", [](auto& m) { m.keys.erase("a"); },
         LayoutMappingError::doesNotLayOut(LayoutResolver::ResolutionError::unmappedToken("a"))},
        {"a slide face other than the shift face", [&](auto& m) { m.slide["q"] = t; },
         LayoutMappingError::slideDiffersFromShift("q")},
        {"a slide face where there is no shift face", [&](auto& m) { m.slide["x"] = t; },
         LayoutMappingError::slideDiffersFromShift("x")},
        {"a slide face equal to the shift face", [&](auto& m) { m.slide["q"] = b; }, std::nullopt},
        {"one letter on two keys", [&](auto& m) { m.keys["w"] = p; },
         LayoutMappingError::tapFaceOnTwoKeys(p, fullSize)},
        {"a letter and the same letter after the suppressor", [&](auto& m) { m.keys["x"] = "\u205E" + p; },
         std::nullopt},
        {"one mark on two keys",
         [](auto& m) {
             // Unlike the letter case above, a mark may repeat, here on both the tap and the shift
             // faces.
             m.keys["q"] = m.keys["w"] = ".";
             m.keys["Q"] = m.keys["W"] = "!";
         },
         std::nullopt},
        {"a ligature spelled through another that it spells",
         [&](auto& m) {
             // A cycle of two: the first is spelled with the second, and the second with the
             // first. The error names the first.
             m.ligatures = Ligatures{{ar, {{or_, p}}}, {or_, {{ar, t}}}};
         },
         LayoutMappingError::ligatureSpelledThroughItself(ar)},
        {"a ligature spelled with itself, whose swipe routes never end",
         [&](auto& m) {
             // Direct self-reference is reported as an overlong chain, not as the cycle above, and
             // the error names no ligature.
             m.ligatures = Ligatures{{ar, {{ar, p}}}};
         },
         LayoutMappingError::ligatureChainsTooLong()},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so changes do not add up.
        auto custom = valid;
        c.change(custom);
        // Two empty optionals compare equal, so this one check serves both the refused and the
        // accepted cases.
        const auto error = testing::thrown<LayoutMappingError>([&] { (void)own.validatedLayout(custom); });
        EXPECT_EQ(error, c.error) << c.what << (error ? std::string(": ") + error->what() : std::string());
    }
}

TEST(LayoutTemplate, ALetterMayHaveSixtyFourSwipeRoutes) {
    // Eight keys carry p as their shift face; a ligature spelled p p then has 8 × 8 routes.
    const auto own = testing::fixtureTemplate();
    auto custom = own.mapping.customizable;
    custom.option.clear();
    const std::string p = "\U00010450", ligature = "\U00010478";
    // The key x is left out to keep the count at eight. The tap face of q is p as well, but that
    // adds no ninth key.
    for (const auto* shifted : {"Q", "W", "E", "R", "A", "S", "D", "Z"}) {
        custom.keys[shifted] = p;
    }
    custom.ligatures = Ligatures{{ligature, {{p, p}}}};
    EXPECT_NO_THROW((void)own.validatedLayout(custom));

    // Typing the ligature directly from x adds one route to the 64, and the 65th is refused.
    custom.keys["x"] = ligature;
    try {
        (void)own.validatedLayout(custom);
        ADD_FAILURE() << "65 routes passed";
    } catch (const LayoutMappingError& error) {
        EXPECT_EQ(error, LayoutMappingError::tooManySwipeRoutes(ligature));
    }
}

}  // namespace
}  // namespace velk
