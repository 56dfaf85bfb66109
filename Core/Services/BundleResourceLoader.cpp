/*
 * Searches an ordered list of bundles for a resource and returns the first location found, or
 * nullopt when every place fails.
 */
#include "Core/Services/BundleResourceLoader.hpp"

#include <utility>

namespace velk {

BundleResourceLoader::BundleResourceLoader() : BundleResourceLoader({Bundle::core(), Bundle::main()}) {}

BundleResourceLoader::BundleResourceLoader(std::vector<Bundle> bundles) : bundles_(std::move(bundles)) {}

std::optional<std::filesystem::path> BundleResourceLoader::url(std::string_view resource,
                                                               std::string_view extension) const {
    for (const Bundle& bundle : bundles_) {
        // Both places of one bundle are tried before the next bundle, so a file in the first
        // bundle's "Resources" wins over one directly in the second.
        for (const std::string_view subdirectory : {"", "Resources"}) {
            if (std::optional<std::filesystem::path> location = bundle.url(resource, extension, subdirectory)) {
                return location;
            }
        }
    }
    return std::nullopt;
}

}  // namespace velk
