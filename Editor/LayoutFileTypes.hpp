// The file types of layout exchange: what the import dialog accepts and what an exported file is.
#pragma once

#include <string>
#include <vector>

namespace velk {

class LayoutFileTypes {
public:
    LayoutFileTypes() = delete;

    struct FileType {
        // The uniform type identifier the file's type is known by.
        std::string identifier;
        std::string mimeType;
        // The file name extensions a dialog offers for the type, with those of the types that conform to
        // it, so that a filter for JSON also shows exchange files.
        std::vector<std::string> extensions;
        bool operator==(const FileType&) const = default;
    };

    // Any JSON file: an exchange file is JSON, and so is a layout from the web library.
    [[nodiscard]] static const FileType& json();
    // A layout exchange file, conforming to JSON.
    [[nodiscard]] static const FileType& velkLayout();

    // What the import dialog accepts.
    [[nodiscard]] static const std::vector<FileType>& imported();
    // What an exported layout is, for the save dialog.
    [[nodiscard]] static const std::vector<FileType>& exported();
};

}  // namespace velk
