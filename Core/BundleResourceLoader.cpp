/*
 * Tries two places in each of two bundles and returns the first hit, so a file in the core bundle
 * hides one of the same name in the main bundle; a miss everywhere gives none.
 */
#include "Core/BundleResourceLoader.hpp"

#include "Platform/Foundation/Bundle.hpp"

namespace velk {

std::optional<std::filesystem::path> BundleResourceLoader::url(std::string_view resource,
                                                               std::string_view extension) const {
    for (const Bundle* bundle : {&Bundle::core(), &Bundle::main()}) {
        for (const std::string_view subdirectory : {"", "Resources"}) {
            if (std::optional<std::filesystem::path> location = bundle->url(resource, extension, subdirectory)) {
                return location;
            }
        }
    }
    return std::nullopt;
}

}  // namespace velk
