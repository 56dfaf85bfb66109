// The core library's way for a trie to find its file: in the bundles, directly or under "Resources".
#pragma once

#include "Platform/Foundation/Bundle.hpp"
#include "Wordmend/ResourceLoading.hpp"

#include <vector>

namespace velk {

class BundleResourceLoader final : public ResourceLoading {
public:
    // Looks in the core library's bundle, then in the application's main bundle.
    BundleResourceLoader();
    // Looks in these bundles, in this order.
    explicit BundleResourceLoader(std::vector<Bundle> bundles);

    // The first place that holds the file: each bundle in turn, first directly and then in its "Resources"
    // subfolder.
    [[nodiscard]] std::optional<std::filesystem::path> url(std::string_view resource,
                                                           std::string_view extension) const override;

private:
    std::vector<Bundle> bundles_;
};

}  // namespace velk
