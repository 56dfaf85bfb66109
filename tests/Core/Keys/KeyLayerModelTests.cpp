/*
 * Builds small keyboard layers from helper functions and checks what the model derives from them:
 * neighbouring letters, key positions, visible rows, row widths, the target of Caps Lock and the
 * spelling rules that follow from shifted keys. Keys and rows carry conditions under which they
 * show, so many tests ask the same layer under different sets of conditions. Layers that break a
 * rule must end the program with a telling message, which the death tests match.
 */
#include "Core/Keys/KeyLayerModel.hpp"

#include "Core/Keys/KeyboardConditions.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace velk {
namespace {

// May stand before a letter in a key's output. The neighbour map drops it there, so a key for it
// and v counts as v, but keeps it where it is a key's whole output.
const std::string suppressor = "\u205E";

// The identifier equals the output, so tests can look a letter up by its text. The key type is
// left at its default, which the model treats as a character key.
KeyModel letter(const std::string& output, std::optional<std::string> when = std::nullopt,
                std::optional<std::string> unless = std::nullopt) {
    return KeyModel({.identifier = output,
                     .primaryLabel = output,
                     .output = output,
                     .token = output,
                     .when = std::move(when),
                     .unless = std::move(unless)});
}

// A special key with no output. It takes up width and can switch layers, but the neighbour map
// passes over it.
KeyModel named(const std::string& name, double width = 1, std::optional<std::string> switchTo = std::nullopt,
               std::optional<std::string> when = std::nullopt, std::optional<std::string> unless = std::nullopt) {
    return KeyModel({.identifier = name,
                     .primaryLabel = "",
                     .output = "",
                     .width = width,
                     .keyType = KeyType::special,
                     .switchToLayer = std::move(switchTo),
                     .when = std::move(when),
                     .unless = std::move(unless)});
}

KeyboardRow row(std::vector<KeyModel> keys, std::optional<std::string> when = std::nullopt,
                std::optional<std::string> unless = std::nullopt) {
    return KeyboardRow(std::move(keys), 0.85, std::move(when), std::move(unless));
}

KeyLayerModel layer(std::vector<KeyboardRow> rows) {
    return KeyLayerModel("fixture", std::move(rows), KeyboardConfig{});
}

// One row per width, each a single key of that width.
KeyLayerModel layerOfWidths(const std::vector<double>& widths) {
    std::vector<KeyboardRow> rows;
    for (const double width : widths) {
        // Uses a named key because letter takes no width.
        rows.push_back(row({named("space", width)}));
    }
    return layer(std::move(rows));
}

// The conditions live as long as the returned pointer. Dereferencing it within a call is fine, as
// the temporary lasts to the end of that full expression; a reference needed for longer requires
// the pointer to be kept, as the visible rows test does.
std::unique_ptr<KeyboardConditions> conditionsWith(std::initializer_list<std::string_view> names) {
    auto conditions = std::make_unique<KeyboardConditions>();
    for (const std::string_view name : names) {
        conditions->set(name, true);
    }
    return conditions;
}

// Keys of every size and flag: the first row shows "e" only on a tablet, the second row "s" at full
// size and "d" below it, the third mixes named keys and suppressed faces among its letters, and the
// last row shows only where a globe key is needed.
KeyLayerModel fixtureLayer() {
    return layer({
        row({letter("q"), letter("w"), letter("e", "ipad"), letter("x", std::nullopt, "ipad"), letter("r"),
             letter("r")}),
        row({letter("a"), letter("s", "full-size"), letter("d", std::nullopt, "full-size"), letter("f")}),
        row({named("shift", 1.5), letter("z"), letter(suppressor + "v"), named("spacer_1", 0.5), letter(suppressor),
             named("delete", 1.5)}),
        row({letter("g"), letter("h")}, "globe-required"),
    });
}

TEST(KeyLayerModel, NeighboursAreAdjacentLettersOfARowAtAnySize) {
    // The map joins the rows as they look with and without full-size, so a has both s and d beside
    // it, while s and d, which do not show together, are not neighbours. The ipad and
    // globe-required conditions stay off: e, g and h are missing. The two r keys do not make r its
    // own neighbour, and the spacer does not part v from the suppressor.
    const CharacterNeighbors expected{
        {"q", {"w"}},      {"w", {"q", "x"}},        {"x", {"w", "r"}},   {"r", {"x"}},
        {"a", {"d", "s"}}, {"d", {"a", "f"}},        {"s", {"a", "f"}},   {"f", {"d", "s"}},
        {"z", {"v"}},      {"v", {"z", suppressor}}, {suppressor, {"v"}},
    };
    EXPECT_EQ(fixtureLayer().horizontalNeighborMap(), expected);
}

TEST(KeyLayerModel, ACharacterKeyOfSeveralLettersStopsTheNeighbourMap) {
    const KeyLayerModel faulty = layer({row({letter("a"), letter("bc")})});
    EXPECT_DEATH((void)faulty.horizontalNeighborMap(), "Character key 'bc' has non-single-character output 'bc'");
}

TEST(KeyLayerModel, FindsKeysAndTheirPositionsWhateverTheConditions) {
    const KeyLayerModel model = fixtureLayer();
    // Positions are row and index from 0 and count hidden keys too. Of the two r keys the first is
    // found.
    EXPECT_EQ(model.position("e"), (KeyLayerModel::Position{0, 2}));
    EXPECT_EQ(model.position("r"), (KeyLayerModel::Position{0, 4}));
    EXPECT_EQ(model.position("delete"), (KeyLayerModel::Position{2, 5}));
    EXPECT_EQ(model.position("h"), (KeyLayerModel::Position{3, 1}));
    EXPECT_EQ(model.position("y"), std::nullopt);
    // Stops the test before the next line would dereference an empty result.
    ASSERT_TRUE(model.key("s"));
    EXPECT_EQ(model.key("s")->when(), "full-size");
    EXPECT_FALSE(model.key("y"));
    // Hidden keys and repeated letters count: 6 + 4 + 6 + 2 = 18.
    EXPECT_EQ(model.allKeys().size(), 18u);
}

TEST(KeyLayerModel, VisibleRowsAndWidestRows) {
    // With no condition set the last row is widest, 9 + 2 = 11. On ipad its key of 2 hides, but
    // the row of 12 appears. The row of 11 under globe-required only ties with the last one.
    const KeyLayerModel model = layer({
        row({named("a", 10)}),
        row({named("b", 12, std::nullopt, "ipad")}),  // hidden key: admitted row of width 0
        row({named("c", 11)}, "globe-required"),
        row({named("d", 9), named("e", 2, std::nullopt, std::nullopt, "ipad")}),
    });
    const KeyboardConditions none;
    const auto ipadConditions = conditionsWith({"ipad"});
    const auto globeConditions = conditionsWith({"globe-required"});
    const KeyboardConditions& ipad = *ipadConditions;
    const KeyboardConditions& globe = *globeConditions;

    EXPECT_EQ(model.visibleRows(none).size(), 2u);
    EXPECT_EQ(model.visibleRows(ipad).size(), 3u);
    EXPECT_EQ(model.visibleRows(globe).size(), 3u);
    // A visible row is returned whole, hidden keys and all.
    EXPECT_EQ(model.visibleRows(ipad).back().keys().size(), 2u);

    EXPECT_DOUBLE_EQ(model.maxRowWidthUnits(none), 11);
    EXPECT_DOUBLE_EQ(model.maxRowWidthUnits(ipad), 12);
    EXPECT_DOUBLE_EQ(model.maxRowWidthUnits(globe), 11);
    // Without conditions as an argument, rows and keys count whether or not they would show, so
    // the hidden 12 wins.
    EXPECT_DOUBLE_EQ(model.maxRowWidthUnits(), 12);
    EXPECT_DOUBLE_EQ(layer({row({named("a", 1, std::nullopt, "ipad")})}).maxRowWidthUnits(none), 0);
}

TEST(KeyLayerModel, TheHeightBasisIsTheCommonestRowWidth) {
    struct Case {
        std::vector<double> widths;
        double basis;
    };
    // Among widths that are equally common the wider one wins: 10 and 11 occur twice each in the
    // third case, and the basis is 11.
    const Case cases[] = {
        {{10, 10, 9, 11}, 10}, {{9, 10}, 10}, {{10, 11, 11, 10}, 11}, {{10, 10, 11, 11, 11}, 11}, {{7}, 7},
    };
    const KeyboardConditions none;
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(layerOfWidths(c.widths).heightBasisWidthUnits(none), c.basis) << c.widths.size();
    }
    // No row shows: the widest admitted row, here one of width 0.
    EXPECT_DOUBLE_EQ(layer({row({named("a", 5, std::nullopt, "ipad")})}).heightBasisWidthUnits(none), 0);
}

TEST(KeyLayerModel, ALayerWithNoRowToMeasureStops) {
    EXPECT_DEATH((void)layer({}).maxRowWidthUnits(),
                 "KeyLayerModel has no visible rows - this indicates a programming error in layout loading");
    // Here the row itself is ruled out by its condition, which leaves nothing to measure. A row
    // that is admitted but has all its keys hidden still measures 0 and does not stop the program.
    const KeyLayerModel globeOnly = layer({row({named("a", 5)}, "globe-required")});
    const KeyboardConditions none;
    EXPECT_DEATH((void)globeOnly.heightBasisWidthUnits(none), "KeyLayerModel 'fixture' has no visible rows");
}

TEST(KeyLayerModel, CapsLockTakesThePlaceAndTargetOfTheKeyItHides) {
    const std::string switches(KeyboardConditions::capsLockSwitchesScript);
    // With the condition set, 123 stays because its unless names ipad, and globe hides but
    // switches to no layer. ABC is the first key that both hides and has a target, so Caps Lock
    // takes over qwerty, and the later abc is not used.
    const KeyLayerModel model = layer({
        row({named("capslock", 1.5, std::nullopt, switches), letter("a")}),
        row({named("123", 1, "numbers", std::nullopt, "ipad"), named("globe", 1, std::nullopt, std::nullopt, switches),
             named("ABC", 1, "qwerty", std::nullopt, switches), named("abc", 1, "other", std::nullopt, switches)}),
    });
    EXPECT_EQ(model.capsLockTarget(*conditionsWith({KeyboardConditions::capsLockSwitchesScript})), "qwerty");
    EXPECT_EQ(model.capsLockTarget(KeyboardConditions()), std::nullopt);

    const KeyLayerModel withoutCapsLock = layer({row({named("ABC", 1, "qwerty", std::nullopt, switches)})});
    EXPECT_EQ(withoutCapsLock.capsLockTarget(*conditionsWith({KeyboardConditions::capsLockSwitchesScript})),
              std::nullopt);

    // Caps Lock shows here, but no key hides in its favour, so there is no target to take over.
    const KeyLayerModel nothingToReplace = layer({row({named("capslock"), named("ABC", 1, "qwerty")})});
    EXPECT_DEATH((void)nothingToReplace.capsLockTarget(*conditionsWith({KeyboardConditions::capsLockSwitchesScript})),
                 "fixture has no key for Caps Lock to take the place of");
}

TEST(KeyLayerModel, ShiftLayerRulesLetAnUnshiftedLetterStandForItsShiftLetter) {
    // Letters by their names: peep and bib share a key, as do tot and dead, and ado and up.
    const std::string peep = "\U00010450", bib = "\U0001045A", tot = "\U00010451", dead = "\U0001045B",
                      ado = "\U00010469", up = "\U00010473", roar = "\U0001046E", array = "\U0001047C",
                      are = "\U00010478", ah = "\U0001046D";
    const auto shavianKey = [](const std::string& tap, const std::string& shifted) {
        return KeyModel({.identifier = tap, .primaryLabel = tap, .output = tap, .shiftedOutput = shifted});
    };
    // Only two keys yield a rule of their own: peep with bib, and ado with up once the suppressor
    // is dropped. The others fall out because they are not Shavian, have the same letter twice,
    // have no shifted output, shift to two letters, or are special keys.
    const KeyLayerModel model = layer({
        row({shavianKey(peep, bib), shavianKey("a", "A"), shavianKey(roar, roar), letter(tot)}),
        row({shavianKey(suppressor + ado, suppressor + up), shavianKey(ah, ah + ah), named("shift"),
             KeyModel({.identifier = "x",
                       .primaryLabel = "x",
                       .output = tot,
                       .shiftedOutput = dead,
                       .keyType = KeyType::special})}),
    });
    // up spells array with roar and, second, are with ah; the ligatures are visited in text order.
    const LigatureTable ligatures{{array, {{up, roar}, {ado, roar}}}, {are, {{ah, up}}}};

    // The source is what is typed without shift and the replacement what was meant. The rule is
    // not symmetric, so it does not turn a shifted letter back.
    const auto rule = [](std::string source, std::string replacement) {
        return SpellingCorrectionRule{.source = std::move(source),
                                      .replacement = std::move(replacement),
                                      .position = SpellingRulePosition::any,
                                      .symmetric = false,
                                      .kind = SpellingRuleKind::literal,
                                      .weight = 1.5};
    };
    // The ligature rules put the unshifted letter into the spelling: ah with up becomes ah with
    // ado. For array, up with roar becomes ado with roar, which the table also lists itself, yet
    // one rule comes out. The code point of are is lower than that of array, so its rule comes
    // first.
    const std::vector<SpellingCorrectionRule> expected{
        rule(peep, bib),
        rule(ado, up),
        rule(ah + ado, are),
        rule(ado + roar, array),
    };
    EXPECT_EQ(model.shiftLayerRules(ligatures), expected);
    // With no ligatures, the rules from single keys remain.
    EXPECT_EQ(model.shiftLayerRules({}), (std::vector<SpellingCorrectionRule>{rule(peep, bib), rule(ado, up)}));
}

}  // namespace
}  // namespace velk
