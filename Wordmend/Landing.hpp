// A place in the word trie that the correction walk reached, with the text that spells it.
#pragma once

#include "Wordmend/AutocompleteTrie.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

struct Landing {
    std::uint32_t nodeIndex = AutocompleteTrie::rootIndex;
    // The words finished at a missing space, each followed by the separator; empty for a one-part word.
    std::string completedPrefix;
    double committedLogFrequencySum = 0.0;  // of the finished words
    int committedPartCount = 0;
    std::string spelledWord;                       // the current word so far, in the trie's own letters
    std::optional<AutocompleteTrie::Mount> mount;  // set while the landing lies in a grafted ending
    std::optional<double> graftLogFrequency;       // of stem plus ending, set with the mount

    // What the landing spells: the finished words and the current one.
    [[nodiscard]] std::string text() const { return completedPrefix + spelledWord; }
    // Whether the text is the word, compared without building it.
    [[nodiscard]] bool spells(std::string_view word) const {
        return word.size() == completedPrefix.size() + spelledWord.size() && word.starts_with(completedPrefix) &&
               word.ends_with(spelledWord);
    }

    bool operator==(const Landing&) const = default;
};

}  // namespace velk

template <>
struct std::hash<velk::Landing> {
    // 0.0 and -0.0 are equal landings, so they hash alike. Not noexcept: the standard library's tables
    // then keep each key's hash rather than hash its two strings again.
    std::size_t operator()(const velk::Landing& landing) const;
};
