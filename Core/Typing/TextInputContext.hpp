// The contract through which the typing behaviours read and edit the client's text around the caret.
// The core never holds the client's text; it asks for it and edits only through these operations.
#pragma once

#include "Core/Typing/KeyboardType.hpp"
#include "Core/Typing/WordReplacement.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

// Implemented by a long-lived object that is shared by reference, never copied. Used on the main thread.
class TextInputContext {
public:
    TextInputContext() = default;
    TextInputContext(const TextInputContext&) = delete;
    TextInputContext& operator=(const TextInputContext&) = delete;
    virtual ~TextInputContext() = default;

    // The client's text before the caret, as far as it gives it; nullopt when it gives nothing.
    [[nodiscard]] virtual std::optional<std::string> documentContextBeforeInput() const = 0;
    // The text after the caret; nullopt when the client gives nothing. A context that serves only the
    // physical keyboard may always give nullopt.
    [[nodiscard]] virtual std::optional<std::string> documentContextAfterInput() const = 0;
    // The selection; nullopt or empty when nothing is selected.
    [[nodiscard]] virtual std::optional<std::string> selectedText() const = 0;
    [[nodiscard]] virtual KeyboardType keyboardType() const = 0;

    // Inserts the text at the caret, over the selection if there is one.
    virtual void insertText(std::string_view text) = 0;
    // Deletes the selection, or else exactly one grapheme cluster before the caret.
    virtual void deleteBackward() = 0;
    // Moves the caret by that many UTF-16 units, backwards when negative. A context that serves only the
    // physical keyboard may ignore it.
    virtual void adjustTextPosition(std::ptrdiff_t byCharacterOffset) = 0;
    // Replaces the grapheme cluster before the caret; by default a deletion and an insertion.
    virtual void replaceCharacterBeforeInput(std::string_view text);

    // Some text is selected. A word before the caret cannot then be replaced: the first deletion would
    // take the selection instead of the word's last character. By default, selectedText is not empty; a
    // context that knows of a selection whose text it cannot give says so here.
    [[nodiscard]] virtual bool hasSelection() const;
    // Deletes and inserts as the replacement says, unless the text before the caret already ends with
    // what it would leave, or text is selected.
    void apply(const WordReplacement& replacement);
    // Puts the text in place of the word that ends at the caret (or at the caret when there is none).
    void replaceCurrentWord(std::string_view text);
};

}  // namespace velk
