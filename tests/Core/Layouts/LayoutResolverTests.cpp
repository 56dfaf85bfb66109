/*
 * Resolves small geometries and mappings written as JSON into keyboard rows, and checks the keys,
 * their conditions and the errors. The helpers geometry() and mapping() decode the snippets, ids()
 * and rowCondition() turn the result into text that can be compared, and thrownBy() returns the
 * error of a resolution that must fail. The tests go from a single variant, through merging two
 * variants with size conditions and overrides, to the refusals and the order in which faults are
 * found.
 */
#include "Core/Layouts/LayoutResolver.hpp"

#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using R = LayoutResolver::ResolutionError;
using enum KeyboardSize;
using Override = CustomizableMapping::Override;

LayoutGeometry geometry(const std::string& variants) {
    const json::Value value = json::parse(R"({"variants": )" + variants + "}");
    return LayoutGeometry::decode(json::Decoder(value));
}

// A mapping of the given members besides the geometry's name.
KeyMapping mapping(const std::string& members) {
    // The comma after the geometry name is already written, so the members must be non-empty and
    // start with a name, not with a comma.
    const json::Value value = json::parse(R"({"geometry": "test", )" + members + "}");
    return KeyMapping::decode(json::Decoder(value));
}

// Each key as its identifier followed by its conditions, so that a row reads at a glance.
std::vector<std::string> ids(const KeyboardRow& row) {
    std::vector<std::string> keys;
    for (const KeyModel& key : row.keys()) {
        // A spacer's identifier differs in every resolution, so it is shortened to a fixed word.
        // This also drops the spacer's conditions, which ids() therefore cannot show.
        keys.push_back(key.identifier().starts_with("spacer_") ? "spacer" : key.id());
    }
    return keys;
}

std::optional<std::string> rowCondition(const KeyboardRow& row) {
    // A row with both conditions would show only the first, since this returns before unless() is
    // read.
    if (row.when()) return "when " + *row.when();
    if (row.unless()) return "unless " + *row.unless();
    return std::nullopt;
}

// As with a failed expectation, a missing error is recorded without ending the test, and a
// placeholder is returned for the caller to compare.
R thrownBy(const LayoutGeometry& laidOver, const KeyMapping& mapped) {
    if (auto error = testing::thrown<R>([&] { (void)LayoutResolver::rows(laidOver, mapped); })) return *error;
    ADD_FAILURE() << "no resolution error";
    return R::unmappedToken("");
}

// Full size: the digit row, a top row and named keys; compact and mid-size: a shorter top row, a home
// row and named keys of their own.
const std::string twoVariants = R"([
    {"sizes": ["full-size"], "rows": [["1"], ["q", "w", "r", "e", {"key": "delete", "width": 1.5}],
                                      [{"key": "space", "width": 5}]]},
    {"sizes": ["compact", "mid-size"], "rows": [["q", "y", "w", "e"], ["a"], [{"spacer": 0.5}, {"key": "space", "width": 3}]]}
])";
// Between them these faces cover the letters and the digit of both variants. Delete and space need
// no entry, because named keys resolve without a mapping.
const std::string twoVariantFaces = R"("keys": {"1": "1", "q": "𐑐", "w": "𐑑", "r": "𐑒", "e": "𐑓", "y": "𐑔", "a": "𐑕"})";

// An upper-case token is the shift face of the lower-case one: "Q" gives q its shifted output, and
// in the option table its shifted option output. With all sizes in one variant there is nothing to
// tell apart, so neither rows nor keys get a condition.
TEST(LayoutResolver, OneVariantForEverySizeGivesRowsAndKeysWithoutConditions) {
    const auto rows = LayoutResolver::rows(
        geometry(R"([{"sizes": ["compact", "mid-size", "full-size"],
                      "rows": [["q", "w"], [{"key": "delete", "width": 1.5, "flex": true}, {"spacer": 0.5},
                                            {"key": "space", "width": 4, "switchTo": "numbers"}, {"key": "go", "width": 1}]]}])"),
        mapping(R"("keys": {"q": "𐑐", "Q": "𐑚", "w": "⁞𐑑"}, "slide": {"w": "𐑛"}, "option": {"q": "p", "Q": "b"},
                   "capital": {"q": "𐑚"}, "returnsToPreviousLayer": ["w"], "alternatives": {"𐑐": ["𐑐︀"], "𐑚": ["𐑚︀"]})"));
    // Must stop the test on a wrong count, since the rows are indexed from here on.
    ASSERT_EQ(rows.size(), 2U);
    for (const KeyboardRow& row : rows) {
        EXPECT_EQ(rowCondition(row), std::nullopt);
        EXPECT_EQ(row.rowHeightScale(), 0.85);
    }
    EXPECT_EQ(ids(rows[0]), (std::vector<std::string>{"𐑐", "⁞𐑑"}));
    EXPECT_EQ(ids(rows[1]), (std::vector<std::string>{"delete", "spacer", "space", "go"}));

    const KeyModel& q = rows[0].keys()[0];
    EXPECT_EQ(q.primaryLabel(), "𐑐");
    EXPECT_EQ(q.output(), "𐑐");
    EXPECT_EQ(q.shiftedOutput(), "𐑚");
    EXPECT_EQ(q.secondaryLabel(), "𐑚");  // no slide face: the shift face stands in
    EXPECT_EQ(q.slideOutput(), "𐑚");
    EXPECT_EQ(q.optionOutput(), "p");
    EXPECT_EQ(q.optionShiftedOutput(), "b");
    EXPECT_EQ(q.capital(), "𐑚");
    EXPECT_EQ(q.token(), "q");
    EXPECT_EQ(q.width(), 1);
    EXPECT_EQ(q.keyType(), KeyType::character);
    // Alternates are looked up by face, for the tap and the shift face alike. Key q types both "𐑐"
    // and "𐑚" and so gets both entries, while w types neither and gets none.
    EXPECT_EQ(q.alternativesByFace(), (KeyModel::Alternatives{{"𐑐", {"𐑐︀"}}, {"𐑚", {"𐑚︀"}}}));
    const KeyModel& w = rows[0].keys()[1];
    EXPECT_EQ(w.secondaryLabel(), "𐑛");
    // No "W" is mapped, and the slide face does not stand in for the missing shift face, although
    // a shift face does stand in for a missing slide face.
    EXPECT_EQ(w.shiftedOutput(), std::nullopt);
    EXPECT_TRUE(w.returnsToPreviousLayer());
    EXPECT_TRUE(w.alternativesByFace().empty());

    const KeyModel& remove = rows[1].keys()[0];
    EXPECT_EQ(remove.keyType(), KeyType::special);
    EXPECT_EQ(remove.sfSymbol(), "delete.left");
    EXPECT_EQ(remove.width(), 1.5);
    EXPECT_TRUE(remove.isFlexible());
    const KeyModel& gap = rows[1].keys()[1];
    EXPECT_EQ(gap.keyType(), KeyType::special);
    EXPECT_EQ(gap.width(), 0.5);
    // A spacer has an output, but an empty one; it is not absent.
    EXPECT_EQ(gap.output(), "");
    const KeyModel& space = rows[1].keys()[2];
    EXPECT_EQ(space.keyType(), KeyType::space);
    EXPECT_EQ(space.output(), " ");
    EXPECT_EQ(space.switchToLayer(), "numbers");
    const KeyModel& go = rows[1].keys()[3];
    EXPECT_EQ(go.keyType(), KeyType::character);  // a name of no special key types itself
    EXPECT_EQ(go.output(), "go");
}

// Only the rows that share letters are merged: q, w and e occur in both, so that row has no
// condition of its own and its unshared keys carry one instead. The two space rows stay apart,
// although both hold a space key. What belongs to full size alone reads "when full-size", and what
// belongs to compact and mid-size reads "unless full-size", so a single condition covers two
// sizes.
TEST(LayoutResolver, MergesVariantsWithSizeConditions) {
    const auto rows = LayoutResolver::rows(geometry(twoVariants), mapping(twoVariantFaces));
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(ids(rows[0]), (std::vector<std::string>{"1"}));
    EXPECT_EQ(rowCondition(rows[0]), "when full-size");
    // Full-size keys come first up to the next shared key; each keeps its place beside the shared ones.
    EXPECT_EQ(ids(rows[1]), (std::vector<std::string>{"𐑐", "𐑔_unless_full-size", "𐑑", "𐑒_when_full-size", "𐑓",
                                                      "delete_when_full-size"}));
    EXPECT_EQ(rowCondition(rows[1]), std::nullopt);
    EXPECT_EQ(ids(rows[2]), (std::vector<std::string>{"space"}));
    EXPECT_EQ(rowCondition(rows[2]), "when full-size");
    EXPECT_EQ(ids(rows[3]), (std::vector<std::string>{"𐑕"}));
    EXPECT_EQ(rowCondition(rows[3]), "unless full-size");
    EXPECT_EQ(ids(rows[4]), (std::vector<std::string>{"spacer", "space"}));
    EXPECT_EQ(rowCondition(rows[4]), "unless full-size");
}

// The override gives w another face at full size, so the one shared key becomes two neighbours in
// its slot between y and r: "𐑑" unless full-size and "𐑖" when full-size. Just one of them shows at
// any size. q and e have the same faces everywhere and stay single, without a condition.
TEST(LayoutResolver, GivesAKeyPerDistinctFacesInItsSlot) {
    const auto rows = LayoutResolver::rows(
        geometry(twoVariants),
        mapping(twoVariantFaces + R"(, "overrides": [{"sizes": ["full-size"], "keys": {"w": "𐑖"}}])"));
    EXPECT_EQ(ids(rows[1]),
              (std::vector<std::string>{"𐑐", "𐑔_unless_full-size", "𐑑_unless_full-size", "𐑖_when_full-size",
                                        "𐑒_when_full-size", "𐑓", "delete_when_full-size"}));
}

// A key has room for one "when" and one "unless". Being placed at full size only takes the "when",
// so a condition of its own fits as an "unless", but a second "when" has nowhere to go and is
// refused.
TEST(LayoutResolver, CombinesAKeysOwnConditionWithItsSizeCondition) {
    const auto withOwn = [](const std::string& condition) {
        return geometry(R"([{"sizes": ["full-size"], "rows": [["q", {"key": "globe", "width": 1, )" + condition +
                        R"(}, {"spacer": 1, )" + condition + R"(}]]},
                            {"sizes": ["compact", "mid-size"], "rows": [["q"]]}])");
    };
    const KeyMapping faces = mapping(R"("keys": {"q": "𐑐"})");
    const auto rows = LayoutResolver::rows(withOwn(R"("unless": "caps-lock-switches-script")"), faces);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(ids(rows[0]),
              (std::vector<std::string>{"𐑐", "globe_when_full-size_unless_caps-lock-switches-script", "spacer"}));
    // Both the globe key and the spacer after it would collide here; the error names the first of
    // them.
    EXPECT_EQ(thrownBy(withOwn(R"("when": "globe-required")"), faces), R::conditionsCollide("globe"));

    // A spacer has no token to report, so with the globe key gone the error carries the words "a
    // spacer" instead.
    const LayoutGeometry spacerOnly =
        geometry(R"([{"sizes": ["full-size"], "rows": [["q", {"spacer": 1, "when": "globe-required"}]]},
                                                   {"sizes": ["compact", "mid-size"], "rows": [["q"]]}])");
    EXPECT_EQ(thrownBy(spacerOnly, faces), R::conditionsCollide("a spacer"));
}

// No single row can keep q before w for one variant and w before q for the other, so the merge is
// refused rather than one order being picked.
TEST(LayoutResolver, RefusesVariantsThatOrderSharedKeysDifferently) {
    const LayoutGeometry swapped = geometry(R"([{"sizes": ["full-size"], "rows": [["q", "w"]]},
                                                {"sizes": ["compact", "mid-size"], "rows": [["w", "q"]]}])");
    EXPECT_EQ(thrownBy(swapped, mapping(R"("keys": {"q": "𐑐", "w": "𐑑"})")), R::variantsDisagreeOnOrder("q"));
}

TEST(LayoutResolver, GivesEverySpacerAFreshIdentity) {
    const LayoutGeometry gap =
        geometry(R"([{"sizes": ["compact", "mid-size", "full-size"], "rows": [[{"spacer": 1}]]}])");
    const KeyMapping none = mapping(R"("keys": {})");
    // The identifier is copied into a string, because the resolved rows are a temporary that is
    // gone at the end of the line.
    const std::string first = LayoutResolver::rows(gap, none)[0].keys()[0].id();
    const std::string second = LayoutResolver::rows(gap, none)[0].keys()[0].id();
    EXPECT_TRUE(first.starts_with("spacer_")) << first;
    EXPECT_EQ(first.size(), std::string("spacer_").size() + 36) << first;
    // The same geometry and mapping resolved twice give different spacer identifiers, so these
    // must not be used to recognise a spacer from one resolution to the next.
    EXPECT_NE(first, second);
}

// Two overrides overlap when they have a size in common and bind the same token in the same table.
// Tap and slide faces are separate tables, and "q" and "Q" are separate tokens, so those pairs
// pass. In the slide case the overrides share only full size and clash on both w and e; e is
// reported, the first in sorted order, although one of them lists w first.
TEST(LayoutResolver, OverridesOverlapWhenTheyShareASizeAndBindATokenAlike) {
    struct Case {
        const char* name;
        std::vector<Override> overrides;
        std::optional<R> error;
    };
    const std::vector<Case> cases = {
        {"both tap faces",
         {{.sizes = {fullSize}, .keys = {{"q", "𐑐"}}}, {.sizes = {fullSize}, .keys = {{"q", "𐑑"}}}},
         R::overridesOverlap("q")},
        {"both slide faces, first token",
         {{.sizes = {compact, fullSize}, .slide = {{"w", "𐑐"}, {"e", "𐑐"}}},
          {.sizes = {fullSize}, .slide = {{"e", "𐑑"}, {"w", "𐑑"}}}},
         R::overridesOverlap("e")},
        {"tap against slide",
         {{.sizes = {fullSize}, .keys = {{"q", "𐑐"}}}, {.sizes = {fullSize}, .slide = {{"q", "𐑑"}}}},
         std::nullopt},
        {"no shared size",
         {{.sizes = {compact}, .keys = {{"q", "𐑐"}}}, {.sizes = {midSize}, .keys = {{"q", "𐑑"}}}},
         std::nullopt},
        {"shifted and base tokens",
         {{.sizes = {compact}, .keys = {{"q", "𐑐"}}}, {.sizes = {compact}, .keys = {{"Q", "𐑑"}}}},
         std::nullopt},
    };
    for (const Case& test : cases) {
        // Called on its own, without a geometry or base mapping, so only the overrides are judged.
        // No error comes back as an empty optional, which is what the passing cases expect.
        const auto error = testing::thrown<R>([&] { LayoutResolver::checkOverlap(test.overrides); });
        EXPECT_EQ(error, test.error) << test.name;
    }
}

// Each input but the last holds a fault, and some hold two, so the expected error also fixes the
// order of the checks. Moving a check in the resolver would change which error is reported here.
TEST(LayoutResolver, ChecksInOrderAndReportsTheFirstFault) {
    // The override binds an unplaced token and lacks a face the variant needs: the override comes first.
    const LayoutGeometry one = geometry(R"([{"sizes": ["compact", "mid-size", "full-size"], "rows": [["q", "w"]]}])");
    // Two faults at once: the override binds p, which has no place, and w has no face at any size.
    EXPECT_EQ(
        thrownBy(
            one,
            mapping(
                R"("keys": {"q": "𐑐"}, "overrides": [{"sizes": ["full-size", "compact", "mid-size"], "keys": {"p": "𐑑"}}])")),
        R::overrideBindsUnplacedToken("p"));
    // An unmapped token comes before an unplaced one.
    EXPECT_EQ(thrownBy(one, mapping(R"("keys": {"q": "𐑐", "z": "𐑟"})")), R::unmappedToken("w"));
    // Returns-to-previous-layer tokens count as they are.
    EXPECT_EQ(thrownBy(one, mapping(R"("keys": {"q": "𐑐", "w": "𐑑"}, "returnsToPreviousLayer": ["a"])")),
              R::unplacedToken("a"));
    // A geometry built in code that splits a keyboard row fails on order rather than merging a row twice.
    using Position = LayoutGeometry::Position;
    // Built directly from positions, without the decoder. At full size q and w stand in two rows,
    // though both belong to the top letter row, as does the e of the other variant, so the row
    // with e would pair with both of them.
    const LayoutGeometry split{
        .variants = {{.sizes = {fullSize}, .rows = {{Position::character("q")}, {Position::character("w")}}},
                     {.sizes = {compact, midSize}, .rows = {{Position::character("e")}}}}};
    EXPECT_EQ(thrownBy(split, mapping(R"("keys": {"q": "𐑐", "w": "𐑑", "e": "𐑒"})")), R::variantsDisagreeOnOrder("1"));
    // A geometry without variants resolves to nothing.
    EXPECT_TRUE(LayoutResolver::rows(LayoutGeometry{}, mapping(R"("keys": {})")).empty());
}

TEST(LayoutResolver, ResolutionErrorsCompareCaseAndPayload) {
    struct Case {
        R left;
        R right;
        bool equal;
    };
    // Payloads compare exactly, including the order of sizes in a list. In the last pair both
    // payloads are empty, so only the kind tells them apart.
    const std::vector<Case> cases = {
        {R::unmappedToken("q"), R::unmappedToken("q"), true},
        {R::unmappedToken("q"), R::unmappedToken("w"), false},
        {R::unmappedToken("q"), R::overridesOverlap("q"), false},
        {R::conditionsCollide("a spacer"), R::conditionsCollide("a spacer"), true},
        {R::overrideSplitsVariant({compact, midSize}), R::overrideSplitsVariant({compact, midSize}), true},
        {R::overrideSplitsVariant({compact, midSize}), R::overrideSplitsVariant({midSize, compact}), false},
        {R::overrideSplitsVariant({}), R::variantsDisagreeOnOrder(""), false},
    };
    for (const auto& [left, right, equal] : cases) {
        EXPECT_EQ(left == right, equal) << left.what() << " vs " << right.what();
    }
}

}  // namespace
}  // namespace velk
