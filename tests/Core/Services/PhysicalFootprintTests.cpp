/*
 * Checks the conversion from bytes to mebibytes and that the measured footprint rises once the
 * process has written to a large new block.
 */
#include "Core/Services/PhysicalFootprint.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace velk {
namespace {

TEST(PhysicalFootprint, ConvertsBytesToMebibytes) {
    // 1'572'864 / 1'048'576 is 1.5, so fractions are kept. The divisor is a power of two, which
    // makes these quotients exact and lets them be compared with EXPECT_EQ.
    const std::pair<std::int64_t, double> cases[] = {
        {0, 0.0}, {1'048'576, 1.0}, {1'572'864, 1.5}, {-1'048'576, -1.0}, {1, 1.0 / 1'048'576},
    };
    for (const auto& [bytes, mebibytes] : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(PhysicalFootprint::megabytes(bytes), mebibytes);
    }
}

TEST(PhysicalFootprint, GrowsWithMemoryTheProcessTouches) {
    const std::int64_t before = PhysicalFootprint::current();
    EXPECT_GT(before, 0);
    // 64 << 20 is 67'108'864 bytes, of which nine tenths, 60'397'977, must show up below.
    constexpr std::size_t size = 64 << 20;
    const auto block = std::make_unique<char[]>(size);
    std::memset(block.get(), 1, size);
    const std::int64_t after = PhysicalFootprint::current();
    // The block is resident and private; allow for pages the allocator already held.
    EXPECT_GE(after - before, static_cast<std::int64_t>(size) * 9 / 10);
    // Reading the block after the second measurement keeps it in use until then.
    EXPECT_EQ(block[size - 1], 1);
}

}  // namespace
}  // namespace velk
