// A word committed by swipe typing, with the other readings of the same swipe, so that the user can
// swap it for another reading or delete it whole while the text after it is still what it left.
#pragma once

#include "Core/Typing/KeyboardType.hpp"
#include "Core/Typing/WordReplacement.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

struct SwipedWord {
    std::string word;                     // the reading that was inserted
    std::vector<std::string> candidates;  // every reading of the swipe, the inserted one among them
    std::string contextAfterCommit;       // the text before the caret right after the word went in

    // The swiped word committed with these readings, given the text before the caret right after it went
    // in; none when that text is absent or does not end with the word. The word must be a candidate.
    [[nodiscard]] static std::optional<SwipedWord> make(std::string word, std::vector<std::string> candidates,
                                                        const std::optional<std::string>& contextAfterCommit);

    // Whether the text before the caret is still what the commit left, so the word can be swapped or deleted.
    [[nodiscard]] bool isLive(const std::optional<std::string>& before) const;
    // The readings to offer while the word is live; none otherwise.
    [[nodiscard]] std::optional<std::vector<std::string>> offeredCandidates(
        const std::optional<std::string>& before) const;

    // Whether a swiped word typed after this text needs a space before it: not in a field that takes
    // text verbatim, at the start of the text, after whitespace or after an opening mark; after a
    // straight quote only when the quote closes something (a non-space stands before it).
    [[nodiscard]] static bool needsLeadingSpace(std::string_view after, KeyboardType in);

    // Deletes this word's clusters and inserts the new reading.
    [[nodiscard]] WordReplacement replacement(std::string by) const;

    // The same swipe with `reading` inserted, given the text before the caret after it went in; none
    // when that text is absent or does not end with the reading. The reading must be a candidate.
    [[nodiscard]] std::optional<SwipedWord> choosing(std::string_view reading,
                                                     const std::optional<std::string>& leaving) const;

    bool operator==(const SwipedWord&) const = default;
};

}  // namespace velk
