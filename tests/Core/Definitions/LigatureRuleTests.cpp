#include "Core/Definitions/LigatureRule.hpp"

#include "Core/Definitions/CustomizableMapping.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

const std::string ado = "\U00010469", roar = "\U0001046E", up = "\U00010473", ah = "\U0001046D", are = "\U00010478",
                  array = "\U0001047C";

TEST(LigatureRule, AMappingsLigaturesReadAsRulesInLigatureOrder) {
    CustomizableMapping mapping;
    EXPECT_TRUE(ligatureRules(mapping).empty());
    mapping.ligatures = CustomizableMapping::Ligatures{};
    EXPECT_TRUE(ligatureRules(mapping).empty());

    // 𐑼 (U+1047C) sorts after 𐑸 (U+10478); its spellings keep the order they are stored in.
    mapping.ligatures = CustomizableMapping::Ligatures{{array, {{up, roar}, {ado, roar}}}, {are, {{ah, roar}}}};
    const std::vector<LigatureRule> expected = {{ah, roar, are}, {up, roar, array}, {ado, roar, array}};
    EXPECT_EQ(ligatureRules(mapping), expected);
}

}  // namespace
}  // namespace velk
