// Takes back the space that committing a suggestion added when a mark is typed right after it, so the
// mark lands against the word.
#pragma once

#include <string>
#include <string_view>

namespace velk {

class TextInputContext;

// Process-wide, main thread only.
class PunctuationSpacing {
public:
    PunctuationSpacing() = delete;

    // Remembers the committed text after which a space was inserted automatically.
    static void markCompletionSpaceInserted(std::string after);

    // Called before every typed text. When the text is one space-eating mark and the text before the
    // caret still ends with the remembered word and one space, deletes that space and returns true.
    // Whatever happens, the remembered word is forgotten: it lives for exactly one keystroke.
    static bool checkAndDeleteSpaceBeforePunctuation(std::string_view text, TextInputContext& proxy);

    // Forgets the remembered word.
    static void resetState();
};

}  // namespace velk
