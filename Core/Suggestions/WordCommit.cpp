#include "Core/Suggestions/WordCommit.hpp"

#include "Core/Suggestions/AutoCorrectionRevert.hpp"
#include "Core/Typing/PunctuationSpacing.hpp"
#include "Core/Typing/TextInputContext.hpp"
#include "Platform/Foundation/Text.hpp"

#include <string>
#include <utility>

namespace velk {

void WordCommit::commitSuggestion(TextInputContext& proxy, std::string_view text,
                                  const std::optional<CaretWord>& replacing) {
    // The word cannot be replaced, and the space alone would take the selected text.
    if (proxy.hasSelection()) {
        return;
    }
    std::string committed(text);
    if (!replacing) {
        proxy.replaceCurrentWord(text);
    } else {
        const WordReplacement replacement = replacing->replacement(text);
        committed = replacement.insert;
        proxy.apply(replacement);
        if (committed == replacing->word + replacing->trailing) {
            if (const std::optional<AutocompleteSuggestion> automatic = replacing->autoApplied()) {
                AutoCorrectionRevert::recordRejection(replacing->word, automatic->text());
            }
        }
    }
    proxy.insertText(" ");
    PunctuationSpacing::markCompletionSpaceInserted(std::move(committed));
}

bool WordCommit::applyCorrection(TextInputContext& proxy, const CaretWord& of) {
    const std::optional<AutocompleteSuggestion> automatic = of.autoApplied();
    if (!automatic) {
        return false;
    }
    // Not applied, and so not remembered as applied: the word cannot be replaced while text is selected.
    if (proxy.hasSelection()) {
        return true;
    }
    const std::string& correction = automatic->text();
    AutoCorrectionRevert::noteRetyping(of.word, of.preceding);
    if (AutoCorrectionRevert::isRejected(of.word, correction)) {
        return true;
    }
    const WordReplacement replacement = of.replacement(correction);
    // Remembered before the edit, so that the deletions the edit makes are not taken for the user's.
    AutoCorrectionRevert::recordAutoApplication(of.word, correction, replacement.insert, of.preceding);
    proxy.apply(replacement);
    return true;
}

void WordCommit::takeBack(TextInputContext& proxy, const AppliedCorrection& correction) {
    const std::optional<std::string> before = proxy.documentContextBeforeInput();
    if (!before || !before->ends_with(correction.inserted) || proxy.hasSelection()) {
        return;
    }
    proxy.apply(WordReplacement{text::graphemeCount(correction.inserted), correction.replaced});
    AutoCorrectionRevert::recordRejection(correction.typed, correction.correction);
}

}  // namespace velk
