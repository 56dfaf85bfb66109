#include "Core/Definitions/KeyboardSize.hpp"

#include "Core/Services/RawRepresentable.hpp"

namespace velk {

std::string_view rawValue(KeyboardSize size) {
    switch (size) {
        case KeyboardSize::compact:
            return "compact";
        case KeyboardSize::midSize:
            return "mid-size";
        case KeyboardSize::fullSize:
            return "full-size";
    }
    fatal("a keyboard size outside its three cases");
}

std::optional<KeyboardSize> keyboardSize(std::string_view text) { return caseWithRawValue(allKeyboardSizes, text); }

KeyboardSize decodeKeyboardSize(const json::Decoder& decoder) {
    return decodeRawValue(decoder, allKeyboardSizes, "KeyboardSize");
}

}  // namespace velk
