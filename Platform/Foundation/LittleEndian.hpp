// Unaligned little-endian integers, as the dictionary and next-word files store them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velk {

[[nodiscard]] inline std::uint32_t littleEndian32(const std::byte* at) {
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

[[nodiscard]] inline std::uint64_t littleEndian64(const std::byte* at) {
    return static_cast<std::uint64_t>(littleEndian32(at)) | (static_cast<std::uint64_t>(littleEndian32(at + 4)) << 32);
}

}  // namespace velk
