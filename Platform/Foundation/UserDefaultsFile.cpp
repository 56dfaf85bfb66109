/*
 * Turns a map of property-list values into JSON text and back, leaving the conversion of single
 * values to toJSON and propertyListMembers.
 */
#include "Platform/Foundation/UserDefaultsFile.hpp"

#include "Platform/Foundation/Json.hpp"
#include "Platform/Foundation/PropertyListJSON.hpp"

namespace velk {

std::string UserDefaultsFile::text(const Values& values) {
    json::Value root = json::Value::object();
    for (const auto& [key, value] : values) root[key] = toJSON(value);
    return json::encode(root, {.prettyPrinted = true}) + "\n";
}

UserDefaultsFile::Values UserDefaultsFile::values(std::string_view text) {
    const json::Value root = json::parse(text);
    // Valid JSON such as [1, 2] parses but is refused here, since only an object has keys.
    if (!root.is_object()) {
        throw json::DecodingError(json::DecodingError::Kind::typeMismatch, {}, "its top level is not an object");
    }
    return propertyListMembers(root);
}

}  // namespace velk
