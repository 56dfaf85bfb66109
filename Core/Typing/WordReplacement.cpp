#include "Core/Typing/WordReplacement.hpp"

#include "Platform/Foundation/Text.hpp"

namespace velk {

bool WordReplacement::leavesUnchanged(std::string_view textEndingWith) const {
    if (text::graphemeCount(textEndingWith) < deleteBackwardCount) {
        return false;
    }
    // Byte equality of UTF-8 is scalar equality.
    return text::lastGraphemes(textEndingWith, deleteBackwardCount) == insert;
}

}  // namespace velk
