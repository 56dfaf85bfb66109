// Which trie a dictionary resource name asks for: the script's file and the dialect to prune it to.
#pragma once

#include "Wordmend/Dialect.hpp"

#include <string_view>

namespace velk {

class TrieSelection {
public:
    enum class Kind { shavian, latin };

    [[nodiscard]] static TrieSelection shavian(Dialect dialect) { return TrieSelection(Kind::shavian, dialect); }
    [[nodiscard]] static TrieSelection latin(Dialect dialect) { return TrieSelection(Kind::latin, dialect); }

    // "shavian-gb", "shavian-us", "latin-gb" or "latin-us"; any other name throws
    // AutocompleteError::dictionaryNotFound carrying it.
    explicit TrieSelection(std::string_view resourceName);

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] Dialect dialect() const { return dialect_; }
    // "shavian" or "latin": the stem of the script's trie file.
    [[nodiscard]] std::string_view script() const;

    bool operator==(const TrieSelection&) const = default;

private:
    TrieSelection(Kind kind, Dialect dialect) : kind_(kind), dialect_(dialect) {}

    Kind kind_;
    Dialect dialect_;
};

}  // namespace velk
