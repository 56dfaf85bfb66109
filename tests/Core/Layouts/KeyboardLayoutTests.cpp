/*
 * Builds layouts from a shared one-row geometry and small mappings, then checks what each layout
 * takes from its mapping. Rows are resolved in the constructor, so a mapping that does not fit
 * throws there and no layout comes into being.
 */
#include "Core/Layouts/KeyboardLayout.hpp"

#include "Core/Layouts/LayoutResolver.hpp"

#include "support/OneRowGeometry.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velk {
namespace {

KeyMapping mapping(const std::string& members) {
    // The members are spliced in right after the keys object, so the argument is either empty or
    // begins with a comma.
    const json::Value value = json::parse(R"({"geometry": "one-row", "keys": {"q": "𐑐", "w": "𐑑"})" + members + "}");
    return KeyMapping::decode(json::Decoder(value));
}

TEST(KeyboardLayout, TakesOnlyTheDictionaryFromTheMapping) {
    const KeyboardLayout plain(testing::oneRowGeometry(), mapping(""));
    EXPECT_EQ(plain.config(), KeyboardConfig{});
    EXPECT_EQ(plain.effectiveConfig(), KeyboardConfig::defaults());
    EXPECT_EQ(plain.effectiveConfig().dictionary, "shavian-gb");
    EXPECT_EQ(plain.effectiveConfig().legendFontSize, std::nullopt);
    EXPECT_EQ(plain.ligatures(), std::nullopt);
    EXPECT_EQ(plain.alternatives(), std::nullopt);

    const KeyboardLayout american(testing::oneRowGeometry(), mapping(R"(, "dictionary": "shavian-us")"));
    // config() holds just what the mapping states, while effectiveConfig() fills the gaps from the
    // defaults: here the dictionary becomes "shavian-us" and the key spacing stays at its default.
    EXPECT_EQ(american.config(), KeyboardConfig{.dictionary = "shavian-us"});
    EXPECT_EQ(american.effectiveConfig().dictionary, "shavian-us");
    EXPECT_EQ(american.effectiveConfig().keySpacing, KeyboardConfig::defaults().keySpacing);
}

TEST(KeyboardLayout, CarriesTheLigaturesAlternatesAndRowsOfItsMapping) {
    const KeyboardLayout layout(
        testing::oneRowGeometry(),
        mapping(R"(, "ligatures": {"𐑸": [["𐑐", "𐑑"]]}, "alternatives": {"𐑐": ["𐑐︀"]})"));
    EXPECT_EQ(layout.ligatures(), (CustomizableMapping::Ligatures{{"𐑸", {{"𐑐", "𐑑"}}}}));
    ASSERT_TRUE(layout.alternatives());
    EXPECT_EQ(layout.alternatives()->bindingsByKeyFace.at("𐑐"), (std::vector<std::string>{"𐑐︀"}));
    ASSERT_EQ(layout.rows().size(), 1U);
    EXPECT_EQ(layout.rows()[0].keys().size(), 2U);

    const KeyLayerModel layer = layout.keyLayer("custom");
    EXPECT_EQ(layer.name(), "custom");
    EXPECT_EQ(layer.rows().size(), 1U);
    EXPECT_EQ(layer.config(), layout.effectiveConfig());
    // The layer finds a key by the face it shows, not by its token: "𐑑" leads to the key at w.
    EXPECT_EQ(layer.key("𐑑")->token(), "w");
}

TEST(KeyboardLayout, IsNotMadeFromAMappingThatDoesNotResolve) {
    // The capital binding names z, a token without a place in the one-row geometry.
    EXPECT_THROW(KeyboardLayout(testing::oneRowGeometry(), mapping(R"(, "capital": {"z": "𐑟"})")),
                 LayoutResolver::ResolutionError);
}

}  // namespace
}  // namespace velk
