/*
 * Checks the order in which a resource is looked up: directly in the bundle's root first, then in
 * its Resources folder. Files are placed in the real bundle and removed when their guards go out
 * of scope.
 */
#include "Core/BundleResourceLoader.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/Files.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

namespace velk {
namespace {

// A resource placed in the bundle for one test, removed afterwards.
class PlacedResource {
public:
    explicit PlacedResource(std::filesystem::path path) : path_(std::move(path)) {
        files::writeAtomically(path_, "resource");
    }
    // A copy would delete the file when it is destroyed, while the first object still counts on
    // it.
    PlacedResource(const PlacedResource&) = delete;
    PlacedResource& operator=(const PlacedResource&) = delete;
    ~PlacedResource() {
        std::error_code ignored;
        // The overload with an error code does not throw on a failed removal, as a destructor must
        // not.
        std::filesystem::remove(path_, ignored);
    }

private:
    std::filesystem::path path_;
};

TEST(BundleResourceLoader, FindsTheFileInTheBundleBeforeItsResourcesFolder) {
    const std::filesystem::path root = Bundle::core().root();
    const std::string name = "velk-resource-test-" + std::to_string(::getpid());
    // The same loader is asked before and after the files appear, so it must not remember the
    // first miss.
    const BundleResourceLoader loader;
    EXPECT_FALSE(loader.url(name, "bin"));

    const PlacedResource nested(root / "Resources" / (name + ".bin"));
    EXPECT_EQ(loader.url(name, "bin"), root / "Resources" / (name + ".bin"));
    {
        const PlacedResource top(root / (name + ".bin"));
        EXPECT_EQ(loader.url(name, "bin"), root / (name + ".bin"));
    }
    EXPECT_FALSE(loader.url(name, "txt"));
    EXPECT_FALSE(loader.url("../" + name, "bin"));
}

}  // namespace
}  // namespace velk
