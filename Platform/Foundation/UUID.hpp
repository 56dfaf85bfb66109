// Random version 4 UUIDs, as Foundation makes them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velk {

struct UUID {
    std::array<std::uint8_t, 16> bytes{};

    // A fresh random UUID (RFC 4122 version 4); safe to call from any thread.
    [[nodiscard]] static UUID random();
    // The upper-case text form "E621E1F8-C36C-495A-93FC-0C247A3E6E5F".
    [[nodiscard]] std::string uuidString() const;

    bool operator==(const UUID&) const = default;
};

}  // namespace velk
