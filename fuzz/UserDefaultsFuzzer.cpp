// Feeds arbitrary bytes to the user defaults file reader. What it accepts is written and read again; from
// then on the values must come back unchanged, since every setting is saved through that form. (The first
// write may change them: a whole real, -0 too, is read back as an integer.)
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Json.hpp"
#include "Platform/Foundation/UserDefaultsFile.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using Values = velk::UserDefaultsFile::Values;

// The values once written and read back.
Values throughTheFile(const Values& values) {
    return velk::UserDefaultsFile::values(velk::UserDefaultsFile::text(values));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Values saved;
    try {
        saved =
            throughTheFile(velk::UserDefaultsFile::values(std::string_view(reinterpret_cast<const char*>(data), size)));
    } catch (const velk::json::DecodingError&) {
        return 0;
    } catch (const velk::json::EncodingError&) {
        return 0;  // a key or text that is not UTF-8, which setting a value refuses beforehand
    }
    if (throughTheFile(saved) != saved) {
        velk::fatal("a saved defaults file read back differently once saved again: " +
                    velk::UserDefaultsFile::text(saved));
    }
    return 0;
}
