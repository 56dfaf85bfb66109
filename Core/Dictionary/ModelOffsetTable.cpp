/*
 * Checks an offsets file against the model's bytes, then answers key lookups by binary search over
 * fixed-width records. The constructor tests the header's size, the magic, the version, the full
 * size, the model's length and its digest in that order and throws at the first mismatch, so
 * lookups can read records without checking their bounds again. A record holds four 32-bit
 * numbers: the place and length of its key, then the offset and length of its value in the model.
 * Keys come back as views into data_, valid only while its bytes are held.
 */
#include "Core/Dictionary/ModelOffsetTable.hpp"

#include "Platform/Foundation/MD5.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace velk {
namespace {

std::string truncatedText(const std::string& resource, std::uint64_t needed, std::uint64_t available) {
    return "truncated(resource: " + resource + ", needed: " + std::to_string(needed) +
           ", available: " + std::to_string(available) + ")";
}

}  // namespace

ModelOffsetTableError::ModelOffsetTableError(Kind kind, std::string description, std::string resource)
    : Error(std::move(description)), kind_(kind), resource_(std::move(resource)) {}

ModelOffsetTableError ModelOffsetTableError::truncated(std::string resource, std::uint64_t needed,
                                                       std::uint64_t available) {
    ModelOffsetTableError error(Kind::truncated, truncatedText(resource, needed, available), std::move(resource));
    error.needed_ = needed;
    error.available_ = available;
    return error;
}

ModelOffsetTableError ModelOffsetTableError::badMagic(std::string resource) {
    return ModelOffsetTableError(Kind::badMagic, "badMagic(resource: " + resource + ")", std::move(resource));
}

ModelOffsetTableError ModelOffsetTableError::unsupportedVersion(std::string resource, std::uint32_t found,
                                                                std::uint32_t expected) {
    ModelOffsetTableError error(Kind::unsupportedVersion,
                                "unsupportedVersion(resource: " + resource + ", found: " + std::to_string(found) +
                                    ", expected: " + std::to_string(expected) + ")",
                                std::move(resource));
    error.found_ = found;
    error.expected_ = expected;
    return error;
}

ModelOffsetTableError ModelOffsetTableError::modelMismatch(std::string resource, std::string model) {
    ModelOffsetTableError error(Kind::modelMismatch, "modelMismatch(resource: " + resource + ", model: " + model + ")",
                                std::move(resource));
    error.model_ = std::move(model);
    return error;
}

ModelOffsetTable::ModelOffsetTable(const std::filesystem::path& url, std::span<const std::byte> modelData)
    : ModelOffsetTable(SharedBytes::mapping(url), url.filename().string(), modelData) {}

ModelOffsetTable::ModelOffsetTable(SharedBytes data, std::string resource, std::span<const std::byte> modelData)
    : data_(std::move(data)), resource_(std::move(resource)) {
    // The fixed-offset reads below do not check bounds, so the whole header has to be present
    // before the first of them.
    if (data_.size() < headerSize) {
        throw ModelOffsetTableError::truncated(resource_, headerSize, data_.size());
    }
    if (std::memcmp(data_.bytes().data(), magic.data(), magic.size()) != 0) {
        throw ModelOffsetTableError::badMagic(resource_);
    }
    const std::uint32_t version = data_.u32(4);
    if (version != formatVersion) {
        throw ModelOffsetTableError::unsupportedVersion(resource_, version, formatVersion);
    }
    const std::uint64_t entries = data_.u32(8);
    const std::uint64_t keyLength = data_.u32(36);
    // The 64-bit operands keep this from overflowing: a 32-bit count times 16 stays below 2^36.
    // Three entries with 20 bytes of keys need 40 + 3 * 16 + 20 = 108 bytes, and a longer file is
    // accepted too.
    const std::uint64_t required = headerSize + entries * recordWidth + keyLength;
    if (data_.size() < required) {
        throw ModelOffsetTableError::truncated(resource_, required, data_.size());
    }
    // A stored length beyond a signed 64-bit count matches no model.
    const std::uint64_t modelLength = data_.u64(12);
    const std::string model = std::to_string(modelData.size()) + " bytes";
    if (modelLength > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) ||
        modelLength != modelData.size()) {
        throw ModelOffsetTableError::modelMismatch(resource_, model);
    }
    // The digest reads the entire model, so it is computed only once the cheap length comparison
    // has passed.
    const MD5::Digest digest = MD5::digest(modelData);
    if (std::memcmp(digest.data(), data_.bytes().data() + 20, digest.size()) != 0) {
        throw ModelOffsetTableError::modelMismatch(resource_, model);
    }
    entryCount_ = entries;
    keyBlobStart_ = headerSize + entries * recordWidth;
}

std::optional<std::string_view> ModelOffsetTable::key(std::size_t record) const {
    if (record >= entryCount_) {
        return std::nullopt;
    }
    const std::uint64_t at = headerSize + record * recordWidth;
    // The stored key offset counts from the start of the key blob, while text() tests the
    // resulting span against the whole file.
    return data_.text(keyBlobStart_ + data_.u32(at), data_.u32(at + 4));
}

// Narrows to the first record whose key is not less than the wanted one, so of equal keys the
// lowest record wins. This relies on the records being sorted bytewise, as string_view compares.
std::optional<ModelOffsetTable::Span> ModelOffsetTable::span(std::string_view wanted) const {
    std::size_t low = 0;
    std::size_t high = entryCount_;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::optional<std::string_view> found = key(middle);
        // A key outside the file reads as empty, which keeps the search inside the file.
        if (found.value_or(std::string_view()) < wanted) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    // The search may end past the last record, or at a larger key. Comparing the optional itself
    // means an unreadable key does not match even an empty wanted text.
    if (low >= entryCount_ || key(low) != wanted) {
        return std::nullopt;
    }
    const std::uint64_t at = headerSize + low * recordWidth;
    return Span{data_.u32(at + 8), data_.u32(at + 12)};
}

}  // namespace velk
