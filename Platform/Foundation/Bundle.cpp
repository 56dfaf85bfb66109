#include "Platform/Foundation/Bundle.hpp"

#include <cstdlib>
#include <system_error>
#include <utility>

namespace velk {

namespace {

std::filesystem::path resourceRoot() {
    if (const char* overridden = std::getenv("VELK_RESOURCES"); overridden != nullptr && *overridden != '\0') {
        return overridden;
    }
    std::error_code error;
    if (std::filesystem::is_directory(VELK_BUILD_RESOURCES, error)) return VELK_BUILD_RESOURCES;
    return VELK_INSTALL_RESOURCES;
}

bool staysInside(const std::filesystem::path& relative) {
    if (relative.has_root_path()) return false;
    for (const auto& component : relative) {
        if (component == "..") return false;
    }
    return true;
}

}  // namespace

Bundle::Bundle(std::filesystem::path root) : root_(std::move(root)) {}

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
    if (!std::filesystem::exists(candidate, error)) return std::nullopt;
    return candidate;
}

}  // namespace velk
