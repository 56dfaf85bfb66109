// The index of one dictionary direction, read in place from its mapped file: every headword in byte order,
// each with the entry keys it leads to and, when the file has them, its lemma.
#pragma once

#include "Core/Dictionary/SharedBytes.hpp"
#include "Platform/Foundation/Error.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

// An index file shorter than its header says.
class DictionaryIndexTableError : public Error {
public:
    enum class Kind { truncated };

    [[nodiscard]] static DictionaryIndexTableError truncated(std::string resource, std::uint64_t needed,
                                                             std::uint64_t available);

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] const std::string& resource() const { return resource_; }
    [[nodiscard]] std::uint64_t needed() const { return needed_; }
    [[nodiscard]] std::uint64_t available() const { return available_; }

    bool operator==(const DictionaryIndexTableError& other) const {
        return kind_ == other.kind_ && resource_ == other.resource_ && needed_ == other.needed_ &&
               available_ == other.available_;
    }

private:
    DictionaryIndexTableError(Kind kind, std::string resource, std::uint64_t needed, std::uint64_t available);

    Kind kind_;
    std::string resource_;
    std::uint64_t needed_;
    std::uint64_t available_;
};

// A record that the opening checks cannot see to be corrupt (a span past the end, a reference past its
// table, text that is not UTF-8) reads as absent: an empty text, no lemma, no entry keys.
class DictionaryIndexTable {
public:
    static constexpr std::uint64_t headerSize = 16;
    static constexpr std::uint64_t wordWidthWithLemmas = 20;
    static constexpr std::uint64_t wordWidthWithoutLemmas = 12;
    static constexpr std::uint64_t referenceWidth = 8;
    static constexpr std::uint64_t stemWidth = 8;

    // Maps the file; throws files::FileError when it cannot be read, DictionaryIndexTableError when short.
    DictionaryIndexTable(const std::filesystem::path& url, std::string entryKeyPrefix);
    // Reads the bytes of an index file; `resource` names it in errors.
    DictionaryIndexTable(SharedBytes data, std::string resource, std::string entryKeyPrefix);

    // The first position whose word does not sort before the text (byte order); wordCount() when none.
    [[nodiscard]] std::size_t lowerBound(std::string_view text) const;
    // The position of the word with exactly these bytes.
    [[nodiscard]] std::optional<std::size_t> position(std::string_view word) const;
    // The word at a position.
    [[nodiscard]] std::string operator[](std::size_t position) const;
    // The raw bytes of the word at a position, unchecked for UTF-8; none for a span past the end.
    [[nodiscard]] std::optional<std::string_view> wordBytes(std::size_t position) const;
    // None when the file keeps no lemmas; else the lemma at the position, empty when it has none.
    [[nodiscard]] std::optional<std::string> lemma(std::size_t position) const;
    // "<prefix><stem>_<number>" for each reference of the word at a position, in reference order.
    [[nodiscard]] std::vector<std::string> entryKeys(std::size_t position) const;

    [[nodiscard]] const SharedBytes& data() const { return data_; }
    [[nodiscard]] const std::string& resource() const { return resource_; }
    [[nodiscard]] std::size_t wordCount() const { return wordCount_; }
    [[nodiscard]] std::size_t stemCount() const { return stemCount_; }
    [[nodiscard]] std::size_t referenceCount() const { return referenceCount_; }
    [[nodiscard]] bool hasLemmas() const { return hasLemmas_; }
    [[nodiscard]] std::uint64_t wordWidth() const { return wordWidth_; }
    [[nodiscard]] std::uint64_t wordsStart() const { return headerSize; }
    [[nodiscard]] std::uint64_t referencesStart() const { return referencesStart_; }
    [[nodiscard]] std::uint64_t stemsStart() const { return stemsStart_; }
    [[nodiscard]] std::uint64_t blobStart() const { return blobStart_; }
    [[nodiscard]] const std::string& entryKeyPrefix() const { return entryKeyPrefix_; }

private:
    [[nodiscard]] std::uint64_t wordRecord(std::size_t position) const { return headerSize + position * wordWidth_; }
    // A span of the text area, or none past the end.
    [[nodiscard]] std::optional<std::string_view> blobText(std::uint64_t recordOffset) const;
    [[nodiscard]] static std::optional<std::string> validText(std::optional<std::string_view> bytes);

    SharedBytes data_;
    std::string resource_;
    std::size_t wordCount_ = 0;
    std::size_t stemCount_ = 0;
    std::size_t referenceCount_ = 0;
    bool hasLemmas_ = false;
    std::uint64_t wordWidth_ = wordWidthWithoutLemmas;
    std::uint64_t referencesStart_ = 0;
    std::uint64_t stemsStart_ = 0;
    std::uint64_t blobStart_ = 0;
    std::string entryKeyPrefix_;
};

}  // namespace velk
