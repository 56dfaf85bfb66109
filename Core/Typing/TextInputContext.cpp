/*
 * Builds the shared edits from the virtual primitives: replaceCurrentWord measures the word before
 * the caret and hands a WordReplacement to apply, which checks before it deletes and inserts.
 */
#include "Core/Typing/TextInputContext.hpp"

#include "Core/Typing/CurrentWordSpan.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Wordmend/ShavianCharacters.hpp"

namespace velk {

void TextInputContext::replaceCharacterBeforeInput(std::string_view text) {
    deleteBackward();
    insertText(text);
}

bool TextInputContext::hasSelection() const { return !selectedText().value_or(std::string{}).empty(); }

void TextInputContext::apply(const WordReplacement& replacement) {
    // Deleting backward would remove the selected text with the word, and leave part of the word behind.
    if (hasSelection()) {
        return;
    }
    // Absent text counts as empty, so a replacement that deletes something still goes ahead.
    if (replacement.leavesUnchanged(documentContextBeforeInput().value_or(std::string{}))) {
        return;
    }
    for (std::size_t i = 0; i < replacement.deleteBackwardCount; ++i) {
        deleteBackward();
    }
    insertText(replacement.insert);
}

void TextInputContext::replaceCurrentWord(std::string_view text) {
    const std::string before = documentContextBeforeInput().value_or(std::string{});
    const std::size_t n = ShavianCharacters::wordStartOffset(text::scalars(before), ShavianCharacters::isWordCharacter);
    // n counts scalars while deleteBackward removes clusters, hence the conversion. Zero means no
    // word, leaving a pure insertion.
    const std::size_t count = n == 0 ? 0 : CurrentWordSpan::clusterCountOfLast(n, before);
    apply(WordReplacement{count, std::string(text)});
}

}  // namespace velk
