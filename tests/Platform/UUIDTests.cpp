/*
 * Checks the text form of UUIDs, both random ones and one with known bytes.
 */
#include "Platform/Foundation/UUID.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace velk {

TEST(UUID, RandomOnesAreVersionFourInFoundationsTextForm) {
    // The lone 4 is the version, and 8, 9, A or B holds the variant's top bits, 10.
    const std::regex form("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    std::set<std::string> seen;
    for (int index = 0; index < 100; ++index) {
        const std::string text = UUID::random().uuidString();
        EXPECT_TRUE(std::regex_match(text, form)) << text;
        EXPECT_TRUE(seen.insert(text).second) << text;
    }
}

TEST(UUID, TextFormSpellsTheBytesInOrder) {
    UUID uuid;
    for (std::size_t index = 0; index < uuid.bytes.size(); ++index) {
        // 17 is 0x11, so byte 10 becomes 0xAA and byte 15 becomes 255, the most it can hold.
        uuid.bytes[index] = static_cast<std::uint8_t>(index * 17);
    }
    EXPECT_EQ(uuid.uuidString(), "00112233-4455-6677-8899-AABBCCDDEEFF");
}

}  // namespace velk
