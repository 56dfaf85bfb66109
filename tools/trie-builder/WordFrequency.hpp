// Frequencies as the trie files store them: language-model probabilities times 10^10, so that the rarest
// word the model counts still counts 3, above the floor of 2 that every word it lacks gets.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace velk {

inline constexpr std::uint32_t unknownWordFrequency = 2;
inline constexpr std::uint32_t leastCountedFrequency = 3;
inline constexpr double frequencyScale = 1e10;

// The probability of lower-case words in sequence; none when the model lacks one of them.
using PhraseProbability = std::function<std::optional<double>(const std::vector<std::string>& words)>;

[[nodiscard]] inline std::uint32_t frequencyCount(std::optional<double> probability) {
    if (!probability || !(*probability > 0)) {
        return unknownWordFrequency;
    }
    const double scaled = std::round(*probability * frequencyScale);
    const double largest = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(std::clamp(scaled, static_cast<double>(leastCountedFrequency), largest));
}

}  // namespace velk
