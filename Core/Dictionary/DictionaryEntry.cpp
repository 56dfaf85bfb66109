/*
 * Converts an article between JSON and its struct, leaving each form and sense to its own type and
 * keeping their order. The first member that fails to decode throws, and the partly filled entry
 * is dropped.
 */
#include "Core/Dictionary/DictionaryEntry.hpp"

namespace velk {

DictionaryEntry DictionaryEntry::decode(const json::Decoder& decoder) {
    DictionaryEntry entry;
    entry.headword = decoder.at("headword").string();
    for (const json::Decoder& form : decoder.at("forms").elements()) {
        entry.forms.push_back(Form::decode(form));
    }
    for (const json::Decoder& sense : decoder.at("senses").elements()) {
        entry.senses.push_back(Sense::decode(sense));
    }
    return entry;
}

DictionaryEntry DictionaryEntry::decode(std::string_view json) {
    const json::Value root = json::parse(json);
    return decode(json::Decoder(root));
}

json::Value DictionaryEntry::encode() const {
    json::Value object = json::Value::object();
    object["headword"] = headword;
    // Created before the loop so that an entry without forms still writes an empty array, which
    // decode requires; the same holds for the senses.
    object["forms"] = json::Value::array();
    for (const Form& form : forms) {
        object["forms"].push_back(form.encode());
    }
    object["senses"] = json::Value::array();
    for (const Sense& sense : senses) {
        object["senses"].push_back(sense.encode());
    }
    return object;
}

}  // namespace velk
