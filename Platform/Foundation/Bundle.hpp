// The program's read-only resources, found by name in its resource folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace velk {

class Bundle {
public:
    explicit Bundle(std::filesystem::path root);

    // The core library's bundle and the application's: both are the one resource folder, resourceFolder of
    // $VELK_RESOURCES and the running program. The folder is chosen on first use and kept for the process.
    [[nodiscard]] static const Bundle& core();
    [[nodiscard]] static const Bundle& main();

    // The resource folder of the program at the path: the overriding folder when given, else the build
    // tree's resources when the program lies in the build tree it was built in, else the installed
    // share/velk-keys, so that an installed program never reads a build tree's stale files.
    [[nodiscard]] static std::filesystem::path resourceFolder(const std::optional<std::filesystem::path>& overridden,
                                                              const std::filesystem::path& program);

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }

    // The file "name.extension" (just "name" when the extension is empty) in the subdirectory, or at
    // the top when the subdirectory is empty; none when no such file exists. Names that would leave
    // the folder (an absolute path, a ".." component, a slash in the name or extension) find nothing.
    [[nodiscard]] std::optional<std::filesystem::path> url(std::string_view name, std::string_view extension,
                                                           std::string_view subdirectory = "") const;

private:
    std::filesystem::path root_;
};

}  // namespace velk
