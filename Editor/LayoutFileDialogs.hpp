// The file dialogs the application lends the layout editor, for importing, sharing and saving layout files.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>

namespace velk {

// Implemented by the application over its own windows. Main thread only; every callback runs there.
class LayoutFileDialogs {
public:
    virtual ~LayoutFileDialogs() = default;

    // Lets the user pick one file to import; the handler runs only when a file was picked.
    virtual void chooseFileToImport(std::function<void(const std::filesystem::path&)> handler) = 0;
    // Offers the file to the desktop's ways of sharing; `failed` runs with the error when sharing fails.
    virtual void share(const std::filesystem::path& file, std::function<void(const std::exception&)> failed) = 0;
    // Lets the user save a copy of the file; `failed` runs with the error when saving fails.
    virtual void save(const std::filesystem::path& file, std::function<void(const std::exception&)> failed) = 0;
};

}  // namespace velk
