/*
 * Makes random version 4 UUIDs and prints them as upper-case text; each thread draws from its own
 * generator, so no lock is needed.
 */
#include "Platform/Foundation/UUID.hpp"

#include <random>

namespace velk {

UUID UUID::random() {
    thread_local std::mt19937_64 engine{[] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }()};
    UUID uuid;
    for (std::size_t half = 0; half < 2; ++half) {
        const std::uint64_t bits = engine();
        for (std::size_t byte = 0; byte < 8; ++byte) {
            uuid.bytes[half * 8 + byte] = static_cast<std::uint8_t>(bits >> (byte * 8));
        }
    }
    // The version takes the high half of byte 6 and the low half stays random: 0x5A becomes 0x4A.
    uuid.bytes[6] = static_cast<std::uint8_t>((uuid.bytes[6] & 0x0F) | 0x40);  // version 4
    uuid.bytes[8] = static_cast<std::uint8_t>((uuid.bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return uuid;
}

std::string UUID::uuidString() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        // A hyphen before each of these bytes gives groups of 8, 4, 4, 4 and 12 digits, 36
        // characters in all.
        if (index == 4 || index == 6 || index == 8 || index == 10) {
            text += '-';
        }
        text += digits[bytes[index] >> 4];
        text += digits[bytes[index] & 0x0F];
    }
    return text;
}

}  // namespace velk
