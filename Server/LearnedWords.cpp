/*
 * Reads taught words from per-language list files and keeps them in one map per language, from a
 * normalized key to the spelling to show. Reading, adding and removing all use key() and
 * storedForm(), so spellings that differ only in case, apostrophe or soft hyphens are one word
 * within a language.
 */
#include "Server/LearnedWords.hpp"

#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Text.hpp"

#include <cerrno>
#include <set>
#include <system_error>

namespace velk {

namespace {

// Far beyond any list a person teaches; a larger file is refused rather than read into memory.
constexpr std::size_t maxListBytes = 16 * 1024 * 1024;

// The lines of a list that are words, in order.
std::vector<std::string> wordLines(const std::filesystem::path& path) {
    const auto bytes = files::readFile(path, maxListBytes);
    // No bytes from readFile() means an empty list, not an error.
    if (!bytes) return {};
    if (!text::isValidUTF8(*bytes)) throw files::FileError("read", path, EILSEQ);
    std::vector<std::string> lines;
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const auto line = rest.substr(0, end);
        // Empty lines and lines starting with # are skipped: "a", "", "#b", "c" gives "a" and "c".
        if (!line.empty() && line.front() != '#') lines.emplace_back(line);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return lines;
}

// `from` must not be empty. The search goes on behind the inserted text, so a replacement is not
// replaced again.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

const std::array<std::string, 2> LearnedWords::languages = {"en_GB", "en_US"};

LearnedWords::LearnedWords() {
    for (const auto& language : languages) byLanguage[language];
}

// Soft hyphens go and a curly apostrophe becomes a straight one, while case stays; key()
// lowercases the result, so "Don’t" is stored as "Don't" under "don't".
std::string LearnedWords::storedForm(std::string_view word) {
    std::string form(word);
    replaceAll(form, "\u00AD", "");
    replaceAll(form, "\u2019", "'");
    return form;
}

std::string LearnedWords::key(std::string_view word) { return text::lowercased(storedForm(word)); }

LearnedWords::Words LearnedWords::listedWords(const std::filesystem::path& folder, const std::string& language) {
    const auto excluded = wordLines(folder / (language + ".exc"));
    const std::set<std::string> exclusions(excluded.begin(), excluded.end());
    Words words;
    for (const auto& line : wordLines(folder / (language + ".dic"))) {
        // Exclusions match the raw line exactly, case included. Of two lines with the same key,
        // the later one wins.
        if (!exclusions.contains(line)) words.insert_or_assign(key(line), storedForm(line));
    }
    return words;
}

LearnedWords::Read LearnedWords::read(const std::vector<std::filesystem::path>& folders) {
    Read result;
    for (const auto& language : languages) {
        auto& words = result.learned.byLanguage[language];
        for (const auto& folder : folders) {
            try {
                // merge() keeps keys already present, so earlier folders win. An unreadable list
                // throws before the merge, and that folder adds nothing for this language, while
                // the others are still read.
                words.merge(listedWords(folder, language));
            } catch (const files::FileError& error) {
                result.unreadableFiles.insert_or_assign(error.path.string(),
                                                        std::generic_category().message(error.code));
            }
        }
    }
    return result;
}

UserDictionary::Words LearnedWords::words() const {
    UserDictionary::Words all;
    for (const auto& [language, words] : byLanguage) {
        for (const auto& [key, word] : words) all.insert(word);
    }
    return all;
}

// An existing spelling under the same key is replaced. remove() searches only `languages`, so
// `language` should be one of those.
void LearnedWords::add(std::string_view word, const std::string& language) {
    byLanguage[language].insert_or_assign(key(word), storedForm(word));
}

std::vector<std::pair<std::string, std::string>> LearnedWords::remove(std::string_view word) {
    const auto wordKey = key(word);
    std::vector<std::pair<std::string, std::string>> removed;
    for (const auto& language : languages) {
        // extract() gives an empty node for an unknown word, so the result names just the
        // languages that had it, each with its stored spelling.
        auto node = byLanguage[language].extract(wordKey);
        if (node) removed.emplace_back(language, std::move(node.mapped()));
    }
    return removed;
}

}  // namespace velk
