#include "Editor/KeyboardLayoutLigatureRules.hpp"

#include "Core/Definitions/KeyMapping.hpp"
#include "Core/Definitions/LayoutGeometry.hpp"
#include "Platform/Foundation/Json.hpp"

#include "support/OneRowGeometry.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

KeyboardLayout withLigatures(const std::string& ligatures) {
    const json::Value value = json::parse(R"({"geometry": "one-row", "keys": {"q": "a", "w": "b"})" + ligatures + "}");
    return KeyboardLayout(testing::oneRowGeometry(), KeyMapping::decode(json::Decoder(value)));
}

TEST(KeyboardLayoutLigatureRules, ListsLigaturesInTheOrderOfTheirComposedTextAndPairsAsStored) {
    const struct {
        const char* what;
        std::string ligatures;
        std::vector<LigatureRule> rules;
    } cases[] = {
        {"no table", "", {}},
        {"an empty table", R"(, "ligatures": {})", {}},
        {"pairs keep their stored order",
         R"(, "ligatures": {"𐑸": [["𐑭", "𐑮"], ["𐑪", "𐑮"]], "𐑷": [["𐑪", "𐑭"]]})",
         {{"𐑪", "𐑭", "𐑷"}, {"𐑭", "𐑮", "𐑸"}, {"𐑪", "𐑮", "𐑸"}}},
        // Stored decomposed, "e" with an acute accent sorts as the composed é would: after "f". By bytes it
        // would come first.
        {"decomposed texts sort as their composed form",
         R"(, "ligatures": {"f": [["a", "b"]], "e\u0301": [["b", "a"]], "d": [["a", "a"]]})",
         {{"a", "a", "d"}, {"a", "b", "f"}, {"b", "a", "e\u0301"}}},
        // Canonically equivalent texts are equal in the order and keep the table's order between them.
        {"equivalent texts tie",
         R"(, "ligatures": {"\u00e9": [["a", "b"]], "e\u0301": [["b", "a"]], "\u00ea": [["a", "a"]]})",
         {{"b", "a", "e\u0301"}, {"a", "b", "\u00e9"}, {"a", "a", "\u00ea"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ligatureRules(withLigatures(c.ligatures)), c.rules) << c.what;
    }
}

}  // namespace
}  // namespace velk
