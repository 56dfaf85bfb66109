#include "Core/Swipe/SwipedWordCommit.hpp"

#include "Core/Typing/TextInputContext.hpp"
#include "Platform/Foundation/Text.hpp"

#include <string>

namespace velk {

void SwipedWordCommit::commitSwipedWord(TextInputContext& proxy, std::string_view word) {
    const std::string before = proxy.documentContextBeforeInput().value_or(std::string{});
    if (SwipedWord::needsLeadingSpace(before, proxy.keyboardType())) {
        proxy.insertText(" ");
    }
    proxy.insertText(word);
}

std::optional<SwipedWord> SwipedWordCommit::replaceSwipedWord(TextInputContext& proxy, const SwipedWord& swiped,
                                                              std::string_view with) {
    proxy.apply(swiped.replacement(std::string(with)));
    return swiped.choosing(with, proxy.documentContextBeforeInput());
}

void SwipedWordCommit::deleteSwipedWord(TextInputContext& proxy, const SwipedWord& swiped) {
    const std::size_t clusters = text::graphemeCount(swiped.word);
    for (std::size_t i = 0; i < clusters; ++i) {
        proxy.deleteBackward();
    }
}

}  // namespace velk
