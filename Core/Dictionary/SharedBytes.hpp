// The bytes of a dictionary file that copies of its reader share: a read-only map of the file, or a block in
// memory, released with the last copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace velk {

class SharedBytes {
public:
    SharedBytes() = default;

    // Maps the whole file; throws files::FileError when it cannot be opened or mapped.
    [[nodiscard]] static SharedBytes mapping(const std::filesystem::path& file);
    // A copy of the bytes.
    [[nodiscard]] static SharedBytes copying(std::span<const std::byte> bytes);

    [[nodiscard]] std::span<const std::byte> bytes() const { return bytes_; }
    [[nodiscard]] std::size_t size() const { return bytes_.size(); }

    // Fields read little-endian at a byte offset that the caller has checked against size().
    [[nodiscard]] std::uint32_t u32(std::uint64_t offset) const;
    [[nodiscard]] std::uint64_t u64(std::uint64_t offset) const;
    // The bytes of a span, or none when any of it lies past the end.
    [[nodiscard]] std::optional<std::string_view> text(std::uint64_t offset, std::uint64_t length) const;

private:
    SharedBytes(std::shared_ptr<const void> owner, std::span<const std::byte> bytes)
        : owner_(std::move(owner)), bytes_(bytes) {}

    std::shared_ptr<const void> owner_;
    std::span<const std::byte> bytes_;
};

}  // namespace velk
