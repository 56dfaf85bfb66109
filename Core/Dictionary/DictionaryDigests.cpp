/*
 * Finds the digest file through the given resource loader, parses it anew on each call and walks
 * its members until one has the dialect's code.
 */
#include "Core/Dictionary/DictionaryDigests.hpp"

#include "Core/Services/BundleResourceLoader.hpp"
#include "Core/Services/DictionaryError.hpp"
#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Json.hpp"

#include <cerrno>
#include <optional>

namespace velk {
namespace {

constexpr std::string_view fileName = "dictionary-digests.json";
constexpr std::size_t largestFile = 1 << 20;

}  // namespace

std::string DictionaryDigests::digest(std::string_view dialect, const ResourceLoading& resources) {
    const std::optional<std::filesystem::path> location = resources.url("dictionary-digests", "json");
    if (!location) {
        throw DictionaryError::resourceNotFound(std::string(fileName));
    }
    // No text at a path the loader did return is reported as a file error with ENOENT, unlike a
    // missing resource above.
    const std::optional<std::string> text = files::readFile(*location, largestFile);
    if (!text) {
        throw files::FileError("read", *location, ENOENT);
    }
    const json::Value root = json::parse(*text);
    const json::Decoder object(root);
    for (const auto& [code, value] : object.members()) {
        // Read before the code is compared, so a member that is no text fails the lookup when it
        // comes before the dialect's own.
        const std::string digest = value.string();
        if (code == dialect) {
            return digest;
        }
    }
    // The name shows which part is missing, for example "dictionary-digests.json[gb]".
    throw DictionaryError::resourceNotFound(std::string(fileName) + "[" + std::string(dialect) + "]");
}

std::string DictionaryDigests::digest(std::string_view dialect) { return digest(dialect, BundleResourceLoader()); }

}  // namespace velk
