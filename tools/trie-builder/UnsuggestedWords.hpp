// Words the sources hold that a writer would never want offered: slurs that have no other sense. They are
// left out of both tries.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace velk {

class UnsuggestedWords {
public:
    explicit UnsuggestedWords(std::set<std::string> words);
    // One word a line; lines starting with "#" are comments. Throws std::runtime_error when it is missing.
    [[nodiscard]] static UnsuggestedWords read(const std::filesystem::path& file);

    // Whether the word, in any case and with or without a possessive "'s", is one of them.
    [[nodiscard]] bool contains(std::string_view word) const;

private:
    std::set<std::string> words_;  // lower case
};

}  // namespace velk
