/*
 * Checks that keyboard sizes are ordered from small to large and convert to and from their JSON
 * texts, and that decoding reports an unknown text differently from a value that is no text.
 */
#include "Core/Definitions/KeyboardSize.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(KeyboardSize, TextsAndOrder) {
    EXPECT_LT(KeyboardSize::compact, KeyboardSize::midSize);
    EXPECT_LT(KeyboardSize::midSize, KeyboardSize::fullSize);
    // The round trip fails if a size lacks a text or if two sizes share one.
    for (const KeyboardSize size : allKeyboardSizes) {
        EXPECT_EQ(keyboardSize(rawValue(size)), size);
    }
    EXPECT_EQ(rawValue(KeyboardSize::midSize), "mid-size");
    // Matching is exact: neither a capital letter nor the enumerator's own spelling is accepted.
    EXPECT_EQ(keyboardSize("Compact"), std::nullopt);
    EXPECT_EQ(keyboardSize("midSize"), std::nullopt);
}

TEST(KeyboardSize, DecodingRefusesOtherTexts) {
    const json::Value value = json::parse(R"(["full-size", "huge", 3])");
    const json::Decoder decoder(value);
    EXPECT_EQ(decodeKeyboardSize(decoder.at(std::size_t{0})), KeyboardSize::fullSize);
    try {
        (void)decodeKeyboardSize(decoder.at(std::size_t{1}));
        FAIL() << "an unknown size decoded";
    } catch (const json::DecodingError& error) {
        // An unknown text has the right type but no meaning, hence corrupted data at its list
        // position, while the number below is a type mismatch.
        EXPECT_EQ(error.kind, json::DecodingError::Kind::dataCorrupted);
        EXPECT_EQ(json::describe(error.codingPath), "[1]");
    }
    try {
        (void)decodeKeyboardSize(decoder.at(std::size_t{2}));
        FAIL() << "a number decoded as a size";
    } catch (const json::DecodingError& error) {
        EXPECT_EQ(error.kind, json::DecodingError::Kind::typeMismatch);
    }
}

}  // namespace
}  // namespace velk
