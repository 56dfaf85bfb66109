#pragma once

#include <string>
#include <string_view>

namespace velk {

class TextPresentation {
public:
    TextPresentation() = delete;

    // The text to insert for a typed text: a lone character that can be drawn as an emoji but is not by
    // default gets U+FE0E after it, so that it keeps its text form in the client.
    [[nodiscard]] static std::string typed(std::string_view text);
};

}  // namespace velk
