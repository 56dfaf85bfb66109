// Property-list values in JSON, for the files the system keeps its settings and stored values in. JSON
// has no data or date: they are written as the one-member objects {"$data": base64} and {"$date": seconds
// since 2001}, and a dictionary that would read as one of these is wrapped as {"$dictionary": {…}}, so any
// value reads back unchanged.
#pragma once

#include "Platform/Foundation/Json.hpp"
#include "Platform/Foundation/PropertyList.hpp"

#include <optional>

namespace velk {

[[nodiscard]] json::Value toJSON(const PropertyListValue& value);
// A JSON value as a property-list value; none for null, which property lists cannot hold. A whole real
// is read back as an integer.
[[nodiscard]] std::optional<PropertyListValue> propertyListFromJSON(const json::Value& value);
// The members of a JSON object as a dictionary, null members left out.
[[nodiscard]] PropertyListValue::Dictionary propertyListMembers(const json::Value& object);

}  // namespace velk
