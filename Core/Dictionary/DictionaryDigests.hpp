// The digest texts recorded per dialect in "dictionary-digests.json", an object of dialect code to text.
#pragma once

#include "Wordmend/ResourceLoading.hpp"

#include <string>
#include <string_view>

namespace velk {

class DictionaryDigests {
public:
    DictionaryDigests() = delete;

    // The digest of the dialect. Throws DictionaryError when the file or the dialect's member is missing,
    // files::FileError when it cannot be read and json::DecodingError when it is no object of texts.
    [[nodiscard]] static std::string digest(std::string_view dialect, const ResourceLoading& resources);
    // The same through the core library's bundles.
    [[nodiscard]] static std::string digest(std::string_view dialect);
};

}  // namespace velk
