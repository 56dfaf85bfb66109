/*
 * Merges two word lists, one word to a line, into a single map of dialect bits. The constructor
 * adds each list's bit to its words, then folds words found in both into the universal mask;
 * lookups afterwards just read the map.
 */
#include "LatinWordLists.hpp"

#include "Platform/Foundation/Files.hpp"
#include "Wordmend/Dialect.hpp"

#include <stdexcept>

namespace velk {
namespace {

constexpr std::size_t largestList = 16 << 20;

}  // namespace

LatinWordLists::LatinWordLists(const std::filesystem::path& british, const std::filesystem::path& american) {
    for (const auto& [path, dialect] : {std::pair{british, Dialect::gb}, std::pair{american, Dialect::us}}) {
        const std::optional<std::string> contents = files::readFile(path, largestList);
        if (!contents) {
            throw std::runtime_error("no word list at " + path.string());
        }
        std::string_view rest = *contents;
        while (!rest.empty()) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            std::string_view word = rest.substr(0, end);
            // The last line may lack a newline, and the prefix removed must not be longer than the
            // text left.
            rest.remove_prefix(std::min(end + 1, rest.size()));
            while (!word.empty() && (word.back() == '\r' || word.back() == ' ')) {
                word.remove_suffix(1);
            }
            if (!word.empty()) {
                words_[std::string(word)] |= maskBit(dialect);
            }
        }
    }
    for (auto& [word, mask] : words_) {
        // Has to wait for both lists: gb (2) and us (4) join to 6, which becomes 1.
        if (mask == (maskBit(Dialect::gb) | maskBit(Dialect::us))) {
            mask = maskBit(Dialect::universal);
        }
    }
}

std::uint8_t LatinWordLists::mask(const std::string& word) const {
    const auto found = words_.find(word);
    return found == words_.end() ? 0 : found->second;
}

}  // namespace velk
