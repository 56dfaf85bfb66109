// How a trie finds its file: the core library answers from its bundle, tests from a folder of fixtures.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace velk {

class ResourceLoading {
public:
    virtual ~ResourceLoading() = default;

    // The location of the resource with that name and extension, or none when no place holds it.
    [[nodiscard]] virtual std::optional<std::filesystem::path> url(std::string_view resource,
                                                                   std::string_view extension) const = 0;
};

}  // namespace velk
