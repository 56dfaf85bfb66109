// Feeds arbitrary bytes to the trie loader for every dialect; whatever it accepts must then answer every
// lookup without reading out of bounds or looping.
#include "Wordmend/AutocompleteError.hpp"
#include "Wordmend/AutocompleteTrie.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace {

// A trie that loaded is walked the way its users walk it.
void exercise(const velk::AutocompleteTrie& trie) {
    std::size_t words = 0;
    trie.forEachWord([&words](std::string_view, double) { ++words; });
    static_cast<void>(trie.suggestions(""));
    for (const char* text : {"a", "e", "\xF0\x90\x91\x9E", "\xC2\xB7"}) {
        static_cast<void>(trie.suggestions(text));
        static_cast<void>(trie.exactMatchEntries(text));
        static_cast<void>(trie.composedEntries(text));
    }
    const auto limit = static_cast<std::uint32_t>(std::min<std::size_t>(trie.nodeCount(), 64));
    for (std::uint32_t index = 0; index < limit; ++index) {
        static_cast<void>(trie.reconstructWord(index));
        static_cast<void>(trie.bakedCompletions(index));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::byte> bytes = std::as_bytes(std::span(data, size));
    for (const velk::Dialect dialect : {velk::Dialect::universal, velk::Dialect::gb, velk::Dialect::us}) {
        velk::AutocompleteTrie trie(nullptr);
        try {
            trie.read(bytes, dialect, "shavian");
        } catch (const velk::AutocompleteError&) {
            continue;
        }
        exercise(trie);
    }
    return 0;
}
