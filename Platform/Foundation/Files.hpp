// The file operations the system relies on: the XDG folders, atomic writes, renames that never
// replace, capped reads and read-only memory maps.
#pragma once

#include "Platform/Foundation/Error.hpp"

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velk::files {

// A failed file operation: what was being done, to which path, and the errno value.
class FileError : public Error {
public:
    FileError(std::string operation, std::filesystem::path path, int code);

    std::string operation;  // "write", "rename", "read", …
    std::filesystem::path path;
    int code;  // errno value (EEXIST, ENOENT, EFBIG, …)
};

// The code of a FileError refusing to read what is neither a regular file nor a folder: a pipe, a socket
// or a device could block the reader or never end.
inline constexpr int notARegularFile = ENOTSUP;

// The XDG folders. Home is $HOME when it is an absolute path, else the user's home in the user database;
// when neither names one, these throw FileError (ENOENT) unless their variable is set.
// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
[[nodiscard]] std::filesystem::path configHome();
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
[[nodiscard]] std::filesystem::path dataHome();
// $XDG_CACHE_HOME when it is an absolute path, else ~/.cache.
[[nodiscard]] std::filesystem::path cacheHome();
// $XDG_RUNTIME_DIR when it is an absolute path, else the temporary folder.
[[nodiscard]] std::filesystem::path runtimeDir();

// Replaces the file's contents so that a reader sees either the old file or the whole new one: creates the
// parent folders, writes and syncs a temporary file beside it, then renames it over. An existing file keeps
// its permissions. A symbolic link is written through: the file it names is replaced (or made), in that
// file's folder, and the link stays. On failure the old file is left as it was and no temporary file remains.
void writeAtomically(const std::filesystem::path& path, std::string_view bytes);

// Renames without ever replacing another file (EEXIST when the target exists). A change of letter case
// only works also where the file system ignores case.
void renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// The whole file, or nullopt when it does not exist. A file larger than maxBytes is refused with EFBIG.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t maxBytes);

// A read-only memory map of a whole file, unmapped when destroyed. An empty file maps to an empty span.
class MappedFile {
public:
    // Maps the file; throws FileError when it cannot be opened or mapped.
    [[nodiscard]] static MappedFile open(const std::filesystem::path& path);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    [[nodiscard]] std::span<const std::byte> bytes() const { return {data_, size_}; }
    [[nodiscard]] std::size_t size() const { return size_; }

private:
    MappedFile(const std::byte* data, std::size_t size) : data_(data), size_(size) {}

    const std::byte* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace velk::files
