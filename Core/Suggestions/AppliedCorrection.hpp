// An automatic correction that was applied, with what it inserted and what stood there before, so that
// it can be taken back.
#pragma once

#include "Core/Suggestions/CaretWord.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace velk {

struct AppliedCorrection {
    std::string typed;       // the word as the user typed it
    std::string correction;  // the text of the correction that replaced it
    std::string inserted;    // the correction, the caret word's trailing text once, and the text typed after it
    std::string replaced;    // the typed word, its trailing text and the same typed text

    // The correction the caret word carries, applied before the text typed after it (empty for the
    // backspace-undo step, the ending space for the take-back offer); none without an automatic one.
    [[nodiscard]] static std::optional<AppliedCorrection> of(const CaretWord& caretWord, std::string_view before);

    bool operator==(const AppliedCorrection&) const = default;
};

}  // namespace velk
