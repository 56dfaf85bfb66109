/*
 * Reads a little-endian next-word file into flat arrays and answers lookups by binary search. load
 * finds and maps the file, parse checks and copies its contents through Cursor, and the
 * constructor takes the finished arrays as they are. A prior's entries run from its column start
 * to the next prior's, or to the end of all entries for the last prior. successors does no bounds
 * checks of its own and relies on the order and bounds that parse has verified.
 */
#include "Core/Suggestions/BigramTable.hpp"

#include "Core/Services/BundleResourceLoader.hpp"
#include "Core/Services/DictionaryError.hpp"
#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/LittleEndian.hpp"

#include <algorithm>
#include <utility>

namespace velk {
namespace {

[[noreturn]] void refuse(std::string message) { throw BigramTableError::malformed(std::move(message)); }

// Every block is checked against the bytes that remain before a list is sized for it.
class Cursor {
public:
    explicit Cursor(std::span<const std::byte> bytes) : bytes_(bytes) {}

    void require(std::uint64_t count, std::string_view block) const {
        // Comparing with the remainder avoids the overflow that offset_ + count could cause. The
        // subtraction cannot wrap as long as every read was covered by a require.
        if (count > bytes_.size() - offset_) {
            refuse("need " + std::to_string(count) + " bytes for " + std::string(block) + " at offset " +
                   std::to_string(offset_) + ", have " + std::to_string(bytes_.size()));
        }
    }

    // Does not check the bounds itself: the caller must have required these four bytes.
    std::uint32_t u32() {
        const std::uint32_t value = littleEndian32(bytes_.data() + offset_);
        offset_ += 4;
        return value;
    }

    [[nodiscard]] std::size_t offset() const { return offset_; }

private:
    std::span<const std::byte> bytes_;
    std::size_t offset_ = 0;
};

}  // namespace

// The base class is initialised first, so message is still whole when it is joined into the base's
// text and is moved only afterwards.
BigramTableError::BigramTableError(Kind kind, std::string message)
    : Error("malformed(" + message + ")"), kind_(kind), message_(std::move(message)) {}

BigramTableError BigramTableError::malformed(std::string message) {
    return BigramTableError(Kind::malformed, std::move(message));
}

BigramTable::BigramTable(std::shared_ptr<const AutocompleteTrie> trie, std::vector<std::uint32_t> entries,
                         std::vector<std::uint32_t> priorNodeIndices, std::vector<std::uint64_t> columnStarts)
    : trie_(std::move(trie)),
      entries_(std::move(entries)),
      priorNodeIndices_(std::move(priorNodeIndices)),
      columnStarts_(std::move(columnStarts)) {}

BigramTable BigramTable::load(std::string_view dictionary, std::shared_ptr<const AutocompleteTrie> trie,
                              const ResourceLoading& resources) {
    const std::string name = "bigram-" + std::string(dictionary);
    const std::optional<std::filesystem::path> location = resources.url(name, "bin");
    if (!location) {
        throw DictionaryError::resourceNotFound(name + ".bin");
    }
    // The mapping only has to last until parse returns, because the table keeps copies and no view
    // of these bytes.
    const files::MappedFile file = files::MappedFile::open(*location);
    return parse(file.bytes(), std::move(trie));
}

BigramTable BigramTable::load(std::string_view dictionary, std::shared_ptr<const AutocompleteTrie> trie) {
    return load(dictionary, std::move(trie), BundleResourceLoader());
}

BigramTable BigramTable::parse(std::span<const std::byte> bytes, std::shared_ptr<const AutocompleteTrie> trie) {
    // A null trie is a caller's mistake and ends in fatal, while bad bytes throw an error that can
    // be caught.
    if (!trie) {
        fatal("A next-word table was parsed without the trie it belongs to");
    }
    Cursor cursor(bytes);
    cursor.require(8, "header");
    const std::uint32_t priorCount = cursor.u32();
    const std::uint32_t entryCount = cursor.u32();

    // Widened before multiplying: in 32 bits a count of 0x20000000 times 8 would wrap to 0 and
    // pass the check.
    cursor.require(static_cast<std::uint64_t>(priorCount) * 8, "priors");
    std::vector<std::uint32_t> priorNodeIndices(priorCount);
    std::vector<std::uint64_t> columnStarts(priorCount);
    for (std::uint32_t prior = 0; prior < priorCount; ++prior) {
        priorNodeIndices[prior] = cursor.u32();
        columnStarts[prior] = cursor.u32();
    }

    cursor.require(static_cast<std::uint64_t>(entryCount) * 4, "entries");
    std::vector<std::uint32_t> entries(entryCount);
    for (std::uint32_t& entry : entries) {
        entry = cursor.u32();
    }
    // Leftover bytes are refused as well: 1 prior and 2 entries must take exactly 8 + 8 + 8 = 24
    // bytes.
    if (cursor.offset() != bytes.size()) {
        refuse("consumed " + std::to_string(cursor.offset()) + " of " + std::to_string(bytes.size()) + " bytes");
    }

    for (std::size_t prior = 0; prior < priorCount; ++prior) {
        // The binary search in successors needs this order, and strictness also rules out
        // duplicate priors. startNodeIndex, the largest 32-bit value, can only come last.
        if (prior > 0 && priorNodeIndices[prior - 1] >= priorNodeIndices[prior]) {
            refuse("prior node indices not strictly ascending at " + std::to_string(prior));
        }
        // With starts 0 and 3 and 5 entries, the first prior owns entries 0 to 2 and the second 3
        // and 4. Equal starts are accepted and give an empty column.
        const std::uint64_t end = prior + 1 < priorCount ? columnStarts[prior + 1] : entryCount;
        if (columnStarts[prior] > end || end > entryCount) {
            refuse("non-monotonic column bounds at prior " + std::to_string(prior));
        }
    }
    return BigramTable(std::move(trie), std::move(entries), std::move(priorNodeIndices), std::move(columnStarts));
}

std::optional<std::vector<BigramTable::Successor>> BigramTable::successors(std::string_view word) const {
    // The sentence start has no node in the trie, so startWord skips the word lookup.
    std::optional<std::uint32_t> node = startNodeIndex;
    if (word != startWord) {
        node = trie_->wordNodeIndex(word);
        if (!node) {
            return std::nullopt;
        }
    }
    const auto found = std::lower_bound(priorNodeIndices_.begin(), priorNodeIndices_.end(), *node);
    // lower_bound also stops at the next larger index, so equality has to be tested.
    if (found == priorNodeIndices_.end() || *found != *node) {
        return std::nullopt;
    }
    const std::size_t prior = static_cast<std::size_t>(found - priorNodeIndices_.begin());
    const std::uint64_t end = prior + 1 < columnStarts_.size() ? columnStarts_[prior + 1] : entries_.size();
    std::vector<Successor> result;
    for (std::uint64_t index = columnStarts_[prior]; index < end; ++index) {
        const std::uint32_t entry = entries_[index];
        // An entry of 12287 is 2 × 4096 + 4095: node 2 with probability 4095 / 4095 = 1.
        const std::uint32_t successor = entry / probabilitySteps;
        if (trie_->isResidentWord(successor)) {
            result.push_back({successor, static_cast<double>(entry % probabilitySteps) / largestQuantum});
        }
    }
    // An empty column, or one whose successors were all skipped, looks to the caller like an
    // unlisted word.
    if (result.empty()) {
        return std::nullopt;
    }
    return result;
}

}  // namespace velk
