// A typed word prepared once per search: its characters and their trie codes, plain and case-swapped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

struct TypedCharacters {
    std::vector<std::string> characters;             // grapheme clusters of the folded word
    std::vector<std::optional<std::uint8_t>> codes;  // none where the alphabet lacks the character
    // The code of each character's other case (lowercase when that is one different character, else
    // uppercase when that is one character); none when that is the character itself or has no code.
    std::vector<std::optional<std::uint8_t>> caseSwappedCodes;

    // The word must already have its apostrophes folded.
    [[nodiscard]] static TypedCharacters prepare(std::string_view foldedWord);

    [[nodiscard]] std::size_t size() const { return characters.size(); }

    bool operator==(const TypedCharacters&) const = default;
};

}  // namespace velk
