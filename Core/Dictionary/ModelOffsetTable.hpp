// The offsets file of a dictionary model: where the value of each entry key lies in the model, sorted by
// key, tied to exactly one model file by its length and MD5 digest.
#pragma once

#include "Core/Dictionary/SharedBytes.hpp"
#include "Platform/Foundation/Error.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velk {

class ModelOffsetTableError : public Error {
public:
    enum class Kind { truncated, badMagic, unsupportedVersion, modelMismatch };

    [[nodiscard]] static ModelOffsetTableError truncated(std::string resource, std::uint64_t needed,
                                                         std::uint64_t available);
    [[nodiscard]] static ModelOffsetTableError badMagic(std::string resource);
    [[nodiscard]] static ModelOffsetTableError unsupportedVersion(std::string resource, std::uint32_t found,
                                                                  std::uint32_t expected);
    // `model` is the model's byte count followed by " bytes".
    [[nodiscard]] static ModelOffsetTableError modelMismatch(std::string resource, std::string model);

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] const std::string& resource() const { return resource_; }
    // truncated
    [[nodiscard]] std::uint64_t needed() const { return needed_; }
    [[nodiscard]] std::uint64_t available() const { return available_; }
    // unsupportedVersion
    [[nodiscard]] std::uint32_t found() const { return found_; }
    [[nodiscard]] std::uint32_t expected() const { return expected_; }
    // modelMismatch
    [[nodiscard]] const std::string& model() const { return model_; }

    bool operator==(const ModelOffsetTableError& other) const {
        return kind_ == other.kind_ && resource_ == other.resource_ && needed_ == other.needed_ &&
               available_ == other.available_ && found_ == other.found_ && expected_ == other.expected_ &&
               model_ == other.model_;
    }

private:
    ModelOffsetTableError(Kind kind, std::string description, std::string resource);

    Kind kind_;
    std::string resource_;
    std::uint64_t needed_ = 0;
    std::uint64_t available_ = 0;
    std::uint32_t found_ = 0;
    std::uint32_t expected_ = 0;
    std::string model_;
};

class ModelOffsetTable {
public:
    static constexpr std::string_view magic = "VKMO";
    static constexpr std::uint32_t formatVersion = 1;
    static constexpr std::uint64_t headerSize = 40;
    static constexpr std::uint64_t recordWidth = 16;

    // Where a key's value lies in the model.
    struct Span {
        std::uint64_t offset = 0;
        std::uint64_t length = 0;

        bool operator==(const Span&) const = default;
    };

    // Maps the offsets file and checks it against the model's bytes. Throws files::FileError when the file
    // cannot be read and ModelOffsetTableError when it is short, foreign or built for another model.
    ModelOffsetTable(const std::filesystem::path& url, std::span<const std::byte> modelData);
    // The same over bytes in hand; `resource` names them in errors.
    ModelOffsetTable(SharedBytes data, std::string resource, std::span<const std::byte> modelData);

    // The span recorded for exactly this key; none when no record has it. A record whose key lies outside
    // the file never matches.
    [[nodiscard]] std::optional<Span> span(std::string_view key) const;
    // The key of a record; none when its span lies outside the file.
    [[nodiscard]] std::optional<std::string_view> key(std::size_t record) const;

    [[nodiscard]] const SharedBytes& data() const { return data_; }
    [[nodiscard]] const std::string& resource() const { return resource_; }
    [[nodiscard]] std::size_t entryCount() const { return entryCount_; }
    [[nodiscard]] std::uint64_t recordsStart() const { return headerSize; }
    [[nodiscard]] std::uint64_t keyBlobStart() const { return keyBlobStart_; }

private:
    SharedBytes data_;
    std::string resource_;
    std::size_t entryCount_ = 0;
    std::uint64_t keyBlobStart_ = headerSize;
};

}  // namespace velk
