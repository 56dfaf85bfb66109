/*
 * Converts property-list values to JSON and back by walking both trees recursively. Data and dates
 * become one-member objects under a reserved key, and a dictionary that could be mistaken for such
 * an object gets an extra wrapper. toJSON and propertyListFromJSON must therefore agree on the
 * tags and on the rule that only objects with exactly one member are tagged. Reading is lenient:
 * nulls are dropped, and a tagged object with an unsuitable payload is kept as a dictionary.
 */
#include "Platform/Foundation/PropertyListJSON.hpp"

#include "Platform/Foundation/Error.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>

namespace velk {

namespace {

// These strings are part of the stored format; changing one would make existing files read back as
// plain dictionaries.
constexpr std::string_view dataTag = "$data";
constexpr std::string_view dateTag = "$date";
// Wraps a dictionary whose only key is a tag, so that it is never read back as the tagged value.
constexpr std::string_view dictionaryTag = "$dictionary";

// A character's position is its 6-bit value. The array also holds a terminating NUL, which lookups
// must leave out.
constexpr char base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Encodes three bytes at a time into four characters, padding the last group with '='. The single
// byte 0x4D gives the group 0x4D0000, whose first two digits are 19 and 16, so the text is "TQ==".
std::string base64(const PropertyListValue::Data& data) {
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t index = 0; index < data.size(); index += 3) {
        const std::size_t count = std::min<std::size_t>(3, data.size() - index);
        std::uint32_t group = 0;
        for (std::size_t offset = 0; offset < 3; ++offset) {
            // Shifts even when no byte is left, so a short group is filled with zero bits on the
            // right and its digits keep their places.
            group <<= 8;
            if (offset < count) group |= std::to_integer<std::uint32_t>(data[index + offset]);
        }
        for (std::size_t digit = 0; digit < 4; ++digit) {
            // A group of count bytes fills count + 1 digits; the remaining places are padding.
            text += digit <= count ? base64Alphabet[(group >> (18 - 6 * digit)) & 0x3F] : '=';
        }
    }
    return text;
}

// Strict inverse of base64: a length that is not a multiple of four, a character outside the
// alphabet (white space included) or misplaced padding gives nullopt. "TQ==" yields the group
// 0x4D0000 with two paddings, hence the one byte 0x4D.
std::optional<PropertyListValue::Data> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    PropertyListValue::Data data;
    data.reserve(text.size() / 4 * 3);
    for (std::size_t index = 0; index < text.size(); index += 4) {
        std::uint32_t group = 0;
        std::size_t padding = 0;
        for (std::size_t offset = 0; offset < 4; ++offset) {
            const char digit = text[index + offset];
            group <<= 6;
            // Padding counts only in the last two places of the final group; elsewhere '=' fails
            // the alphabet lookup below.
            if (digit == '=' && index + 4 == text.size() && offset >= 2) {
                ++padding;
                continue;
            }
            // A digit after padding, as in "TQ=A", is rejected.
            if (padding > 0) return std::nullopt;
            // The search ends before the terminating NUL, so a NUL in the text is not taken for a
            // digit with value 64.
            const char* found = std::find(std::begin(base64Alphabet), std::end(base64Alphabet) - 1, digit);
            if (found == std::end(base64Alphabet) - 1) return std::nullopt;
            group |= static_cast<std::uint32_t>(found - base64Alphabet);
        }
        // Each padding character stands for one byte fewer, taken from the high end of the group.
        for (std::size_t byte = 0; byte < 3 - padding; ++byte) {
            data.push_back(static_cast<std::byte>((group >> (16 - 8 * byte)) & 0xFF));
        }
    }
    return data;
}

bool isTag(std::string_view key) { return key == dataTag || key == dateTag || key == dictionaryTag; }

}  // namespace

json::Value toJSON(const PropertyListValue& value) {
    switch (value.kind()) {
        case PropertyListValue::Kind::boolean:
            return value.asBool();
        case PropertyListValue::Kind::integer:
            return value.asInteger();
        case PropertyListValue::Kind::real:
            return value.asReal();
        case PropertyListValue::Kind::string:
            return value.asString();
        case PropertyListValue::Kind::data:
            return json::Value{{std::string(dataTag), base64(value.asData())}};
        case PropertyListValue::Kind::date:
            return json::Value{{std::string(dateTag), value.asDate().timeIntervalSinceReferenceDate}};
        case PropertyListValue::Kind::array: {
            json::Value array = json::Value::array();
            for (const auto& element : value.asArray()) array.push_back(toJSON(element));
            return array;
        }
        case PropertyListValue::Kind::dictionary: {
            const auto& dictionary = value.asDictionary();
            json::Value object = json::Value::object();
            for (const auto& [key, member] : dictionary) object[key] = toJSON(member);
            // Only a single-key dictionary can look tagged. {"$data": "x"} is written as
            // {"$dictionary": {"$data": "x"}}, and a lone "$dictionary" key is wrapped in the same
            // way; with a second key no wrapper is needed.
            if (dictionary.size() == 1 && isTag(dictionary.begin()->first)) {
                return json::Value{{std::string(dictionaryTag), std::move(object)}};
            }
            return object;
        }
    }
    fatal("PropertyListValue has a kind outside its enumeration");
}

// Converts the members without looking for a tag on the object itself, which is what lets a
// wrapped dictionary come back with its tag-like key intact. Values inside the members are still
// checked for tags.
PropertyListValue::Dictionary propertyListMembers(const json::Value& object) {
    PropertyListValue::Dictionary dictionary;
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (auto converted = propertyListFromJSON(member.value()))
            dictionary.insert_or_assign(member.key(), std::move(*converted));
    }
    return dictionary;
}

// A tagged object whose payload does not fit its tag is an ordinary dictionary, as files written before
// the wrapping existed may hold one.
std::optional<PropertyListValue> propertyListFromJSON(const json::Value& value) {
    switch (value.type()) {
        case json::Value::value_t::boolean:
            return PropertyListValue(value.get<bool>());
        case json::Value::value_t::number_integer:
            return PropertyListValue(value.get<std::int64_t>());
        case json::Value::value_t::number_unsigned: {
            const auto number = value.get<std::uint64_t>();
            // Numbers up to 9223372036854775807 stay integers. Larger ones do not fit the signed
            // type and become reals, which may round them.
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return PropertyListValue(static_cast<std::int64_t>(number));
            }
            return PropertyListValue(static_cast<double>(number));
        }
        case json::Value::value_t::number_float:
            return PropertyListValue(value.get<double>());
        case json::Value::value_t::string:
            return PropertyListValue(value.get<std::string>());
        case json::Value::value_t::array: {
            PropertyListValue::Array array;
            for (const auto& element : value) {
                // A null element is skipped, so later ones move up: [1, null, 2] becomes an array
                // of two.
                if (auto converted = propertyListFromJSON(element)) array.push_back(std::move(*converted));
            }
            return PropertyListValue(std::move(array));
        }
        case json::Value::value_t::object: {
            if (value.size() == 1) {
                const auto only = value.begin();
                const std::string& tag = only.key();
                const json::Value& payload = only.value();
                if (tag == dataTag && payload.is_string()) {
                    if (auto data = fromBase64(payload.get<std::string>())) return PropertyListValue(std::move(*data));
                }
                // Whole numbers are accepted too, so a date payload need not be written with a
                // fraction.
                if (tag == dateTag && payload.is_number()) {
                    return PropertyListValue(PropertyListValue::Date{payload.get<double>()});
                }
                if (tag == dictionaryTag && payload.is_object()) {
                    // Calls propertyListMembers rather than this function, which would interpret
                    // the inner tag and undo the purpose of the wrapper.
                    return PropertyListValue(propertyListMembers(payload));
                }
            }
            return PropertyListValue(propertyListMembers(value));
        }
        default:
            return std::nullopt;
    }
}

}  // namespace velk
