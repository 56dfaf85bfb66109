// Why a layout exchange file is refused. The core raises the cases only; the sentence the user reads is
// made by the layout editor from the case and its value.
#pragma once

#include "Core/Definitions/LayoutMappingError.hpp"
#include "Platform/Foundation/Error.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace velk {

class LayoutFileError : public Error {
public:
    enum class Kind {
        missingField,      // path: a required key is missing
        unreadableValue,   // path: a value has the wrong type or form
        unreadableLayout,  // layoutError: the layout reads but is not a valid custom layout
        notJSON,           // the file is not JSON
        notALayout,        // the file is JSON but not a layout object
        noBase,            // a web-library layout names no base
        blankDisplayName,  // the layout's name is empty or only white space
        notARegularFile,   // the path names a folder, a device, a pipe or nothing readable as a file
        tooLarge,          // the file is larger than any layout
        nestedTooDeep,     // the file nests deeper than any layout
    };

    [[nodiscard]] static LayoutFileError missingField(std::string path);
    [[nodiscard]] static LayoutFileError unreadableValue(std::string at);
    [[nodiscard]] static LayoutFileError unreadableLayout(LayoutMappingError error);
    [[nodiscard]] static LayoutFileError notJSON();
    [[nodiscard]] static LayoutFileError notALayout();
    [[nodiscard]] static LayoutFileError noBase();
    [[nodiscard]] static LayoutFileError blankDisplayName();
    [[nodiscard]] static LayoutFileError notARegularFile();
    [[nodiscard]] static LayoutFileError tooLarge();
    [[nodiscard]] static LayoutFileError nestedTooDeep();

    [[nodiscard]] Kind kind() const { return kind_; }
    // The coding path of missingField and unreadableValue ("overrides[0].sizes"); empty for the others.
    [[nodiscard]] const std::string& path() const { return path_; }
    // The refusal of unreadableLayout; none for the others.
    [[nodiscard]] const std::optional<LayoutMappingError>& layoutError() const { return layoutError_; }

    // Same case and equal values.
    friend bool operator==(const LayoutFileError& left, const LayoutFileError& right) {
        return left.kind_ == right.kind_ && left.path_ == right.path_ && left.layoutError_ == right.layoutError_;
    }

private:
    LayoutFileError(Kind kind, std::string path, std::optional<LayoutMappingError> layoutError);

    Kind kind_;
    std::string path_;
    std::optional<LayoutMappingError> layoutError_;
};

// The case's name as the code spells it ("missingField").
[[nodiscard]] std::string_view caseName(LayoutFileError::Kind kind);

}  // namespace velk
