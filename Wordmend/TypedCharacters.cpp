/*
 * Splits the folded word into grapheme clusters and looks up two trie codes for each, one for the
 * character as typed and one for its other case. The case swap is worked out here, once per word,
 * so a search can read it by position.
 */
#include "Wordmend/TypedCharacters.hpp"

#include "Platform/Foundation/Text.hpp"
#include "Wordmend/TrieAlphabet.hpp"

namespace velk {

namespace {

bool isOneCharacter(std::string_view text) { return !text.empty() && text::graphemeCount(text) == 1; }

// ASCII is swapped by arithmetic, so 'q' (113 - 97 + 65 = 81) asks for the code of 'Q'. The result
// is none both for a character without another case and for one whose other case has no code.
std::optional<std::uint8_t> caseSwappedCode(const std::string& character) {
    // Most typed characters need no case mapping: ASCII letters swap among themselves, other ASCII and the
    // Shavian letters have no other case.
    if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x80) {
        const char typed = character[0];
        if (typed >= 'a' && typed <= 'z') {
            return TrieAlphabet::code(static_cast<char32_t>(typed - 'a' + 'A'));
        }
        if (typed >= 'A' && typed <= 'Z') {
            return TrieAlphabet::code(static_cast<char32_t>(typed - 'A' + 'a'));
        }
        return std::nullopt;
    }
    // A cluster of several scalars, such as a letter with a combining mark, is not caught here and
    // goes on to the case mapping.
    if (const std::optional<char32_t> scalar = text::onlyScalar(character);
        scalar && *scalar >= U'\U00010450' && *scalar <= U'\U0001047F') {
        return std::nullopt;
    }
    std::string swapped = text::lowercased(character);
    // Lowercase is tried first, so a capital such as É stops here with é, while é maps to itself
    // and goes on to uppercase.
    if (!isOneCharacter(swapped) || swapped == character) {
        swapped = text::uppercased(character);
        if (!isOneCharacter(swapped)) {
            // An uppercase form of several characters cannot stand for one trie step, so the
            // character is put back and the test below gives none.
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
    // Both code lists get one element per character, even when it is none, so one index serves all
    // three lists.
    for (const std::string& character : typed.characters) {
        typed.codes.push_back(TrieAlphabet::code(character));
        typed.caseSwappedCodes.push_back(caseSwappedCode(character));
    }
    return typed;
}

}  // namespace velk
