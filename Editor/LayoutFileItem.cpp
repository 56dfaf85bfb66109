#include "Editor/LayoutFileItem.hpp"

#include "Core/CustomLayouts/CustomLayoutFile.hpp"
#include "Core/CustomLayouts/LayoutNames.hpp"
#include "Editor/CurlyQuoted.hpp"
#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Text.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace velk {

namespace {

namespace fs = std::filesystem;

[[nodiscard]] bool isControl(char32_t scalar) { return scalar < 0x20 || (scalar >= 0x7F && scalar <= 0x9F); }

// Makes the folder if it is missing, then insists that only this user can reach it: a folder made by
// someone else, or a link put in its place, could let them read or swap what is shared.
void ensurePrivate(const fs::path& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw files::FileError("create the folder", folder, errno);
    }
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) {
        throw files::FileError("look at", folder, errno);
    }
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & 077) != 0) {
        throw LayoutFileItem::ExportError::folderNotPrivate(folder);
    }
}

[[nodiscard]] fs::path newFolderIn(const fs::path& folder) {
    std::string pattern = (folder / "export-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw files::FileError("create a folder in", folder, errno);
    }
    return pattern;
}

}  // namespace

LayoutFileItem::ExportError LayoutFileItem::ExportError::blankName() {
    return {Kind::blankName, "A layout without a name cannot be exported."};
}

LayoutFileItem::ExportError LayoutFileItem::ExportError::folderNotPrivate(const fs::path& folder) {
    return {Kind::folderNotPrivate, "The folder for exported layouts, " + curlyQuoted(folder.string()) +
                                        ", can be reached by other users, so the layout was not written there."};
}

fs::path LayoutFileItem::exportFolder() { return files::runtimeDir() / "velk-keys-exports"; }

std::string LayoutFileItem::suggestedFileName() const {
    std::u32string name = text::scalars(layout.displayName);
    std::ranges::replace_if(
        name, [](char32_t scalar) { return scalar == U'/' || scalar == U':' || isControl(scalar); }, U'-');
    return text::utf8(name);
}

fs::path LayoutFileItem::temporaryFile() const {
    if (LayoutNames::isBlank(layout.displayName)) {
        throw ExportError::blankName();
    }
    const auto data = CustomLayoutFile::data(layout);
    const auto folder = exportFolder();
    ensurePrivate(folder);
    const auto own = newFolderIn(folder);
    const auto file = own / (suggestedFileName() + "." + std::string(CustomLayoutFile::pathExtension));
    try {
        files::writeAtomically(file, data);
    } catch (...) {
        std::error_code ignored;
        fs::remove(own, ignored);
        throw;
    }
    return file;
}

}  // namespace velk
