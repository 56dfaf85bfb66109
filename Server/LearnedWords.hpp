// The words the user taught the spell checker, by language, each under its key (so that "Don’t" and
// "don't" are one word), as read from the personal word lists.
#pragma once

#include "Core/Suggestions/UserDictionary.hpp"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velk {

struct LearnedWords {
    // Key → stored form.
    using Words = std::map<std::string, std::string>;
    struct Read;

    // The languages in the order their lists are read and searched.
    static const std::array<std::string, 2> languages;

    // Every language, with no words.
    LearnedWords();

    // Soft hyphens removed, right single quotation marks made apostrophes.
    [[nodiscard]] static std::string storedForm(std::string_view word);
    // The stored form lower-cased.
    [[nodiscard]] static std::string key(std::string_view word);

    // The words of one language's personal list in a folder: its lines, without empty lines, lines that
    // begin with "#" and the lines of its exclusion list. Of lines with one key the last stays. A missing
    // list is empty; throws an Error for a list that cannot be read or is not UTF-8.
    [[nodiscard]] static Words listedWords(const std::filesystem::path& folder, const std::string& language);
    // Every language from every folder; for a key already found, the earlier folder's form stays.
    [[nodiscard]] static Read read(const std::vector<std::filesystem::path>& folders);

    // The union of every language's words.
    [[nodiscard]] UserDictionary::Words words() const;
    void add(std::string_view word, const std::string& language);
    // Drops the word's key from every language holding it; those languages, in order, with the form each
    // held.
    std::vector<std::pair<std::string, std::string>> remove(std::string_view word);

    bool operator==(const LearnedWords&) const = default;

    std::map<std::string, Words> byLanguage;
};

struct LearnedWords::Read {
    LearnedWords learned;
    // Path → why it could not be read.
    std::map<std::string, std::string> unreadableFiles;
};

}  // namespace velk
