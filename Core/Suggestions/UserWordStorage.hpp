// The key-value store the user word store keeps its words and versions in.
#pragma once

#include "Platform/Foundation/PropertyList.hpp"

#include <optional>
#include <string_view>

namespace velk {

class UserWordStorage {
public:
    virtual ~UserWordStorage() = default;

    // The value when it is an array; none for a missing key or another kind of value.
    [[nodiscard]] virtual std::optional<PropertyListValue::Array> array(std::string_view key) const = 0;
    // The value when it is a dictionary; none for a missing key or another kind of value.
    [[nodiscard]] virtual std::optional<PropertyListValue::Dictionary> dictionary(std::string_view key) const = 0;
    // Stores the value; none removes the key.
    virtual void set(std::string_view key, std::optional<PropertyListValue> value) = 0;
    // Brings the values up to date with the store's other writers; false when that failed.
    virtual bool synchronize() = 0;
};

}  // namespace velk
