// How layout names are compared and sorted, so that names that look alike to the user are treated alike.
#pragma once

#include <string_view>

namespace velk {

class LayoutNames {
public:
    LayoutNames() = delete;

    // Empty or only white space and line breaks: a name that names nothing.
    [[nodiscard]] static bool isBlank(std::string_view name);

    // Equal once letter case is folded; canonically equivalent spellings are equal too.
    [[nodiscard]] static bool sameIgnoringCase(std::string_view a, std::string_view b);

    // Whether `a` sorts before `b` in the user's locale: letter case ignored, accents kept, runs of digits
    // compared by their value. Names it finds equal are neither before the other.
    [[nodiscard]] static bool sortsBefore(std::string_view a, std::string_view b);
};

}  // namespace velk
