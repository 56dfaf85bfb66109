// The text of the user defaults file: a JSON object of the stored values. JSON has no data or date: those
// are kept as the one-member objects {"$data": base64} and {"$date": seconds since 2001}, and a dictionary
// that would read as one of these is wrapped as {"$dictionary": {…}}; a whole real is read back as an
// integer.
#pragma once

#include "Platform/Foundation/PropertyList.hpp"

#include <map>
#include <string>
#include <string_view>

namespace velk {

class UserDefaultsFile {
public:
    UserDefaultsFile() = delete;

    using Values = std::map<std::string, PropertyListValue>;

    // The file's text for the values, pretty-printed. Throws json::EncodingError for a value JSON cannot
    // hold (a real that is not finite, text that is not UTF-8).
    [[nodiscard]] static std::string text(const Values& values);

    // The values in the file's text; null members, which property lists cannot hold, are left out. Throws
    // json::DecodingError when the text is not JSON or its top level is not an object.
    [[nodiscard]] static Values values(std::string_view text);
};

}  // namespace velk
