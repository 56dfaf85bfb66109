/*
 * Hashes known texts and compares the digests, written as lowercase hex by a local helper, with
 * published values. The last text is 80 bytes long, so it needs more than one of MD5's 64-byte
 * blocks.
 */
#include "Platform/Foundation/MD5.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

std::string hex(const MD5::Digest& digest) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : digest) {
        // The high half goes first: byte 0xd4 adds 'd', then '4'.
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

// The test suite of RFC 1321.
TEST(MD5, DigestsTheReferenceTexts) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(hex(MD5::digest(std::as_bytes(std::span<const char>(text.data(), text.size())))), expected) << text;
    }
}

}  // namespace
}  // namespace velk
