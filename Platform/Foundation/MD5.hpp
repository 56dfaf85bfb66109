// The MD5 digest of a block of bytes, over OpenSSL. It ties files built together; it is no security check.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace velk {

class MD5 {
public:
    MD5() = delete;

    using Digest = std::array<std::uint8_t, 16>;

    [[nodiscard]] static Digest digest(std::span<const std::byte> bytes);
    // In lower-case hexadecimal, as digests are written down.
    [[nodiscard]] static std::string hex(const Digest& digest);
};

}  // namespace velk
