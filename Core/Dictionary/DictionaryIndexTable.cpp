/*
 * Reads fixed-width records straight from the file's bytes. After the header come the word
 * records, the references, the stems and a text area that the records point into by offset and
 * length. The constructor works out where each part starts and checks that the tables fit. Lookup
 * is then a binary search over the words, and entryKeys follows a word's references to their
 * stems. Spans and reference numbers are checked only when they are read, so opening a file does
 * not scan it.
 */
#include "Core/Dictionary/DictionaryIndexTable.hpp"

#include "Platform/Foundation/Text.hpp"

#include <utility>

namespace velk {

// The base class is initialised first, so the message is built from the resource name before that
// name is moved into its member.
DictionaryIndexTableError::DictionaryIndexTableError(Kind kind, std::string resource, std::uint64_t needed,
                                                     std::uint64_t available)
    : Error("truncated(resource: " + resource + ", needed: " + std::to_string(needed) +
            ", available: " + std::to_string(available) + ")"),
      kind_(kind),
      resource_(std::move(resource)),
      needed_(needed),
      available_(available) {}

DictionaryIndexTableError DictionaryIndexTableError::truncated(std::string resource, std::uint64_t needed,
                                                               std::uint64_t available) {
    return DictionaryIndexTableError(Kind::truncated, std::move(resource), needed, available);
}

DictionaryIndexTable::DictionaryIndexTable(const std::filesystem::path& url, std::string entryKeyPrefix)
    : DictionaryIndexTable(SharedBytes::mapping(url), url.filename().string(), std::move(entryKeyPrefix)) {}

DictionaryIndexTable::DictionaryIndexTable(SharedBytes data, std::string resource, std::string entryKeyPrefix)
    : data_(std::move(data)), resource_(std::move(resource)), entryKeyPrefix_(std::move(entryKeyPrefix)) {
    // This has to come before the header reads below, which need all 16 bytes.
    if (data_.size() < headerSize) {
        throw DictionaryIndexTableError::truncated(resource_, headerSize, data_.size());
    }
    const std::uint64_t words = data_.u32(0);
    const std::uint64_t stems = data_.u32(4);
    const std::uint64_t references = data_.u32(8);
    // Any value other than 1 means no lemmas, and the word records are then 12 bytes wide instead
    // of 20.
    hasLemmas_ = data_.u32(12) == 1;
    wordWidth_ = hasLemmas_ ? wordWidthWithLemmas : wordWidthWithoutLemmas;
    // At most 2^32 records of 20 bytes per table: the sums stay far inside 64 bits.
    referencesStart_ = headerSize + (words + 1) * wordWidth_;
    // The word table has one record more than there are words, which closes the last word's
    // reference range. For 2 words without lemmas, 3 references and 2 stems, the references start
    // at 16 + 3 * 12 = 52, the stems at 52 + 3 * 8 = 76 and the text at 76 + 2 * 8 = 92.
    stemsStart_ = referencesStart_ + references * referenceWidth;
    blobStart_ = stemsStart_ + stems * stemWidth;
    if (data_.size() < blobStart_) {
        throw DictionaryIndexTableError::truncated(resource_, blobStart_, data_.size());
    }
    wordCount_ = words;
    stemCount_ = stems;
    referenceCount_ = references;
}

// A span is two 32-bit numbers, an offset from the start of the text area and a length in bytes.
std::optional<std::string_view> DictionaryIndexTable::blobText(std::uint64_t recordOffset) const {
    return data_.text(blobStart_ + data_.u32(recordOffset), data_.u32(recordOffset + 4));
}

std::optional<std::string> DictionaryIndexTable::validText(std::optional<std::string_view> bytes) {
    if (!bytes || !text::isValidUTF8(*bytes)) {
        return std::nullopt;
    }
    return std::string(*bytes);
}

std::optional<std::string_view> DictionaryIndexTable::wordBytes(std::size_t position) const {
    if (position >= wordCount_) {
        return std::nullopt;
    }
    return blobText(wordRecord(position));
}

std::size_t DictionaryIndexTable::lowerBound(std::string_view text) const {
    std::size_t low = 0;
    std::size_t high = wordCount_;
    // Words before low sort before the text and words from high on do not, provided the file keeps
    // its words in byte order. string_view compares bytes as unsigned, which matches that order
    // for non-ASCII words too.
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        // A word whose span is corrupt reads as empty, which keeps the search inside the file.
        if (wordBytes(middle).value_or(std::string_view()) < text) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

std::optional<std::size_t> DictionaryIndexTable::position(std::string_view word) const {
    const std::size_t found = lowerBound(word);
    // lowerBound also returns a place for a word that is absent, so equality has to be checked. An
    // unreadable span equals no word, not even the empty one.
    if (found < wordCount_ && wordBytes(found) == word) {
        return found;
    }
    return std::nullopt;
}

std::string DictionaryIndexTable::operator[](std::size_t position) const {
    return validText(wordBytes(position)).value_or(std::string());
}

std::optional<std::string> DictionaryIndexTable::lemma(std::size_t position) const {
    if (!hasLemmas_ || position >= wordCount_) {
        return std::nullopt;
    }
    // The lemma's span follows the word's own span (bytes 0 to 7) and its first reference number
    // (bytes 8 to 11).
    return validText(blobText(wordRecord(position) + 12));
}

std::vector<std::string> DictionaryIndexTable::entryKeys(std::size_t position) const {
    if (position >= wordCount_) {
        return {};
    }
    // A word's references run from its own number up to, but not including, the next record's: 4
    // followed by 7 means references 4, 5 and 6. For the last word the next record is the extra
    // closing one.
    const std::uint64_t first = data_.u32(wordRecord(position) + 8);
    const std::uint64_t end = data_.u32(wordRecord(position + 1) + 8);
    // A range that runs backwards, or starts before the previous word's, belongs to a corrupt record.
    const bool startsBeforePrevious = position > 0 && data_.u32(wordRecord(position - 1) + 8) > first;
    // The upper check keeps the loop inside the reference table and also bounds the memory
    // reserved below. Equal numbers pass and give no keys.
    if (startsBeforePrevious || first > end || end > referenceCount_) {
        return {};
    }
    std::vector<std::string> keys;
    keys.reserve(end - first);
    for (std::uint64_t reference = first; reference < end; ++reference) {
        const std::uint64_t record = referencesStart_ + reference * referenceWidth;
        const std::uint64_t stem = data_.u32(record);
        // One bad reference discards the keys gathered so far, so the caller gets the whole list
        // or none of it.
        if (stem >= stemCount_) {
            return {};
        }
        const std::optional<std::string> stemText = validText(blobText(stemsStart_ + stem * stemWidth));
        if (!stemText) {
            return {};
        }
        // With the prefix "latn_", the stem "run" and the number 2 this gives "latn_run_2", the
        // form DictionaryDirection::decodeEntryKey takes apart.
        keys.push_back(entryKeyPrefix_ + *stemText + "_" + std::to_string(data_.u32(record + 4)));
    }
    return keys;
}

}  // namespace velk
