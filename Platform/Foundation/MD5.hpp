// The MD5 digest of a block of bytes, over OpenSSL. It ties files built together; it is no security check.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace velk {

struct MD5 {
    using Digest = std::array<std::uint8_t, 16>;

    [[nodiscard]] static Digest digest(std::span<const std::byte> bytes);
};

}  // namespace velk
