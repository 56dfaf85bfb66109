// How layout names are compared and sorted, so that names that look alike to the user are treated alike.
#pragma once

#include <string_view>

namespace velk {

class LayoutNames {
public:
    LayoutNames() = delete;

    // Equal once letter case is folded; canonically equivalent spellings are equal too.
    [[nodiscard]] static bool sameIgnoringCase(std::string_view a, std::string_view b);

    // Whether `a` sorts before `b` in the user's locale: letter case ignored, accents kept, runs of digits
    // compared by their value. Names it finds equal are neither before the other.
    [[nodiscard]] static bool sortsBefore(std::string_view a, std::string_view b);
};

}  // namespace velk
