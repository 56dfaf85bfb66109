/*
 * Turns JSON text into values, reads typed data out of them and writes values back as text.
 * Parsing enforces limits on length and nesting; a Decoder then walks the result, each step into a
 * member or element giving a child that carries its path from the root. A read that finds the
 * wrong kind of value throws a DecodingError with that path. Decoders only point into the parsed
 * value, so it must outlive them. Encoding recurses through a value, collects one string and
 * throws on what JSON cannot express.
 */
#include "Platform/Foundation/Json.hpp"

#include <cmath>
#include <limits>

namespace velk::json {

namespace {

using Kind = DecodingError::Kind;

std::string kindName(Kind kind) {
    switch (kind) {
        case Kind::typeMismatch:
            return "type mismatch";
        case Kind::valueNotFound:
            return "value not found";
        case Kind::keyNotFound:
            return "key not found";
        case Kind::dataCorrupted:
            return "data corrupted";
    }
    return "decoding error";
}

// With the path items, Index 2 a missing key reads "key not found at items[2]: No value associated
// with ...". An empty path leaves out the "at" part.
std::string message(Kind kind, const CodingPath& path, const std::string& debugDescription) {
    std::string text = kindName(kind);
    if (!path.empty()) {
        text += " at " + describe(path);
    }
    return text + ": " + debugDescription;
}

CodingKey indexKey(std::size_t index) { return {"Index " + std::to_string(index), static_cast<int>(index)}; }

// How a found value is named in a type mismatch ("found a string instead").
std::string foundName(const Value& value) {
    switch (value.type()) {
        case Value::value_t::null:
            return "null";
        case Value::value_t::object:
            return "a dictionary";
        case Value::value_t::array:
            return "an array";
        case Value::value_t::string:
            return "a string";
        case Value::value_t::boolean:
            return "bool";
        case Value::value_t::number_float:
            return "a number with a fraction";
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned:
            return "a number";
        case Value::value_t::binary:
            return "data";
        case Value::value_t::discarded:
            break;
    }
    return "nothing";
}

// nlohmann's messages begin with "[json.exception.parse_error.101] "; the rest is what a reader needs.
std::string withoutExceptionId(const std::string& what) {
    const auto end = what.find("] ");
    return what.starts_with("[json.exception.") && end != std::string::npos ? what.substr(end + 2) : what;
}

// The path is empty because these errors concern the text as a whole, before any decoder has
// stepped into it.
[[noreturn]] void corrupted(std::string description) {
    throw DecodingError(Kind::dataCorrupted, {}, std::move(description));
}

// Builds the text of one value by recursion, where depth sets only the indentation. The options
// are held by reference and must outlive the writer.
class Writer {
public:
    explicit Writer(const EncodeOptions& options) : options_(options) {}

    void write(const Value& value, std::size_t depth) {
        switch (value.type()) {
            case Value::value_t::object:
                container('{', '}', value, depth, [&](auto it) {
                    // The key is wrapped in a Value so that it gets the same quoting, slash
                    // escaping and UTF-8 check as any other string.
                    out_ += scalar(Value(it.key()));
                    out_ += options_.prettyPrinted ? " : " : ":";
                    write(it.value(), depth + 1);
                });
                break;
            case Value::value_t::array:
                container('[', ']', value, depth, [&](auto it) { write(*it, depth + 1); });
                break;
            case Value::value_t::number_float:
                out_ += number(value.get<double>());
                break;
            case Value::value_t::binary:
                throw EncodingError("binary data has no JSON form");
            default:
                out_ += scalar(value);
                break;
        }
    }

    std::string take() { return std::move(out_); }

private:
    // The callback gets the iterator rather than the element, because an object's member needs its
    // key as well as its value.
    template <class WriteMember>
    void container(char open, char close, const Value& value, std::size_t depth, WriteMember writeMember) {
        out_ += open;
        // Empty containers stay "{}" or "[]" even when pretty printing, with no line break between
        // the brackets.
        if (value.empty()) {
            out_ += close;
            return;
        }
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it != value.begin()) {
                out_ += ',';
            }
            newline(depth + 1);
            writeMember(it);
        }
        // Members are indented one level deeper than the closing bracket: at depth 0, {"a":1}
        // becomes "{", then "a" : 1 after two spaces, then "}" at the margin.
        newline(depth);
        out_ += close;
    }

    void newline(std::size_t depth) {
        if (options_.prettyPrinted) {
            out_ += '\n';
            out_.append(2 * depth, ' ');
        }
    }

    std::string scalar(const Value& value) const {
        std::string text;
        try {
            // The strict handler makes dump() throw on invalid UTF-8 instead of replacing or
            // dropping bytes. Passing false for ASCII-only output leaves other characters
            // unescaped.
            text = value.dump(-1, ' ', false, Value::error_handler_t::strict);
        } catch (const Value::type_error& error) {
            throw EncodingError("text is not valid UTF-8: " + withoutExceptionId(error.what()));
        }
        if (!options_.withoutEscapingSlashes && value.is_string()) {
            // A slash never appears inside an escape sequence, so every one is literal text.
            std::string escaped;
            for (const char c : text) {
                escaped += c == '/' ? std::string("\\/") : std::string(1, c);
            }
            return escaped;
        }
        return text;
    }

    static std::string number(double value) {
        // dump() would write null for infinity or NaN and silently lose the number, so these are
        // refused first.
        if (!std::isfinite(value)) {
            throw EncodingError("a number that is not finite has no JSON form");
        }
        std::string text = Value(value).dump();
        // Whole numbers lose their fraction: 3.0 is dumped as "3.0" and written as "3", while 2.5
        // stays. Parsed again, the "3" is an integer, which number() accepts too.
        if (text.ends_with(".0")) {
            text.resize(text.size() - 2);
        }
        return text;
    }

    const EncodeOptions& options_;
    std::string out_;
};

}  // namespace

// The keys a, b, Index 2 give "a.b[2]". The dot is left out only before a key that starts the
// text, so Index 0, name gives "[0].name".
std::string describe(const CodingPath& path) {
    std::string text;
    for (const CodingKey& key : path) {
        if (key.intValue) {
            text += "[" + std::to_string(*key.intValue) + "]";
        } else {
            text += text.empty() ? key.stringValue : "." + key.stringValue;
        }
    }
    return text;
}

DecodingError::DecodingError(Kind kind, CodingPath codingPath, std::string debugDescription,
                             std::optional<CodingKey> key)
    : Error(message(kind, codingPath, debugDescription)),
      kind(kind),
      codingPath(std::move(codingPath)),
      debugDescription(std::move(debugDescription)),
      key(std::move(key)) {}

// For a missing key, codingPath ends at the dictionary that was searched; this adds the key
// itself.
CodingPath DecodingError::fullPath() const {
    CodingPath path = codingPath;
    if (key) {
        path.push_back(*key);
    }
    return path;
}

Value parse(std::string_view text, const ParseOptions& options) {
    if (text.size() > options.maxBytes) {
        corrupted("The given data was not valid JSON: it is longer than " + std::to_string(options.maxBytes) +
                  " bytes.");
    }
    // The callback sees each container open before its contents are read, so deep nesting is refused
    // before it can cost memory or stack.
    const auto limitDepth = [&](int depth, Value::parse_event_t event, Value&) {
        const bool opens = event == Value::parse_event_t::object_start || event == Value::parse_event_t::array_start;
        // The outermost container opens at depth 0. With maxDepth 2, "[[1]]" opens at 0 and 1 and
        // passes, while the third bracket of "[[[1]]]" opens at 2 and is refused.
        if (opens && static_cast<std::size_t>(depth) >= options.maxDepth) {
            corrupted("The given data was not valid JSON: it nests deeper than " + std::to_string(options.maxDepth) +
                      " levels.");
        }
        return true;
    };
    try {
        // The DecodingError thrown by limitDepth is no Value::exception, so it passes the handler
        // below with its own message.
        return Value::parse(text.begin(), text.end(), limitDepth, true, options.allowComments);
    } catch (const Value::exception& error) {
        corrupted("The given data was not valid JSON: " + withoutExceptionId(error.what()));
    }
}

Decoder::Decoder(const Value& root, CodingPath codingPath) : value_(&root), codingPath_(std::move(codingPath)) {}

Decoder Decoder::child(CodingKey key, const Value& value) const {
    // Each child gets its own copy of the path, so siblings and the parent are unaffected by the
    // added key.
    CodingPath path = codingPath_;
    path.push_back(std::move(key));
    return Decoder(value, std::move(path));
}

void Decoder::expect(Value::value_t kind, std::string_view typeName) const {
    if (value_->type() == kind) {
        return;
    }
    // Null is reported as a missing value rather than a wrong type, so a caller can tell the two
    // apart by kind.
    if (value_->is_null()) {
        throw DecodingError(Kind::valueNotFound, codingPath_,
                            "Expected " + std::string(typeName) + " value but found null instead.");
    }
    typeMismatch("Expected to decode " + std::string(typeName) + " but found " + foundName(*value_) + " instead.");
}

// A member that is null still counts as contained, unlike in ifPresent.
bool Decoder::contains(std::string_view key) const {
    expect(Value::value_t::object, "Dictionary<String, Any>");
    return value_->contains(key);
}

// Only a missing key fails here. A null member yields a decoder, and the error comes when a typed
// read is tried on it.
Decoder Decoder::at(std::string_view key) const {
    expect(Value::value_t::object, "Dictionary<String, Any>");
    const auto found = value_->find(key);
    if (found == value_->end()) {
        throw DecodingError(Kind::keyNotFound, codingPath_,
                            "No value associated with key \"" + std::string(key) + "\".",
                            CodingKey{std::string(key), std::nullopt});
    }
    return child({std::string(key), std::nullopt}, *found);
}

// A missing key and a null member both give nullopt, but a value that is no dictionary still
// throws.
std::optional<Decoder> Decoder::ifPresent(std::string_view key) const {
    expect(Value::value_t::object, "Dictionary<String, Any>");
    const auto found = value_->find(key);
    if (found == value_->end() || found->is_null()) {
        return std::nullopt;
    }
    return child({std::string(key), std::nullopt}, *found);
}

Decoder Decoder::at(std::size_t index) const {
    expect(Value::value_t::array, "Array<Any>");
    if (index >= value_->size()) {
        throw DecodingError(Kind::valueNotFound, codingPath_,
                            "Unkeyed container has no element at index " + std::to_string(index) + ".");
    }
    return child(indexKey(index), (*value_)[index]);
}

std::vector<Decoder> Decoder::elements() const {
    expect(Value::value_t::array, "Array<Any>");
    std::vector<Decoder> out;
    out.reserve(value_->size());
    for (std::size_t index = 0; index < value_->size(); ++index) {
        out.push_back(child(indexKey(index), (*value_)[index]));
    }
    return out;
}

std::vector<std::pair<std::string, Decoder>> Decoder::members() const {
    expect(Value::value_t::object, "Dictionary<String, Any>");
    std::vector<std::pair<std::string, Decoder>> out;
    out.reserve(value_->size());
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        out.emplace_back(it.key(), child({it.key(), std::nullopt}, it.value()));
    }
    return out;
}

bool Decoder::isNull() const { return value_->is_null(); }

// Only absence is forgiven: a member that is present but no string throws.
std::optional<std::string> Decoder::stringIfPresent(std::string_view key) const {
    const auto member = ifPresent(key);
    return member ? std::optional(member->string()) : std::nullopt;
}

std::string Decoder::string() const {
    expect(Value::value_t::string, "String");
    return value_->get<std::string>();
}

std::int64_t Decoder::integer() const {
    // The parser stores non-negative integers as unsigned and negative ones as signed, and
    // is_number_integer() is true for both, hence the second test.
    if (value_->is_number_integer() && !value_->is_number_unsigned()) {
        return value_->get<std::int64_t>();
    }
    if (value_->is_number_unsigned()) {
        const auto unsignedValue = value_->get<std::uint64_t>();
        // 9223372036854775807 still fits; 9223372036854775808 would turn negative in the cast, so
        // it is refused.
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            dataCorrupted("Parsed JSON number <" + std::to_string(unsignedValue) + "> does not fit in Int64.");
        }
        return static_cast<std::int64_t>(unsignedValue);
    }
    // Both integer kinds have returned by now, so this throws for whatever is left, including 2.0,
    // which is held as a floating-point number.
    expect(Value::value_t::number_integer, "Int64");
    fatal("a JSON value of a kind that is not an integer passed the integer check");
}

// Integers are accepted as well and converted; beyond 2^53 the result may be rounded.
double Decoder::number() const {
    if (value_->is_number()) {
        return value_->get<double>();
    }
    // Every numeric kind has returned above, so expect throws here and fatal only closes the path.
    expect(Value::value_t::number_float, "Double");
    fatal("a JSON value of a kind that is not a number passed the number check");
}

bool Decoder::boolean() const {
    expect(Value::value_t::boolean, "Bool");
    return value_->get<bool>();
}

void Decoder::dataCorrupted(std::string description) const {
    throw DecodingError(Kind::dataCorrupted, codingPath_, std::move(description));
}

void Decoder::typeMismatch(std::string description) const {
    throw DecodingError(Kind::typeMismatch, codingPath_, std::move(description));
}

// If writing throws, the partial text goes with the writer and the caller gets none of it.
std::string encode(const Value& value, const EncodeOptions& options) {
    Writer writer(options);
    writer.write(value, 0);
    return writer.take();
}

}  // namespace velk::json
