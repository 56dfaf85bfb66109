// Feeds an arbitrary offsets file and model to the offsets reader and the keyed lookup of the model. The
// input is a little-endian u32 model length, the model, and the offsets file after it.
#include "Core/Dictionary/FlatJSONObjectFile.hpp"
#include "Core/Dictionary/ModelOffsetTable.hpp"
#include "Platform/Foundation/LittleEndian.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::byte> input = std::as_bytes(std::span(data, size));
    if (input.size() < 4) {
        return 0;
    }
    const std::size_t modelLength = std::min<std::size_t>(velk::littleEndian32(input.data()), input.size() - 4);
    const std::span<const std::byte> model = input.subspan(4, modelLength);
    const std::span<const std::byte> offsets = input.subspan(4 + modelLength);
    std::optional<velk::FlatJSONObjectFile> file;
    try {
        file.emplace(velk::SharedBytes::copying(model),
                     velk::ModelOffsetTable(velk::SharedBytes::copying(offsets), "offsets.bin", model));
    } catch (const velk::ModelOffsetTableError&) {
        return 0;
    }
    const velk::ModelOffsetTable& table = *file->offsets();
    const std::size_t limit = std::min<std::size_t>(table.entryCount() + 1, 64);
    for (std::size_t record = 0; record < limit; ++record) {
        const std::string key(table.key(record).value_or("latn_a_1"));
        try {
            static_cast<void>(file->valueData(key));
        } catch (const velk::FlatJSONObjectFileError&) {
        }
    }
    return 0;
}
