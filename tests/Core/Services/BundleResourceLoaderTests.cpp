/*
 * Puts a file of the same name in several places and checks which one the loader returns. Bundles
 * are searched in the order given, and within each the top folder comes before its Resources
 * folder. A loader built without bundles looks in the core bundle.
 */
#include "Core/Services/BundleResourceLoader.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/Files.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace velk {
namespace {

using testing::TemporaryDirectory;

// Bundles of the test's own, so that no test writes into the installed resource folder.
TEST(BundleResourceLoader, FindsTheFileInEachBundleBeforeItsResourcesFolder) {
    const TemporaryDirectory first;
    const TemporaryDirectory second;
    const BundleResourceLoader loader({Bundle(first.path()), Bundle(second.path())});
    EXPECT_FALSE(loader.url("resource", "bin"));

    // Listed from the least to the most preferred. The earlier files stay in place, so each new
    // one must win over all those before it, and the four passes together prove the whole order.
    const std::vector<std::filesystem::path> placedInOrderOfPreference = {
        second.path() / "Resources" / "resource.bin",
        second.path() / "resource.bin",
        first.path() / "Resources" / "resource.bin",
        first.path() / "resource.bin",
    };
    for (const auto& placed : placedInOrderOfPreference) {
        files::writeAtomically(placed, "resource");
        EXPECT_EQ(loader.url("resource", "bin"), placed);
    }
    // The extension counts too: resource.bin now exists in four places, but none answers for
    // "txt".
    EXPECT_FALSE(loader.url("resource", "txt"));
    // first/Resources/../resource.bin exists, but a name may not leave its folder.
    EXPECT_FALSE(loader.url("../resource", "bin"));
}

TEST(BundleResourceLoader, LooksInTheCoreBundleByDefault) {
    const BundleResourceLoader loader;
    EXPECT_EQ(loader.url("Info", "plist"), Bundle::core().root() / "Info.plist");
    EXPECT_FALSE(loader.url("velk-no-such-resource", "bin"));
}

}  // namespace
}  // namespace velk
