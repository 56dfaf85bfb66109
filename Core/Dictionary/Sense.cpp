/*
 * Converts a sense to and from a JSON object whose keys, "pos" and "definitions", must be spelled
 * alike in both functions; definitions keep their order.
 */
#include "Core/Dictionary/Sense.hpp"

namespace velk {

Sense Sense::decode(const json::Decoder& decoder) {
    Sense sense;
    sense.pos = decoder.at("pos").string();
    for (const json::Decoder& definition : decoder.at("definitions").elements()) {
        sense.definitions.push_back(definition.string());
    }
    return sense;
}

json::Value Sense::encode() const {
    json::Value object = json::Value::object();
    object["pos"] = pos;
    object["definitions"] = definitions;
    return object;
}

}  // namespace velk
