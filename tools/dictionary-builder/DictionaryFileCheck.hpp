// Reads a direction's files back with the dictionary's own readers before they are written out.
#pragma once

#include "DictionaryFileWriter.hpp"

#include "Core/Dictionary/DictionaryDirection.hpp"

#include <cstddef>

namespace velk {

class DictionaryFileCheck {
public:
    struct Counts {
        std::size_t words = 0;
        std::size_t entries = 0;
    };

    // Every index word is found at its own position (so the words are sorted and distinct), every entry
    // key of every word names a model entry that decodes, and the walk over the model meets each entry
    // once. Throws std::runtime_error naming the first fault; the readers' errors propagate.
    [[nodiscard]] static Counts check(const DictionaryFileWriter::Files& files, DictionaryDirection direction);
};

}  // namespace velk
