// Committing a swiped word into a text input context, swapping it for another reading of the swipe and
// deleting it whole. Main thread only.
#pragma once

#include "Core/Swipe/SwipedWord.hpp"

#include <optional>
#include <string_view>

namespace velk {

class TextInputContext;

class SwipedWordCommit {
public:
    SwipedWordCommit() = delete;

    // Inserts a swiped word, with a space before it where one is needed.
    static void commitSwipedWord(TextInputContext& proxy, std::string_view word);
    // Puts another of the swipe's readings in place of the one inserted; the swiped word for it, or none
    // when the text before the caret does not end with it afterwards. The reading must be a candidate.
    static std::optional<SwipedWord> replaceSwipedWord(TextInputContext& proxy, const SwipedWord& swiped,
                                                       std::string_view with);
    // Deletes the swiped word's clusters without reading the text first.
    static void deleteSwipedWord(TextInputContext& proxy, const SwipedWord& swiped);
};

}  // namespace velk
