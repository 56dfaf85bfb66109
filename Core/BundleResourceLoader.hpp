// The core library's way for a trie to find its file: in the bundles, directly or under "Resources".
#pragma once

#include "Wordmend/ResourceLoading.hpp"

namespace velk {

class BundleResourceLoader final : public ResourceLoading {
public:
    // The first place that holds the file, in this order: the core library's bundle, its "Resources"
    // subfolder, the application's main bundle, the main bundle's "Resources" subfolder.
    [[nodiscard]] std::optional<std::filesystem::path> url(std::string_view resource,
                                                           std::string_view extension) const override;
};

}  // namespace velk
