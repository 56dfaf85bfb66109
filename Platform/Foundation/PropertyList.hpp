// Property-list values (the kinds a settings declaration or Info.plist holds) and their reader.
#pragma once

#include "Platform/Foundation/Error.hpp"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velk {

class PropertyListValue {
public:
    enum class Kind { boolean, integer, real, string, data, date, array, dictionary };

    using Data = std::vector<std::byte>;
    // A point in time as seconds since 2001-01-01 00:00:00 UTC, the epoch of property lists.
    struct Date {
        double timeIntervalSinceReferenceDate = 0;
        bool operator==(const Date&) const = default;
    };
    using Array = std::vector<PropertyListValue>;
    using Dictionary = std::map<std::string, PropertyListValue>;

    PropertyListValue() : storage_(false) {}
    PropertyListValue(bool value) : storage_(value) {}
    // Every integer type but bool is an integer; a plain int literal would otherwise be ambiguous.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    PropertyListValue(T value) : storage_(static_cast<std::int64_t>(value)) {}
    PropertyListValue(double value) : storage_(value) {}
    PropertyListValue(std::string value) : storage_(std::move(value)) {}
    PropertyListValue(std::string_view value) : storage_(std::string(value)) {}
    PropertyListValue(const char* value) : storage_(std::string(value)) {}
    PropertyListValue(Data value) : storage_(std::move(value)) {}
    PropertyListValue(Date value) : storage_(value) {}
    PropertyListValue(Array value) : storage_(std::move(value)) {}
    PropertyListValue(Dictionary value) : storage_(std::move(value)) {}

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(storage_.index()); }

    [[nodiscard]] bool isBool() const { return kind() == Kind::boolean; }
    [[nodiscard]] bool isInteger() const { return kind() == Kind::integer; }
    [[nodiscard]] bool isReal() const { return kind() == Kind::real; }
    [[nodiscard]] bool isString() const { return kind() == Kind::string; }
    [[nodiscard]] bool isData() const { return kind() == Kind::data; }
    [[nodiscard]] bool isDate() const { return kind() == Kind::date; }
    [[nodiscard]] bool isArray() const { return kind() == Kind::array; }
    [[nodiscard]] bool isDictionary() const { return kind() == Kind::dictionary; }

    // Each accessor throws PropertyListError when the value is of another kind.
    [[nodiscard]] bool asBool() const;
    [[nodiscard]] std::int64_t asInteger() const;
    [[nodiscard]] double asReal() const;
    [[nodiscard]] const std::string& asString() const;
    [[nodiscard]] const Data& asData() const;
    [[nodiscard]] Date asDate() const;
    [[nodiscard]] const Array& asArray() const;
    [[nodiscard]] const Dictionary& asDictionary() const;

    // Deep equality: the same kind and equal contents (true is not 1, 1 is not 1.0).
    bool operator==(const PropertyListValue&) const = default;

private:
    // The alternatives are in the order of Kind.
    std::variant<bool, std::int64_t, double, std::string, Data, Date, Array, Dictionary> storage_;
};

[[nodiscard]] std::string_view kindName(PropertyListValue::Kind kind);

// A file that is not a readable property list, or a value read as the wrong kind.
class PropertyListError : public Error {
public:
    using Error::Error;
};

// Reads an XML or binary property list. Throws PropertyListError (naming the file) when the file is
// missing, unreadable, too large, malformed, or holds a kind of value property lists do not carry.
[[nodiscard]] PropertyListValue readPropertyList(const std::filesystem::path& file);

// The same for property-list bytes already in memory.
[[nodiscard]] PropertyListValue parsePropertyList(std::string_view bytes);

}  // namespace velk
