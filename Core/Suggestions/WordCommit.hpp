// Committing words into a text input context: a chosen suggestion, an automatic correction and its
// take-back. Every context has these; none is part of what a context implements. Main thread only.
#pragma once

#include "Core/Suggestions/AppliedCorrection.hpp"
#include "Core/Suggestions/CaretWord.hpp"

#include <optional>
#include <string_view>

namespace velk {

class TextInputContext;

class WordCommit {
public:
    WordCommit() = delete;

    // Puts the chosen text in place of the caret word (or of the word at the caret), then one space that
    // a mark typed next may take back. Keeping the typed word over its automatic correction rejects it.
    // While text is selected nothing changes.
    static void commitSuggestion(TextInputContext& proxy, std::string_view text,
                                 const std::optional<CaretWord>& replacing);

    // Applies the caret word's automatic correction unless the user rejected it; true whenever the word
    // carried one (AutoCorrectionRevert::hasApplied tells whether it was applied; never while text is
    // selected). The caller inserts the space that ended the word afterwards.
    static bool applyCorrection(TextInputContext& proxy, const CaretWord& of);

    // Puts back what an automatic correction replaced, while the text before the caret still ends with
    // what it inserted and no text is selected, and remembers the correction as rejected.
    static void takeBack(TextInputContext& proxy, const AppliedCorrection& correction);
};

}  // namespace velk
