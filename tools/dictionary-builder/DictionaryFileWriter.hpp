// Writes one direction of a dialect's dictionary: the index, the model of its entries and the offsets
// of each entry in the model.
#pragma once

#include "DictionaryArticles.hpp"

#include "Core/Dictionary/DictionaryDirection.hpp"

#include <string>
#include <vector>

namespace velk {

class DictionaryFileWriter {
public:
    struct Files {
        std::string index;
        std::string model;
        std::string offsets;
    };

    // English→Shavian keys an article by its lemma, Shavian→English by its first lemma spelling (or first
    // spelling); articles that share a stem are numbered from 1 in article order. Every word leading to an
    // article lists its key; a word's lemma is the stem of its first key. Throws std::runtime_error when a
    // table outgrows the formats' 32-bit fields.
    [[nodiscard]] static Files write(const std::vector<DictionaryArticle>& articles, DictionaryDirection direction);
};

}  // namespace velk
