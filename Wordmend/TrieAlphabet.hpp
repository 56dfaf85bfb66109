// The one-byte codes that spell trie edges: ASCII, the Shavian letters, the markers and the Latin-1
// letters. Code 0 belongs to the root, which spells nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

class TrieAlphabet {
public:
    TrieAlphabet() = delete;

    // The number of codes in use (0 to 241); no character has a code from 242 to 255.
    static constexpr std::size_t count = 242;
    static constexpr std::uint8_t rootCode = 0;

    // The character of a code (code to character); none for code 0 and codes past the table.
    [[nodiscard]] static std::optional<char32_t> character(std::uint8_t code);
    // The same character as UTF-8; empty where character() gives none.
    [[nodiscard]] static std::string_view characterUTF8(std::uint8_t code);
    // The code of a character, a grapheme cluster given as UTF-8; none unless it is one scalar with a code.
    [[nodiscard]] static std::optional<std::uint8_t> code(std::string_view character);
    // The code of a Unicode scalar.
    [[nodiscard]] static std::optional<std::uint8_t> code(char32_t scalar);

    // The text's scalars as "U+" and upper-case hex without leading zeros, separated by single spaces.
    [[nodiscard]] static std::string scalarNames(std::string_view text);
};

}  // namespace velk
