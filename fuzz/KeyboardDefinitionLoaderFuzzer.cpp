// Feeds arbitrary bytes to the keyboard definition loader, comment stripper included: once as a layout's
// mapping over its shipped geometry, once as the geometry under its shipped mapping. A file that is not a
// definition must be refused with the loader's error, never stop the program.
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/Error.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The family whose files the input stands in for; the other file of the pair comes from the resources.
constexpr std::string_view family = "velk-qwerty";

const fs::path& folder() {
    static const fs::path path = [] {
        std::string pattern = (fs::temp_directory_path() / "velk-definition-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) velk::fatal("no temporary folder for the fuzzed files");
        return fs::path(pattern);
    }();
    return path;
}

void load(const fs::path& file, std::string_view bytes) {
    static const velk::Bundle fuzzed(folder());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    try {
        static_cast<void>(
            velk::KeyboardDefinitionLoader::loadFamily(family, &fuzzed, std::make_shared<velk::SilentLogger>()));
    } catch (const velk::KeyboardDefinitionLoader::LoaderError&) {
        // The refusal a file that is no definition must get; anything else escaping is a finding.
    }
    fs::remove(file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Whatever the fuzzed folder lacks is found in the shipped resources.
    ::setenv("VELK_RESOURCES", VELK_SOURCE_RESOURCES, 1);
    // Made before the clean-up is registered, so that the clean-up runs while the path still exists.
    static_cast<void>(folder());
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(folder(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string name(family);
    load(folder() / (name + "-mapping.json"), bytes);
    load(folder() / (name + "-geometry.json"), bytes);
    return 0;
}
