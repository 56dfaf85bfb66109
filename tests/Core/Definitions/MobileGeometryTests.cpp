/*
 * Pins the stored text of the mobile geometries and its conversion in both directions, and checks
 * that other spellings are refused.
 */
#include "Core/Definitions/MobileGeometry.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(MobileGeometry, TextsInTheirOrder) {
    const char* texts[] = {"velk-qwerty", "ten-column", "imperial"};
    // The index pairs the two lists, so texts must follow the order of allMobileGeometries and
    // have an element for each of its members.
    for (std::size_t index = 0; index < allMobileGeometries.size(); ++index) {
        EXPECT_EQ(rawValue(allMobileGeometries[index]), texts[index]);
        EXPECT_EQ(mobileGeometry(texts[index]), allMobileGeometries[index]);
    }
    EXPECT_EQ(mobileGeometry("qwerty"), std::nullopt);
    // The stored text is "ten-column", so "tenColumn" must fail as corrupt data, with a path
    // naming the key.
    const json::Value value = json::parse(R"({"g": "tenColumn"})");
    try {
        (void)decodeMobileGeometry(json::Decoder(value).at("g"));
        FAIL() << "a case name decoded as its text";
    } catch (const json::DecodingError& error) {
        EXPECT_EQ(error.kind, json::DecodingError::Kind::dataCorrupted);
        EXPECT_EQ(json::describe(error.codingPath), "g");
    }
}

}  // namespace
}  // namespace velk
