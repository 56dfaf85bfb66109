// Whether the caret stands at the start of a sentence, where suggestions are capitalised.
#pragma once

#include <string_view>

namespace velk {

class SentenceStartDetector {
public:
    SentenceStartDetector() = delete;

    // True for the empty text, after a line break (spaces may follow it), and after a sentence
    // terminator with only spaces and closing marks after it.
    [[nodiscard]] static bool isAtSentenceStart(std::string_view textBeforeCaret);

    // True when every scalar of the character (one grapheme cluster) is a closing mark that does not
    // end a sentence: a closing quotation mark or bracket, not a full stop or a comma.
    [[nodiscard]] static bool closesWithoutEndingASentence(std::string_view character);
};

}  // namespace velk
