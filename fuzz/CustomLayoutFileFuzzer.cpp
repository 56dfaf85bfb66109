// Feeds arbitrary bytes to the layout exchange file importer, which takes both the exchange format and the
// web layout library's; a file it accepts must export and import again.
#include "Core/CustomLayouts/CustomLayoutFile.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/Error.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const velk::Bundle resources(VELK_SOURCE_RESOURCES);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<velk::CustomLayout> layout;
    try {
        layout = velk::CustomLayoutFile::layout(bytes, &resources);
    } catch (const velk::Error&) {
        return 0;
    }
    const auto exported = velk::CustomLayoutFile::data(*layout);
    if (!velk::CustomLayoutFile::layout(exported, &resources).hasSameContent(*layout)) {
        velk::fatal("an imported layout exported and imported again differs: " + exported);
    }
    return 0;
}
