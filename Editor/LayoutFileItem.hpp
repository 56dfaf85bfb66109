// One custom layout as a file to hand on: its suggested name and the exchange file written for it.
#pragma once

#include "Core/CustomLayouts/CustomLayout.hpp"
#include "Editor/LayoutFileTypes.hpp"
#include "Platform/Foundation/Error.hpp"

#include <filesystem>
#include <string>

namespace velk {

struct LayoutFileItem {
    // Why no file was written; the sentence is what the export alert shows.
    class ExportError : public Error {
    public:
        enum class Kind { blankName, folderNotPrivate };

        [[nodiscard]] static ExportError blankName();
        [[nodiscard]] static ExportError folderNotPrivate(const std::filesystem::path& folder);

        [[nodiscard]] Kind kind() const { return kind_; }

    private:
        ExportError(Kind kind, const std::string& message) : Error(message), kind_(kind) {}

        Kind kind_;
    };

    CustomLayout layout;

    [[nodiscard]] static const LayoutFileTypes::FileType& contentType() { return LayoutFileTypes::velkLayout(); }
    // The folder every export goes in: "velk-keys-exports" in the user's runtime folder.
    [[nodiscard]] static std::filesystem::path exportFolder();

    // The display name with "/", ":" and control characters (NUL among them) made "-".
    [[nodiscard]] std::string suggestedFileName() const;
    // Writes the layout's exchange file, atomically, into a new folder of its own inside the export folder,
    // so that a share still reading an earlier file is never disturbed, and returns its path. A blank name
    // and an export folder that other users could reach are refused before anything is written; a name
    // too long for the file system fails as the write. Throws ExportError, files::FileError or the
    // encoder's error.
    [[nodiscard]] std::filesystem::path temporaryFile() const;
};

}  // namespace velk
