// JSON reading and writing over nlohmann_json, with a decoder that reports faults the way a Codable
// decoder does: one of four kinds, with the coding path to the value at fault.
#pragma once

#include "Platform/Foundation/Error.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velk::json {

// Object members are kept in ascending key order, so walking a map is always in that order.
using Value = nlohmann::json;

struct ParseOptions {
    bool allowComments = false;  // line (//) and block (/* */) comments between tokens
    std::size_t maxDepth = 64;   // nested arrays and objects
    std::size_t maxBytes = 16 << 20;
    bool operator==(const ParseOptions&) const = default;
};

// A step of a coding path: a member name, or an array index (intValue set, stringValue "Index n").
struct CodingKey {
    std::string stringValue;
    std::optional<int> intValue = std::nullopt;
    bool operator==(const CodingKey&) const = default;
};
using CodingPath = std::vector<CodingKey>;

// The path as text: names joined by ".", indices as "[n]"; e.g. "rows[2].keys[0]", "[2]", "" when empty.
[[nodiscard]] std::string describe(const CodingPath& path);

class DecodingError : public Error {
public:
    enum class Kind { typeMismatch, valueNotFound, keyNotFound, dataCorrupted };

    // `key` is the missing key of a keyNotFound; the path is then that of the object it is missing from.
    DecodingError(Kind kind, CodingPath codingPath, std::string debugDescription,
                  std::optional<CodingKey> key = std::nullopt);

    // The coding path, followed by the missing key for keyNotFound.
    [[nodiscard]] CodingPath fullPath() const;

    Kind kind;
    CodingPath codingPath;
    std::string debugDescription;
    std::optional<CodingKey> key;
};

// Raised when a value cannot be written as JSON (a number that is not finite, text that is not UTF-8).
class EncodingError : public Error {
public:
    using Error::Error;
};

// The JSON value of the text; throws DecodingError (dataCorrupted, empty path) when it is malformed, nests
// deeper than maxDepth or is longer than maxBytes.
[[nodiscard]] Value parse(std::string_view text, const ParseOptions& options = {});

// A JSON node with the coding path that reached it. A cheap value; the root Value must outlive it.
// A node of the wrong kind is a typeMismatch, null where a value is wanted is a valueNotFound.
class Decoder {
public:
    explicit Decoder(const Value& root, CodingPath codingPath = {});
    Decoder(Value&&, CodingPath = {}) = delete;  // the node would be gone before the decoder

    [[nodiscard]] const Value& value() const { return *value_; }
    [[nodiscard]] const CodingPath& codingPath() const { return codingPath_; }

    // Whether this object has the member (null members count); the node must be an object.
    [[nodiscard]] bool contains(std::string_view key) const;
    // The member; keyNotFound when absent.
    [[nodiscard]] Decoder at(std::string_view key) const;
    // The member, or nullopt when it is absent or null.
    [[nodiscard]] std::optional<Decoder> ifPresent(std::string_view key) const;
    // The member's string, or nullopt when it is absent or null; a member of another kind is a typeMismatch.
    [[nodiscard]] std::optional<std::string> stringIfPresent(std::string_view key) const;
    // The array element; valueNotFound past the end.
    [[nodiscard]] Decoder at(std::size_t index) const;
    // The array's elements in order.
    [[nodiscard]] std::vector<Decoder> elements() const;
    // The object's members in ascending key order.
    [[nodiscard]] std::vector<std::pair<std::string, Decoder>> members() const;

    [[nodiscard]] bool isNull() const;
    [[nodiscard]] std::string string() const;
    // A whole number; a number with a fraction or exponent is a typeMismatch, one beyond int64 dataCorrupted.
    [[nodiscard]] std::int64_t integer() const;
    // Any number, integers included.
    [[nodiscard]] double number() const;
    [[nodiscard]] bool boolean() const;

    // Throws dataCorrupted at this node's path.
    [[noreturn]] void dataCorrupted(std::string description) const;
    // Throws typeMismatch at this node's path.
    [[noreturn]] void typeMismatch(std::string description) const;

private:
    void expect(Value::value_t kind, std::string_view typeName) const;
    [[nodiscard]] Decoder child(CodingKey key, const Value& value) const;

    const Value* value_;
    CodingPath codingPath_;
};

struct EncodeOptions {
    bool prettyPrinted = false;  // two-space indent, "key" : value
    bool sortedKeys = true;      // members are always written in ascending key order
    bool withoutEscapingSlashes = true;
    bool operator==(const EncodeOptions&) const = default;
};

// The JSON text of the value; whole doubles are written without ".0". Throws EncodingError.
[[nodiscard]] std::string encode(const Value& value, const EncodeOptions& options = {});

}  // namespace velk::json
