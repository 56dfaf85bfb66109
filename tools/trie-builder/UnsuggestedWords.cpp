/*
 * Keeps a set of lower-case words and answers whether a given word is among them. Listed words and
 * queries pass through the same lowercasing, so case never decides a match.
 */
#include "UnsuggestedWords.hpp"

#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Text.hpp"

#include <stdexcept>

namespace velk {
namespace {

constexpr std::size_t largestList = 1 << 20;
constexpr std::string_view possessive = "'s";

}  // namespace

UnsuggestedWords::UnsuggestedWords(std::set<std::string> words) {
    for (const std::string& word : words) {
        words_.insert(text::lowercased(word));
    }
}

UnsuggestedWords UnsuggestedWords::read(const std::filesystem::path& file) {
    const std::optional<std::string> contents = files::readFile(file, largestList);
    if (!contents) {
        throw std::runtime_error("no list of unsuggested words at " + file.string());
    }
    std::set<std::string> words;
    std::string_view rest = *contents;
    while (!rest.empty()) {
        // A last line without a newline makes find return npos, so both min calls hold to what is
        // left: for "ab\ncd", the second pass takes "cd" and removes 2, not 3.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (!line.empty() && line.front() != '#') {
            words.emplace(line);
        }
    }
    return UnsuggestedWords(std::move(words));
}

bool UnsuggestedWords::contains(std::string_view word) const {
    std::string lower = text::lowercased(word);
    // Lowercasing comes first, so "'S" is cut as well.
    if (lower.ends_with(possessive)) {
        lower.resize(lower.size() - possessive.size());
    }
    return words_.contains(lower);
}

}  // namespace velk
