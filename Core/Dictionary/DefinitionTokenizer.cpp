/*
 * Cuts a text at white space and gives each piece a lookup key made by removing soft hyphens, edge
 * punctuation and one leading middle dot. The piece itself stays in the token for display, with
 * its punctuation. A piece with nothing left after the stripping still becomes a token, but
 * without a key.
 */
#include "Core/Dictionary/DefinitionTokenizer.hpp"

#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace velk {
namespace {

constexpr char32_t softHyphen = U'\u00AD';
constexpr char32_t middleDot = U'\u00B7';

// Marks stripped from either end of a word; a mark carrying a combining mark is another character.
bool isEdgePunctuation(std::string_view character) {
    static constexpr std::array<char32_t, 26> marks = {
        U'(',  U')',      U'[',      U']',      U'{',      U'}',      U'.',      U',', U';', U':', U'!', U'?', U'"',
        U'\'', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2014', U'\u2013', U'-', U'*', U'/', U'#', U'&', U'%',
    };
    const std::optional<char32_t> scalar = text::onlyScalar(character);
    return scalar && std::find(marks.begin(), marks.end(), *scalar) != marks.end();
}

std::optional<std::string> lookupKey(std::string_view word) {
    std::u32string scalars = text::scalars(word);
    // Soft hyphens go first, inside the word too. One left at an edge would stop the trimming
    // below, since it is not among the marks.
    std::erase(scalars, softHyphen);
    const std::vector<std::string> characters = text::graphemes(text::utf8(scalars));
    std::size_t first = 0;
    std::size_t end = characters.size();
    // Trimming stops at the first other character from each side, so "(don't)," gives "don't" with
    // its inner apostrophe kept.
    while (first < end && isEdgePunctuation(characters[first])) {
        ++first;
    }
    while (end > first && isEdgePunctuation(characters[end - 1])) {
        --end;
    }
    std::string key;
    for (std::size_t index = first; index < end; ++index) {
        key += characters[index];
    }
    const std::string dot = text::utf8(middleDot);
    // The dot is no edge mark, so this runs once after the trimming: "(·word)" gives "word", while
    // "·-word" keeps its hyphen.
    if (key.starts_with(dot)) {
        key.erase(0, dot.size());
    }
    if (key.empty()) {
        return std::nullopt;
    }
    return key;
}

}  // namespace

std::vector<DefinitionToken> DefinitionTokenizer::tokenize(std::string_view text) {
    std::vector<DefinitionToken> tokens;
    std::string piece;
    // The check for an empty piece lets runs of white space, and white space at either end, pass
    // without adding a token.
    auto finish = [&] {
        if (!piece.empty()) {
            tokens.push_back({piece, lookupKey(piece)});
            piece.clear();
        }
    };
    for (const char32_t scalar : text::scalars(text)) {
        if (text::isWhitespaceOrNewline(scalar)) {
            finish();
        } else {
            piece += text::utf8(scalar);
        }
    }
    finish();
    return tokens;
}

}  // namespace velk
