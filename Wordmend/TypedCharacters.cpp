#include "Wordmend/TypedCharacters.hpp"

#include "Platform/Foundation/Text.hpp"
#include "Wordmend/TrieAlphabet.hpp"

namespace velk {

namespace {

bool isOneCharacter(std::string_view text) { return !text.empty() && text::graphemeCount(text) == 1; }

std::optional<std::uint8_t> caseSwappedCode(const std::string& character) {
    std::string swapped = text::lowercased(character);
    if (!isOneCharacter(swapped) || swapped == character) {
        swapped = text::uppercased(character);
        if (!isOneCharacter(swapped)) {
            swapped = character;
        }
    }
    if (swapped == character) {
        return std::nullopt;
    }
    return TrieAlphabet::code(swapped);
}

}  // namespace

TypedCharacters TypedCharacters::prepare(std::string_view foldedWord) {
    TypedCharacters typed;
    typed.characters = text::graphemes(foldedWord);
    typed.codes.reserve(typed.characters.size());
    typed.caseSwappedCodes.reserve(typed.characters.size());
    for (const std::string& character : typed.characters) {
        typed.codes.push_back(TrieAlphabet::code(character));
        typed.caseSwappedCodes.push_back(caseSwappedCode(character));
    }
    return typed;
}

}  // namespace velk
