// Wall times of single runs of some work, for the percentiles a benchmark reports beside its mean.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace velk {

class Timings {
public:
    template <class Work>
    void time(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        milliseconds_.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }

    // The time below which this share of the runs ran (nearest rank), in milliseconds.
    [[nodiscard]] double percentile(double share) {
        std::ranges::sort(milliseconds_);
        const auto rank = static_cast<std::size_t>(share * static_cast<double>(milliseconds_.size() - 1) + 0.5);
        return milliseconds_[rank];
    }

private:
    std::vector<double> milliseconds_;
};

}  // namespace velk
