// The sound of every Shavian letter in the International Phonetic Alphabet, and a neighbouring sound
// for most of them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

class LetterIPA {
public:
    LetterIPA() = delete;

    using Table = std::map<std::string, std::string, std::less<>>;

    // Letter to its sound: the 48 letters and six variant letters (a letter with U+FE00 behind it) for
    // sounds outside English. Every sound is distinct.
    [[nodiscard]] static const Table& sounds();
    // Letter to a neighbouring sound it can also stand for.
    [[nodiscard]] static const Table& related();

    // The letter whose sound ends the text, the longest sound first; a variant letter keeps its selector.
    [[nodiscard]] static std::optional<std::string> letter(std::string_view soundedAtEndOf);
};

}  // namespace velk
