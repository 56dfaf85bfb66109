// Feeds arbitrary bytes to the walk over a flat JSON model and decodes every member it yields as a
// dictionary entry, as the whole-model passes do.
#include "Core/Dictionary/DictionaryEntry.hpp"
#include "Core/Dictionary/FlatJSONObjectFile.hpp"
#include "Platform/Foundation/Error.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const velk::FlatJSONObjectFile model(velk::SharedBytes::copying(std::as_bytes(std::span(data, size))),
                                         std::nullopt);
    try {
        model.forEachEntry([](const std::string&, std::string_view value) {
            try {
                static_cast<void>(velk::DictionaryEntry::decode(value));
            } catch (const velk::Error&) {
            }
        });
    } catch (const velk::Error&) {
    }
    return 0;
}
