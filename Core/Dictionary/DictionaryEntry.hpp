// One article of the bilingual dictionary: a headword, its written forms and its senses. Both directions'
// models store entries in this form, each decoded on its own from the bytes of its member.
#pragma once

#include "Core/Dictionary/Form.hpp"
#include "Core/Dictionary/Sense.hpp"
#include "Platform/Foundation/Json.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace velk {

struct DictionaryEntry {
    std::string headword;
    std::vector<Form> forms;
    std::vector<Sense> senses;

    // "headword", "forms" and "senses" are required; keys it does not know are ignored at every level.
    // Throws json::DecodingError.
    [[nodiscard]] static DictionaryEntry decode(const json::Decoder& decoder);
    // The entry of one JSON text, such as a member value of a model.
    [[nodiscard]] static DictionaryEntry decode(std::string_view json);
    [[nodiscard]] json::Value encode() const;
};

}  // namespace velk
