/*
 * Turns property-list bytes into a PropertyListValue tree that owns all its contents.
 * readPropertyList loads a file and hands the bytes to parsePropertyList, which checks their size,
 * lets libplist build its node tree and has convert copy that tree recursively before it is freed.
 * Failures on the way surface as PropertyListError, with the path added when a file was read. The
 * typed accessors check the kind first and never convert between kinds.
 */
#include "Platform/Foundation/PropertyList.hpp"

#include <plist/plist.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

namespace velk {

namespace {

// Property lists are small declarations; anything larger is not one of ours.
constexpr std::size_t maximumBytes = 16 << 20;
// Deeper nesting than this is a hostile file, not a declaration.
constexpr int maximumDepth = 256;

// Frees a root node together with its children, so only the root may be held in a PlistNode; nodes
// reached through it are borrowed.
struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistNode = std::unique_ptr<void, PlistFree>;

struct MemoryFree {
    void operator()(void* memory) const { std::free(memory); }
};

// The arguments are the wanted kind, then the found one: (real, integer) gives "a property-list
// integer was read as a real".
[[noreturn]] void wrongKind(PropertyListValue::Kind wanted, PropertyListValue::Kind found) {
    throw PropertyListError("a property-list " + std::string(kindName(found)) + " was read as a " +
                            std::string(kindName(wanted)));
}

// Copies one borrowed node and, for containers, its children at depth + 1. The root has depth 0,
// so a node at depth 256 is still accepted and one at 257 throws. An exception from any child
// abandons the whole conversion; no partial tree is returned.
PropertyListValue convert(plist_t node, int depth) {
    if (depth > maximumDepth) throw PropertyListError("the property list is nested too deeply");
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        std::uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return value != 0;
    }
    case PLIST_UINT: {
        // libplist keeps every integer as 64 bits; negative ones come back in two's complement.
        std::uint64_t value = 0;
        plist_get_uint_val(node, &value);
        // The cast restores the sign: 0xFFFFFFFFFFFFFFFF becomes -1.
        return static_cast<std::int64_t>(value);
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return value;
    }
    case PLIST_STRING: {
        std::uint64_t length = 0;
        // The pointer refers to memory owned by the node, so the text is copied. Using the
        // reported length keeps embedded NUL characters, and a null pointer gives an empty string.
        const char* text = plist_get_string_ptr(node, &length);
        return std::string(text == nullptr ? "" : text, text == nullptr ? 0 : length);
    }
    case PLIST_DATA: {
        std::uint64_t length = 0;
        const char* bytes = plist_get_data_ptr(node, &length);
        const auto* begin = reinterpret_cast<const std::byte*>(bytes);
        // Copies the range out of the node. A null pointer is paired with length 0, which makes an
        // empty range.
        return PropertyListValue::Data(begin, begin + (bytes == nullptr ? 0 : length));
    }
    case PLIST_DATE: {
        std::int32_t seconds = 0;
        std::int32_t microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        // The two parts are joined into fractional seconds: 10 seconds and 500000 microseconds
        // give 10.5.
        return PropertyListValue::Date{static_cast<double>(seconds) + microseconds / 1e6};
    }
    case PLIST_ARRAY: {
        PropertyListValue::Array array;
        const std::uint32_t count = plist_array_get_size(node);
        array.reserve(count);
        for (std::uint32_t index = 0; index < count; ++index) {
            array.push_back(convert(plist_array_get_item(node, index), depth + 1));
        }
        return array;
    }
    case PLIST_DICT: {
        PropertyListValue::Dictionary dictionary;
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(node, &iterator);
        // libplist allocates the iterator and leaves freeing it to the caller; the owner also
        // covers an exception thrown by a nested convert.
        const std::unique_ptr<void, MemoryFree> ownedIterator(iterator);
        for (;;) {
            char* rawKey = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, iterator, &rawKey, &value);
            // Each step returns a newly allocated key, owned here so that it is freed on every
            // pass. The value remains part of the tree and must not be freed.
            const std::unique_ptr<char, MemoryFree> key(rawKey);
            // A null value marks the end of the dictionary.
            if (value == nullptr) break;
            // If a key comes up twice, the later value replaces the earlier one.
            dictionary.insert_or_assign(std::string(key ? key.get() : ""), convert(value, depth + 1));
        }
        return dictionary;
    }
    // These kinds have no PropertyListValue alternative, so they leave the switch and reach the
    // throw below.
    case PLIST_KEY:
    case PLIST_UID:
    case PLIST_NONE:
        break;
    }
    throw PropertyListError("the property list holds a value of a kind property lists do not carry");
}

}  // namespace

std::string_view kindName(PropertyListValue::Kind kind) {
    switch (kind) {
    case PropertyListValue::Kind::boolean: return "Boolean";
    case PropertyListValue::Kind::integer: return "integer";
    case PropertyListValue::Kind::real: return "real";
    case PropertyListValue::Kind::string: return "string";
    case PropertyListValue::Kind::data: return "data";
    case PropertyListValue::Kind::date: return "date";
    case PropertyListValue::Kind::array: return "array";
    case PropertyListValue::Kind::dictionary: return "dictionary";
    }
    fatal("PropertyListValue has a kind outside its enumeration");
}

// Checking the kind first means a mismatch throws PropertyListError with both kinds named, rather
// than std::bad_variant_access from std::get. The other accessors follow the same pattern.
bool PropertyListValue::asBool() const {
    if (!isBool()) wrongKind(Kind::boolean, kind());
    return std::get<bool>(storage_);
}

std::int64_t PropertyListValue::asInteger() const {
    if (!isInteger()) wrongKind(Kind::integer, kind());
    return std::get<std::int64_t>(storage_);
}

// An integer is not widened: a value holding 1 throws here, so callers that accept both must test
// isInteger as well.
double PropertyListValue::asReal() const {
    if (!isReal()) wrongKind(Kind::real, kind());
    return std::get<double>(storage_);
}

// The reference points into this value and is valid only until the value is destroyed or assigned;
// the same holds for the data, array and dictionary accessors.
const std::string& PropertyListValue::asString() const {
    if (!isString()) wrongKind(Kind::string, kind());
    return std::get<std::string>(storage_);
}

const PropertyListValue::Data& PropertyListValue::asData() const {
    if (!isData()) wrongKind(Kind::data, kind());
    return std::get<Data>(storage_);
}

PropertyListValue::Date PropertyListValue::asDate() const {
    if (!isDate()) wrongKind(Kind::date, kind());
    return std::get<Date>(storage_);
}

const PropertyListValue::Array& PropertyListValue::asArray() const {
    if (!isArray()) wrongKind(Kind::array, kind());
    return std::get<Array>(storage_);
}

const PropertyListValue::Dictionary& PropertyListValue::asDictionary() const {
    if (!isDictionary()) wrongKind(Kind::dictionary, kind());
    return std::get<Dictionary>(storage_);
}

PropertyListValue parsePropertyList(std::string_view bytes) {
    if (bytes.size() > maximumBytes) throw PropertyListError("the property list is too large");
    if (bytes.empty()) throw PropertyListError("the property list is empty");
    plist_t root = nullptr;
    // The size check above limits the length to 16,777,216 bytes, so narrowing it to 32 bits loses
    // nothing.
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
    if (root == nullptr) throw PropertyListError("the bytes are not a property list");
    // Takes ownership before converting, so the node tree is freed even when convert throws.
    const PlistNode owned(root);
    return convert(root, 0);
}

PropertyListValue readPropertyList(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw PropertyListError("cannot open the property list " + file.string());
    std::string bytes;
    char buffer[1 << 16];
    // The last read usually comes up short and sets the fail state, so gcount decides whether it
    // still brought bytes to append.
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(stream.gcount()));
        // Stops soon after the limit is passed instead of loading the rest; parsePropertyList then
        // rejects the oversized buffer.
        if (bytes.size() > maximumBytes) break;
    }
    // End of file sets only the eof and fail bits, so bad singles out a real read error.
    if (stream.bad()) throw PropertyListError("cannot read the property list " + file.string());
    try {
        return parsePropertyList(bytes);
    } catch (const PropertyListError& error) {
        // Rethrown with the path in front, because the parser sees only bytes and cannot name the
        // file.
        throw PropertyListError(file.string() + ": " + error.what());
    }
}

}  // namespace velk
