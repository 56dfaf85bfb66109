// The Read Lexicon's spelling lists (readlex.dict, addendum.dict): one Latin word or phrase, an optional
// part-of-speech tag after "_", and its Shavian spelling per line. Lines of prefix ("^") and suffix ("$")
// rules are not words.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velk {

struct ReadLexiconEntry {
    std::vector<std::string> latinWords;  // as written; a token such as "'s" joins the word before it
    std::optional<std::string> tag;       // "NN", "VBD", … ; empty for a bare "_"
    std::string shavian;                  // the words of a phrase separated by single spaces

    bool operator==(const ReadLexiconEntry&) const = default;
};

class ReadLexicon {
public:
    // Reads "readlex.dict" and "addendum.dict" of the folder; throws std::runtime_error when one is missing.
    [[nodiscard]] static std::vector<ReadLexiconEntry> read(const std::filesystem::path& folder);
    // The entry of one line; none for a rule line or a line that is not "Latin… Shavian…".
    [[nodiscard]] static std::optional<ReadLexiconEntry> parseLine(std::string_view line);
};

}  // namespace velk
