#include "Platform/Foundation/Files.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

namespace velk::files {

namespace fs = std::filesystem;

namespace {

std::string describe(const std::string& operation, const fs::path& path, int code) {
    const std::string reason = code == notARegularFile ? "Not a regular file" : std::generic_category().message(code);
    return "Could not " + operation + " " + path.string() + ": " + reason;
}

[[noreturn]] void fail(std::string operation, const fs::path& path, int code = errno) {
    throw FileError(std::move(operation), path, code);
}

// An absolute path from the environment; XDG asks that relative ones be ignored.
std::optional<fs::path> absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') {
        return std::nullopt;
    }
    return fs::path(value);
}

fs::path home() {
    if (auto path = absoluteFromEnvironment("HOME")) {
        return *path;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return fs::path(found->pw_dir);
    }
    // A program started without an environment by a user the database does not know has nowhere to keep files.
    fail("find the home folder of the user, as neither $HOME nor the user database names one:", "~", ENOENT);
}

fs::path xdg(const char* variable, const fs::path& fallbackUnderHome) {
    return absoluteFromEnvironment(variable).value_or(home() / fallbackUnderHome);
}

fs::path folderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// A fresh name in the folder, short whatever the target's name is, and hidden from listings by extension.
fs::path temporaryName(const fs::path& folder) {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    char name[32];
    std::snprintf(name, sizeof name, ".velk-%016llx.tmp", static_cast<unsigned long long>(generator()));
    return folder / name;
}

// Closes the descriptor when the scope ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;

    [[nodiscard]] int get() const { return fd_; }
    // Closes now, so that a failing close can be reported; returns its result.
    int close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

void writeAll(int fd, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("write", path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

bool sameFile(const fs::path& a, const fs::path& b) {
    struct stat first {};
    struct stat second {};
    return ::lstat(a.c_str(), &first) == 0 && ::lstat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// An outside file opened to be read whole, with its status. Opening never waits (a pipe without a writer
// would block the open), and only a regular file is kept, checked on the opened descriptor itself so that
// nothing can swap the file in between. Gives nullopt when the path names nothing.
std::optional<std::pair<Descriptor, struct stat>> openWholeFile(const fs::path& path, const std::string& operation) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        // A socket cannot be opened at all.
        fail(operation, path, errno == ENXIO ? notARegularFile : errno);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        fail(operation, path);
    }
    if (S_ISDIR(status.st_mode)) {
        fail(operation, path, EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        fail(operation, path, notARegularFile);
    }
    // Reads of a regular file then behave as usual, also where a file system honours the flag.
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        fail(operation, path);
    }
    return std::pair{std::move(file), status};
}

// The file a chain of symbolic links ends at (the path itself when it is no link), so that a write
// replaces what the link names rather than the link. A dangling link gives the file it would name.
fs::path linkTarget(const fs::path& path) {
    fs::path current = path;
    // As many links as the kernel follows before it gives up with ELOOP.
    for (int links = 0; links <= 40; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) {
            return current;
        }
        const fs::path target = fs::read_symlink(current, error);
        if (error) {
            fail("read the link", current, error.value());
        }
        current = target.is_absolute() ? target : folderOf(current) / target;
    }
    fail("follow the links of", path, ELOOP);
}

int renameExclusively(const fs::path& from, const fs::path& to) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

}  // namespace

FileError::FileError(std::string operation, fs::path path, int code)
    : Error(describe(operation, path, code)), operation(std::move(operation)), path(std::move(path)), code(code) {}

fs::path configHome() { return xdg("XDG_CONFIG_HOME", ".config"); }

fs::path dataHome() { return xdg("XDG_DATA_HOME", fs::path(".local") / "share"); }

fs::path cacheHome() { return xdg("XDG_CACHE_HOME", ".cache"); }

fs::path runtimeDir() {
    if (auto path = absoluteFromEnvironment("XDG_RUNTIME_DIR")) {
        return *path;
    }
    std::error_code ignored;
    const fs::path temporary = fs::temp_directory_path(ignored);
    return temporary.empty() ? fs::path("/tmp") : temporary;
}

void writeAtomically(const fs::path& given, std::string_view bytes) {
    const fs::path path = linkTarget(given);
    const fs::path folder = folderOf(path);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        fail("create the folder", folder, error.value());
    }
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = temporaryName(folder);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100)) {
            fail("create a temporary file in", folder);
        }
    }
    Descriptor file(fd);
    try {
        writeAll(file.get(), bytes, path);
        if (replacing && ::fchmod(file.get(), old.st_mode & 07777) != 0) {
            fail("keep the permissions of", path);
        }
        if (::fsync(file.get()) != 0) {
            fail("sync", path);
        }
        if (file.close() != 0) {
            fail("write", path);
        }
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            fail("replace", path);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The new name is only durable once the folder is synced; the data is already in place if this fails.
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) {
        ::fsync(directory.get());
    }
}

void renameNoReplace(const fs::path& from, const fs::path& to) {
    const int refused = renameExclusively(from, to);
    if (refused == 0) {
        return;
    }
    // Where the file system ignores case, a new spelling of the same name finds the file itself. Going through
    // a temporary name changes the spelling; if the target is truly another entry, the second step refuses
    // and the file goes back.
    if (refused != EEXIST || !sameFile(from, to)) {
        fail("rename " + from.string() + " to", to, refused);
    }
    const fs::path temporary = temporaryName(folderOf(to));
    if (const int code = renameExclusively(from, temporary); code != 0) {
        fail("rename " + from.string() + " to", to, code);
    }
    if (const int code = renameExclusively(temporary, to); code != 0) {
        if (const int restoring = renameExclusively(temporary, from); restoring != 0) {
            fail("move back " + temporary.string() + " to", from, restoring);
        }
        fail("rename " + from.string() + " to", to, code);
    }
}

std::optional<std::string> readFile(const fs::path& path, std::size_t maxBytes) {
    auto opened = openWholeFile(path, "read");
    if (!opened) {
        return std::nullopt;
    }
    const auto& [file, status] = *opened;
    if (status.st_size > 0 && static_cast<std::size_t>(status.st_size) > maxBytes) {
        fail("read", path, EFBIG);
    }
    std::string bytes;
    char chunk[65536];
    // The size may change while reading, so the cap is checked on what is actually read.
    for (;;) {
        const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("read", path);
        }
        if (count == 0) {
            return bytes;
        }
        if (static_cast<std::size_t>(count) > maxBytes - bytes.size()) {
            fail("read", path, EFBIG);
        }
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
}

MappedFile MappedFile::open(const fs::path& path) {
    const auto opened = openWholeFile(path, "map");
    if (!opened) {
        fail("open", path, ENOENT);
    }
    const auto& [file, status] = *opened;
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size == 0) {
        return MappedFile(nullptr, 0);
    }
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.get(), 0);
    if (data == MAP_FAILED) {
        fail("map", path);
    }
    return MappedFile(static_cast<const std::byte*>(data), size);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    MappedFile taken(std::move(other));  // takes our old map with it when it goes
    std::swap(data_, taken.data_);
    std::swap(size_, taken.size_);
    return *this;
}

MappedFile::~MappedFile() {
    if (data_ != nullptr) {
        ::munmap(const_cast<std::byte*>(data_), size_);
    }
}

}  // namespace velk::files
