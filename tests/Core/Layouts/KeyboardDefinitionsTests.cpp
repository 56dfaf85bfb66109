/*
 * Stores a layout of one row with one key and looks it up by name. The match is exact, so "IGC"
 * does not find "igc", and an unknown name or an empty store gives a null pointer rather than an
 * error.
 */
#include "Core/Layouts/KeyboardDefinitions.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(KeyboardDefinitions, FindsOnlyTheLayoutsItStores) {
    const json::Value geometryValue =
        json::parse(R"({"variants": [{"sizes": ["compact", "mid-size", "full-size"], "rows": [["q"]]}]})");
    const json::Value mappingValue = json::parse(R"({"geometry": "g", "keys": {"q": "𐑐"}})");
    const KeyboardLayout layout(LayoutGeometry::decode(json::Decoder(geometryValue)),
                                KeyMapping::decode(json::Decoder(mappingValue)));

    EXPECT_EQ(KeyboardDefinitions{}.keyboard("igc"), nullptr);
    const KeyboardDefinitions definitions{.layouts = {{"igc", layout}}};
    ASSERT_NE(definitions.keyboard("igc"), nullptr);
    EXPECT_EQ(definitions.keyboard("igc")->rows().size(), 1U);
    EXPECT_EQ(definitions.keyboard("IGC"), nullptr);
    EXPECT_EQ(definitions.keyboard("numbers"), nullptr);
}

}  // namespace
}  // namespace velk
