/*
 * Parses the lexicon's lines into entries of Latin words, tag and Shavian spelling. Reading takes
 * the two lists in turn, cuts them at newlines and hands each line to the parser, which treats the
 * first token holding a Shavian character as the border between the scripts. Lines that do not fit
 * are skipped without an error.
 */
#include "ReadLexicon.hpp"

#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Wordmend/ShavianCharacters.hpp"

#include <stdexcept>

namespace velk {
namespace {

constexpr std::size_t largestList = 64 << 20;

bool isShavianToken(std::string_view token) {
    for (const char32_t scalar : text::scalars(token)) {
        if (ShavianCharacters::isShavianLetter(scalar) || scalar == ShavianCharacters::namerDot ||
            scalar == ShavianCharacters::acrophonyDot) {
            return true;
        }
    }
    return false;
}

// The views point into the line, so they must not outlive its text. Taking '\r' as a separator
// copes with CRLF line ends.
std::vector<std::string_view> tokens(std::string_view line) {
    std::vector<std::string_view> result;
    std::size_t position = 0;
    while (position < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", position);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        result.push_back(line.substr(start, end - start));
        position = end;
    }
    return result;
}

// The lexicon writes the acrophony dot's word joiner twice in places; one is the marker.
std::string withSingleWordJoiners(std::string text) {
    static const std::string doubled = text::utf8(std::u32string(2, ShavianCharacters::wordJoiner));
    for (std::size_t found = text.find(doubled); found != std::string::npos; found = text.find(doubled)) {
        // Takes out one joiner, half of the pair's bytes, and searches again from the start, so a
        // run of three shrinks to two and then one.
        text.erase(found, doubled.size() / 2);
    }
    return text;
}

}  // namespace

std::optional<ReadLexiconEntry> ReadLexicon::parseLine(std::string_view line) {
    if (line.empty() || line.front() == '^' || line.front() == '$' || line.front() == '#') {
        return std::nullopt;
    }
    const std::vector<std::string_view> parts = tokens(line);
    std::size_t firstShavian = 0;
    while (firstShavian < parts.size() && !isShavianToken(parts[firstShavian])) {
        ++firstShavian;
    }
    // The line needs Latin before the border and Shavian from it on; a line of blanks has no
    // tokens and stops here as well.
    if (firstShavian == 0 || firstShavian == parts.size()) {
        return std::nullopt;
    }
    ReadLexiconEntry entry;
    for (std::size_t index = 0; index < firstShavian; ++index) {
        std::string word(parts[index]);
        if (index + 1 == firstShavian) {
            // The tag hangs on the last Latin token: "run_VB" gives "run" and "VB", and "run_" an
            // empty tag. Requiring mark > 0 keeps the word from becoming empty, which word.front()
            // below relies on.
            if (const std::size_t mark = word.rfind('_'); mark != std::string::npos && mark > 0) {
                entry.tag = word.substr(mark + 1);
                word.erase(mark);
            }
        }
        // Runs after the tag is cut off, so "dog 's_NN" becomes "dog's"; a first token such as
        // "'tis" stays a word.
        if (word.front() == '\'' && !entry.latinWords.empty()) {
            entry.latinWords.back() += word;
        } else {
            entry.latinWords.push_back(std::move(word));
        }
    }
    for (std::size_t index = firstShavian; index < parts.size(); ++index) {
        if (!isShavianToken(parts[index])) {
            return std::nullopt;
        }
        if (!entry.shavian.empty()) {
            entry.shavian += ' ';
        }
        entry.shavian += parts[index];
    }
    entry.shavian = withSingleWordJoiners(std::move(entry.shavian));
    return entry;
}

// Entries keep file order, readlex.dict first, and repeated ones are not merged.
std::vector<ReadLexiconEntry> ReadLexicon::read(const std::filesystem::path& folder) {
    std::vector<ReadLexiconEntry> entries;
    for (const char* name : {"readlex.dict", "addendum.dict"}) {
        const std::optional<std::string> contents = files::readFile(folder / name, largestList);
        if (!contents) {
            throw std::runtime_error("the Read Lexicon has no " + (folder / name).string());
        }
        std::string_view rest = *contents;
        while (!rest.empty()) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            if (std::optional<ReadLexiconEntry> entry = parseLine(rest.substr(0, end))) {
                entries.push_back(std::move(*entry));
            }
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
    return entries;
}

}  // namespace velk
