// How the editor words a group of keyboard sizes: "phone", "small iPad" and "full-size iPad".
#pragma once

#include "Core/Definitions/KeyboardSize.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace velk {

class VariantName {
public:
    VariantName() = delete;

    // The name of one size, in lower case.
    [[nodiscard]] static std::string_view name(KeyboardSize size);
    // The sizes smallest first, joined with " & " and capitalised, for labels: "Phone & small iPad".
    [[nodiscard]] static std::string of(std::vector<KeyboardSize> sizes);
    // The sizes smallest first, joined with " and ", for use inside a sentence: "phone and small iPad".
    [[nodiscard]] static std::string inSentence(std::vector<KeyboardSize> sizes);
};

}  // namespace velk
