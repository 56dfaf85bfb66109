// Feeds arbitrary bytes to the dictionary index reader; whatever it opens must answer every lookup without
// reading outside the file.
#include "Core/Dictionary/DictionaryIndexTable.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::byte> bytes = std::as_bytes(std::span(data, size));
    std::optional<velk::DictionaryIndexTable> table;
    try {
        table.emplace(velk::SharedBytes::copying(bytes), "index.bin", "latn_");
    } catch (const velk::DictionaryIndexTableError&) {
        return 0;
    }
    // Positions past the word count too, since callers walk records by position.
    const std::size_t limit = std::min<std::size_t>(table->wordCount() + 2, 64);
    for (std::size_t position = 0; position < limit; ++position) {
        const std::string word = (*table)[position];
        static_cast<void>(table->position(word));
        static_cast<void>(table->lemma(position));
        static_cast<void>(table->entryKeys(position));
    }
    for (const char* text : {"", "a", "read", "\xF0\x90\x91\xAE", "\xFF"}) {
        static_cast<void>(table->lowerBound(text));
        static_cast<void>(table->position(text));
    }
    return 0;
}
