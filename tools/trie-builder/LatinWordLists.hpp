// Debian's British and American word lists, as one map from word to the dialects that list it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

namespace velk {

class LatinWordLists {
public:
    // Throws std::runtime_error when a list is missing.
    LatinWordLists(const std::filesystem::path& british, const std::filesystem::path& american);

    // Word to dialect mask: universal (1) for a word in both lists, else gb (2) or us (4).
    [[nodiscard]] const std::unordered_map<std::string, std::uint8_t>& words() const { return words_; }
    // The mask of a word as listed, or 0 when neither list has it.
    [[nodiscard]] std::uint8_t mask(const std::string& word) const;
    // True when either list has the word.
    [[nodiscard]] bool contains(const std::string& word) const { return words_.contains(word); }

private:
    std::unordered_map<std::string, std::uint8_t> words_;
};

}  // namespace velk
