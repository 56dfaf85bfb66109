/*
 * Keeps the last completed word in one static slot, set when a completion adds its space and
 * emptied by the next typed text, which may delete that space.
 */
#include "Core/Typing/PunctuationSpacing.hpp"

#include "Core/Typing/TextInputContext.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace velk {

namespace {

constexpr std::array<std::string_view, 8> spaceEatingMarks{".", ",", ";", ":", "?", "!", "\u203D", "\u2026"};

std::optional<std::string>& wordBeforeCompletionSpace() {
    static std::optional<std::string> word;
    return word;
}

}  // namespace

void PunctuationSpacing::markCompletionSpaceInserted(std::string after) {
    wordBeforeCompletionSpace() = std::move(after);
}

bool PunctuationSpacing::checkAndDeleteSpaceBeforePunctuation(std::string_view text, TextInputContext& proxy) {
    const std::optional<std::string> word = std::exchange(wordBeforeCompletionSpace(), std::nullopt);
    if (!word) {
        return false;
    }
    // The whole typed text must be one listed mark; "?!" typed at once does not match.
    if (std::find(spaceEatingMarks.begin(), spaceEatingMarks.end(), text) == spaceEatingMarks.end()) {
        return false;
    }
    const std::optional<std::string> before = proxy.documentContextBeforeInput();
    // Guards against a moved caret or changed text: after "cat", the ending "cat " matches but
    // "cat" with two spaces does not.
    if (!before || !before->ends_with(*word + " ")) {
        return false;
    }
    proxy.deleteBackward();
    return true;
}

void PunctuationSpacing::resetState() { wordBeforeCompletionSpace().reset(); }

}  // namespace velk
