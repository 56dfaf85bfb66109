/*
 * Finds resource files by name under one root folder and refuses names that point outside it. The
 * root is settled once per process: an override from the environment comes first, then the build
 * tree's resources if the running program lies there, then the installed folder. Lookups only join
 * and check paths, so they never open a file.
 */
#include "Platform/Foundation/Bundle.hpp"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace velk {

namespace {

// Whether the path lies in the folder, as whole components: "/a/build-x" is not in "/a/build".
bool liesIn(const std::filesystem::path& path, const std::filesystem::path& folder) {
    // Paths compare component by component, so the folder contains the path when its own
    // components run out first: "/a/build/bin/x" against "/a/build" stops at the folder's end. The
    // folder itself counts as inside.
    const auto [pathEnd, folderEnd] = std::ranges::mismatch(path, folder);
    static_cast<void>(pathEnd);
    return folderEnd == folder.end();
}

std::filesystem::path resourceRoot() {
    std::optional<std::filesystem::path> overridden;
    // A variable set to the empty string counts as unset.
    if (const char* value = std::getenv("VELK_RESOURCES"); value != nullptr && *value != '\0') {
        overridden = value;
    }
    std::error_code error;
    // If the link cannot be read, the program path is empty and resourceFolder falls through to
    // the installed folder.
    return Bundle::resourceFolder(overridden, std::filesystem::read_symlink("/proc/self/exe", error));
}

bool staysInside(const std::filesystem::path& relative) {
    // Joining a rooted path with operator/ would discard the bundle's root, so it is refused
    // before url() joins.
    if (relative.has_root_path()) return false;
    for (const auto& component : relative) {
        if (component == "..") return false;
    }
    return true;
}

}  // namespace

Bundle::Bundle(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path Bundle::resourceFolder(const std::optional<std::filesystem::path>& overridden,
                                             const std::filesystem::path& program) {
    if (overridden) return *overridden;
    // Both sides are resolved, so a build tree reached through a link is still recognised.
    std::error_code error;
    const auto buildTree = std::filesystem::weakly_canonical(VELK_BUILD_TREE, error);
    const auto resolvedProgram = std::filesystem::weakly_canonical(program, error);
    // An empty folder has no components, so liesIn would accept every program; a build tree that
    // failed to resolve must be ruled out first.
    if (!program.empty() && !buildTree.empty() && liesIn(resolvedProgram, buildTree)) return VELK_BUILD_RESOURCES;
    return VELK_INSTALL_RESOURCES;
}

const Bundle& Bundle::core() {
    static const Bundle bundle(resourceRoot());
    return bundle;
}

const Bundle& Bundle::main() {
    // Linux has no separate application bundle: the program and its libraries share one folder.
    return core();
}

std::optional<std::filesystem::path> Bundle::url(std::string_view name, std::string_view extension,
                                                 std::string_view subdirectory) const {
    if (name.empty() || name == ".." || name.find('/') != std::string_view::npos ||
        extension.find('/') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::filesystem::path folder(subdirectory);
    if (!staysInside(folder)) return std::nullopt;
    std::string fileName(name);
    if (!extension.empty()) {
        fileName += '.';
        fileName += extension;
    }
    std::filesystem::path candidate = root_ / folder / fileName;
    std::error_code error;
    // A failing check, such as a folder that may not be searched, gives false and so reads as not
    // found.
    if (!std::filesystem::exists(candidate, error)) return std::nullopt;
    return candidate;
}

}  // namespace velk
