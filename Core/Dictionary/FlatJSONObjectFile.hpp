// A dictionary model: one large JSON object of entry key to entry, mapped and cut into slices through its
// offsets table instead of being parsed as a whole.
#pragma once

#include "Core/Dictionary/ModelOffsetTable.hpp"
#include "Core/Dictionary/SharedBytes.hpp"
#include "Platform/Foundation/Error.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

class FlatJSONObjectFileError : public Error {
public:
    enum class Kind { malformedValue, spanOutOfBounds, missingOffsetTable };

    [[nodiscard]] static FlatJSONObjectFileError malformedValue(std::string key);
    // The span is the half-open range lower ..< upper of model bytes.
    [[nodiscard]] static FlatJSONObjectFileError spanOutOfBounds(std::string key, std::uint64_t lower,
                                                                 std::uint64_t upper, std::uint64_t fileLength);
    [[nodiscard]] static FlatJSONObjectFileError missingOffsetTable(std::string key);

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] const std::string& key() const { return key_; }
    [[nodiscard]] std::uint64_t spanLower() const { return spanLower_; }
    [[nodiscard]] std::uint64_t spanUpper() const { return spanUpper_; }
    [[nodiscard]] std::uint64_t fileLength() const { return fileLength_; }

    bool operator==(const FlatJSONObjectFileError& other) const {
        return kind_ == other.kind_ && key_ == other.key_ && spanLower_ == other.spanLower_ &&
               spanUpper_ == other.spanUpper_ && fileLength_ == other.fileLength_;
    }

private:
    FlatJSONObjectFileError(Kind kind, std::string description, std::string key);

    Kind kind_;
    std::string key_;
    std::uint64_t spanLower_ = 0;
    std::uint64_t spanUpper_ = 0;
    std::uint64_t fileLength_ = 0;
};

class FlatJSONObjectFile {
public:
    // A member of the top-level object: its decoded key and the exact bytes of its value.
    using EntryBody = std::function<void(const std::string& key, std::string_view value)>;

    // Maps the model and opens its offsets table against it; the errors of either propagate.
    FlatJSONObjectFile(const std::filesystem::path& url, const std::filesystem::path& offsetsURL);
    // A model in hand with its offsets table, or without one.
    FlatJSONObjectFile(SharedBytes data, std::optional<ModelOffsetTable> offsets);

    // A copy of the value's bytes for exactly this key; none when the offsets table does not list it.
    // Throws missingOffsetTable without a table and spanOutOfBounds for a span past the model's end.
    [[nodiscard]] std::optional<std::string> valueData(std::string_view key) const;
    // Calls the body with every member of the top-level object in file order. Every value must be an object
    // or an array; anything else, or a file that ends inside the structure, throws malformedValue. The
    // body's errors and those of decoding a key end the walk and propagate.
    void forEachEntry(const EntryBody& body) const;

    [[nodiscard]] const SharedBytes& data() const { return data_; }
    [[nodiscard]] const std::optional<ModelOffsetTable>& offsets() const { return offsets_; }

private:
    SharedBytes data_;
    std::optional<ModelOffsetTable> offsets_;
};

}  // namespace velk
