/*
 * Finds the word that ends at the caret, together with the marks around it, and gathers
 * suggestions for it through the caller's function. CaretWord::read works on scalars and converts
 * to UTF-8 for the result. It first tries the word extended by the entry punctuation right after
 * it, then falls back to the bare word. A commit can then use autoApplied to pick the correction
 * and replacement to learn how many clusters to replace and with what.
 */
#include "Core/Suggestions/CaretWord.hpp"

#include "Core/Typing/CurrentWordSpan.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Wordmend/ShavianCharacters.hpp"

#include <algorithm>
#include <utility>

namespace velk {

namespace {

// The run of scalars after the last whitespace, cut around its word characters.
struct CaretToken {
    std::u32string preceding;
    std::u32string leading;
    std::u32string word;
    std::u32string trailing;

    static std::optional<CaretToken> read(std::u32string_view text,
                                          const CaretWord::WordCharacterTest& isWordCharacter) {
        // Without whitespace this is rend(), start becomes 0 and the whole text is the token. In
        // "ab cd" the distance is 3, the index just after the space.
        const auto lastSpace = std::find_if(text.rbegin(), text.rend(), text::isWhitespaceOrNewline);
        const std::size_t start = static_cast<std::size_t>(text.rend() - lastSpace);
        const std::u32string_view token = text.substr(start);
        const auto first = std::find_if(token.begin(), token.end(), isWordCharacter);
        // Text that ends in whitespace or in a token of marks alone has no caret word.
        if (first == token.end()) {
            return std::nullopt;
        }
        // base() points just past the last word character. Other scalars between the first and
        // last word characters therefore stay in the word, and CaretWord::read has to check them.
        const auto last = std::find_if(token.rbegin(), token.rend(), isWordCharacter).base();
        return CaretToken{std::u32string(text.substr(0, start)), std::u32string(token.begin(), first),
                          std::u32string(first, last), std::u32string(last, token.end())};
    }
};

template <class Test>
bool allOf(std::u32string_view scalars, Test test) {
    return std::all_of(scalars.begin(), scalars.end(), test);
}

// Only closing marks (text presentation selectors aside) may stand between a word and the caret.
bool closesTheWord(std::u32string_view scalars) {
    return allOf(ShavianCharacters::ignoringTextPresentation(scalars), ShavianCharacters::isClosingPunctuation);
}

bool isEntryPunctuation(char32_t scalar) { return ShavianCharacters::entryPunctuation.contains(scalar); }

}  // namespace

std::optional<CaretWord> CaretWord::read(std::string_view before, const WordCharacterTest& isWordCharacter,
                                         const Suggestions& suggestions) {
    const std::u32string text = text::scalars(before);
    const std::optional<CaretToken> token = CaretToken::read(text, isWordCharacter);
    // Before the word only opening marks may stand, and inside it only word characters and entry
    // punctuation; anything else means no caret word.
    if (!token || !allOf(token->leading, ShavianCharacters::isOpeningPunctuation) ||
        !allOf(token->word, [&](char32_t s) { return isWordCharacter(s) || isEntryPunctuation(s); })) {
        return std::nullopt;
    }
    const std::size_t markCount = static_cast<std::size_t>(
        std::find_if_not(token->trailing.begin(), token->trailing.end(), isEntryPunctuation) - token->trailing.begin());
    const std::u32string_view marks = std::u32string_view(token->trailing).substr(0, markCount);
    const std::string extended = text::utf8(token->word + std::u32string(marks));
    const std::string preceding = text::utf8(token->preceding);

    std::vector<AutocompleteSuggestion> firstList;
    // Without marks the extended word equals the bare one, so a query here would only repeat the
    // one below.
    if (!marks.empty()) {
        firstList = suggestions(preceding + extended);
    }
    const auto automatic = std::find_if(firstList.begin(), firstList.end(),
                                        [](const AutocompleteSuggestion& s) { return s.isAutocomplete(); });

    CaretWord caretWord;
    // The marks are taken into the word only if an automatic suggestion keeps them, that is,
    // begins with the word and its marks.
    if (automatic != firstList.end() && automatic->text().starts_with(extended)) {
        // The marks belong to the word: a known spelling goes on with them.
        const std::u32string_view rest = std::u32string_view(token->trailing).substr(markCount);
        if (!closesTheWord(rest)) {
            return std::nullopt;
        }
        caretWord.word = extended;
        caretWord.trailing = text::utf8(rest);
        caretWord.suggestions = std::move(firstList);
    } else {
        // Here the marks count as trailing text, so they must pass as closing punctuation too.
        if (!closesTheWord(token->trailing)) {
            return std::nullopt;
        }
        std::vector<AutocompleteSuggestion> secondList = suggestions(preceding + text::utf8(token->word));
        // When nothing follows the marks, the first suggestion for the extended word is kept and
        // goes ahead of those for the bare word.
        if (token->trailing == marks && !firstList.empty()) {
            caretWord.suggestions.push_back(std::move(firstList.front()));
        }
        std::move(secondList.begin(), secondList.end(), std::back_inserter(caretWord.suggestions));
        caretWord.word = text::utf8(token->word);
        caretWord.trailing = text::utf8(token->trailing);
    }
    // Either way the word and its trailing text together are the token's word and trailing text.
    const std::size_t n = token->word.size() + token->trailing.size();
    // Opening marks end up in preceding: of 9 scalars with a word of 3 and a trailing mark, n is 4
    // and the first 5 remain.
    caretWord.preceding = text::utf8(std::u32string_view(text).substr(0, text.size() - n));
    // n counts scalars, and a letter with a combining mark has two of them in one cluster, so n
    // cannot serve as the cluster count.
    caretWord.replacedClusterCount = CurrentWordSpan::clusterCountOfLast(n, before);
    return caretWord;
}

std::optional<AutocompleteSuggestion> CaretWord::autoApplied() const {
    // The first automatic suggestion wins, so the order in which read joins the lists matters.
    const auto found = std::find_if(suggestions.begin(), suggestions.end(),
                                    [](const AutocompleteSuggestion& s) { return s.isAutocomplete(); });
    if (found == suggestions.end()) {
        return std::nullopt;
    }
    return *found;
}

WordReplacement CaretWord::replacement(std::string_view text) const {
    std::string inserted(text);
    // A text that already ends in the trailing marks does not get them twice: with ")" trailing,
    // both "cat" and "cat)" give "cat)". Empty trailing text matches any ending and adds nothing.
    if (!inserted.ends_with(trailing)) {
        inserted += trailing;
    }
    return WordReplacement{replacedClusterCount, std::move(inserted)};
}

}  // namespace velk
