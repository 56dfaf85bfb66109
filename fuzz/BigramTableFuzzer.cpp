// Feeds arbitrary bytes to the next-word table parser over a small trie; a table that parses must answer
// every word of the trie and the sentence start.
#include "Core/Suggestions/BigramTable.hpp"
#include "fixtures/trie/TrieFileBytes.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace {

const char* const words[] = {"a", "an", "and", "the", "then"};

std::shared_ptr<const velk::AutocompleteTrie> smallTrie() {
    velk::testing::TrieFileBytes file;
    for (const char* word : words) {
        std::vector<std::string> letters;
        for (const char* letter = word; *letter != 0; ++letter) {
            letters.emplace_back(1, *letter);
        }
        file.addWord(letters, 1, {{0, 100}});
    }
    auto trie = std::make_shared<velk::AutocompleteTrie>(nullptr);
    trie->read(file.bytes(), velk::Dialect::gb, "latin");
    return trie;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::shared_ptr<const velk::AutocompleteTrie> trie = smallTrie();
    std::optional<velk::BigramTable> table;
    try {
        table.emplace(velk::BigramTable::parse(std::as_bytes(std::span(data, size)), trie));
    } catch (const velk::BigramTableError&) {
        return 0;
    }
    for (const char* word : words) {
        static_cast<void>(table->successors(word));
    }
    static_cast<void>(table->successors(velk::BigramTable::startWord));
    static_cast<void>(table->successors("zebra"));
    return 0;
}
