/*
 * Pairs a view of bytes with a shared owner that keeps them alive, and reads numbers and text out
 * of that view.
 */
#include "Core/Dictionary/SharedBytes.hpp"

#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/LittleEndian.hpp"

#include <vector>

namespace velk {

SharedBytes SharedBytes::mapping(const std::filesystem::path& file) {
    auto mapped = std::make_shared<files::MappedFile>(files::MappedFile::open(file));
    // The view is taken before the owner is moved away, since the moved-from pointer is null.
    const std::span<const std::byte> bytes = mapped->bytes();
    return SharedBytes(std::move(mapped), bytes);
}

SharedBytes SharedBytes::copying(std::span<const std::byte> bytes) {
    auto copy = std::make_shared<std::vector<std::byte>>(bytes.begin(), bytes.end());
    const std::span<const std::byte> view(*copy);
    return SharedBytes(std::move(copy), view);
}

std::uint32_t SharedBytes::u32(std::uint64_t offset) const { return littleEndian32(bytes_.data() + offset); }

std::uint64_t SharedBytes::u64(std::uint64_t offset) const { return littleEndian64(bytes_.data() + offset); }

std::optional<std::string_view> SharedBytes::text(std::uint64_t offset, std::uint64_t length) const {
    // Subtracting instead of adding avoids overflow. With 100 bytes, offset 90 and length 20 fail
    // as 20 > 10, while offset 100 with length 0 gives an empty text.
    if (offset > bytes_.size() || length > bytes_.size() - offset) {
        return std::nullopt;
    }
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + offset, length);
}

}  // namespace velk
