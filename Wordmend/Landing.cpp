/*
 * Hashes a landing over the same fields its equality compares, so equal landings find the same
 * entry in the cost map.
 */
#include "Wordmend/Landing.hpp"

#include <functional>

namespace {

// The shifted seed makes the result depend on order, so swapping two fields' values normally
// changes the hash.
void combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

std::size_t hashDouble(double value) { return std::hash<double>{}(value == 0.0 ? 0.0 : value); }

}  // namespace

std::size_t std::hash<velk::Landing>::operator()(const velk::Landing& landing) const {
    std::size_t seed = landing.nodeIndex;
    combine(seed, std::hash<std::string>{}(landing.spelledWord));
    // Skipping an empty prefix saves a hash for one-part words; equal landings skip alike, so they
    // still agree.
    if (!landing.completedPrefix.empty()) {
        combine(seed, std::hash<std::string>{}(landing.completedPrefix));
    }
    combine(seed, hashDouble(landing.committedLogFrequencySum));
    combine(seed, static_cast<std::size_t>(landing.committedPartCount));
    if (landing.mount) {
        combine(seed, std::hash<velk::AutocompleteTrie::Mount>{}(*landing.mount));
    }
    if (landing.graftLogFrequency) {
        combine(seed, hashDouble(*landing.graftLogFrequency));
    }
    return seed;
}
