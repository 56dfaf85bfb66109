// The answer of the correction search for one typed word, with the exact and composed matches it found.
#pragma once

#include "Wordmend/SpellingCorrection.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velk {

// A stored or user spelling that the typed word spells exactly (letter case and markers aside).
struct ExactMatch {
    std::string word;
    std::int64_t frequency = 0;
    bool isUserWord = false;

    bool operator==(const ExactMatch&) const = default;
};

// A typed word that reads as a stem followed by a grafted ending.
struct ComposedStem {
    std::size_t endingLength = 0;            // characters of the shortest ending
    std::vector<ExactMatch> exactMatches;    // of the stem
    std::vector<std::string> composedWords;  // the composed spellings whose ending has that length

    bool operator==(const ComposedStem&) const = default;
};

struct LookupResult {
    std::vector<SpellingCorrection> corrections;  // best first, at most the number asked for
    bool isValidWord = false;
    // Spellings the typed word reaches without a slip that can still become words, then user-word beginnings.
    std::vector<std::string> beginnings;
    std::vector<ExactMatch> exactMatches;
    std::optional<ComposedStem> composedStem;  // only when nothing matches exactly

    bool operator==(const LookupResult&) const = default;
};

}  // namespace velk
