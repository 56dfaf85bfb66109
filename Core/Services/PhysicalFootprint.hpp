// The process's physical memory footprint, for the measurements of dictionary loading.
#pragma once

#include <cstdint>

namespace velk {

class PhysicalFootprint {
public:
    PhysicalFootprint() = delete;

    // The memory this process alone holds, in bytes.
    [[nodiscard]] static std::int64_t current();
    // Bytes as mebibytes.
    [[nodiscard]] static double megabytes(std::int64_t bytes);
};

}  // namespace velk
