// The layout exchange file: one custom layout, shared between people and machines. Reading also takes
// the web layout library's format.
#pragma once

#include "Core/CustomLayouts/CustomLayout.hpp"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace velk {

class Bundle;

class CustomLayoutFile {
public:
    CustomLayoutFile() = delete;

    static constexpr std::string_view pathExtension = "velklayout";
    // A layout with every face, override and ligature and long texts stays far below these: a file beyond
    // them is no layout, and is refused before it is parsed.
    static constexpr std::size_t maximumBytes = 256 * 1024;
    static constexpr std::size_t maximumNesting = 8;

    // The layout's exchange file: its record without "updatedAt", pretty-printed with sorted keys and
    // unescaped slashes. Throws json::EncodingError.
    [[nodiscard]] static std::string data(const CustomLayout& of);

    // The validated layout in an exchange or web-library file's bytes, dated now; templates come from the
    // bundle (the core library's when none is given). Throws LayoutFileError, or the template loader's
    // errors unchanged.
    [[nodiscard]] static CustomLayout layout(std::string_view in, const Bundle* bundle);

    // The same for the file at the path, which must be a regular file (a link to one will do) of at most
    // maximumBytes. Throws LayoutFileError, files::FileError when it cannot be read, or the loader's errors.
    [[nodiscard]] static CustomLayout layoutInFile(const std::filesystem::path& at, const Bundle* bundle);
};

}  // namespace velk
