/*
 * Reads one large JSON object without building a tree of it, in two independent ways. A single
 * lookup asks the offsets table for a key's span and copies just those bytes. A full walk ignores
 * the table and runs a byte scanner over the text, cutting out top-level values by counting
 * brackets and parsing only the keys. Neither way checks what is inside a value.
 */
#include "Core/Dictionary/FlatJSONObjectFile.hpp"

#include "Platform/Foundation/Json.hpp"

#include <utility>

namespace velk {
namespace {

// The name a malformed value is reported under when no key could be read.
constexpr std::string_view unknownKey = "<key>";

bool isJSONWhitespace(char byte) { return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r'; }

// A byte scanner over the model that knows the nesting depth and whether it is inside a string, so that
// brackets and quotes inside strings never count.
class Scanner {
public:
    // The text is viewed, not copied, so its bytes must outlive the scanner. Single bytes are
    // enough even in UTF-8, where no part of a multi-byte character equals a quote, backslash or
    // bracket.
    explicit Scanner(std::string_view text) : text_(text) {}

    [[nodiscard]] bool atEnd() const { return position_ >= text_.size(); }
    [[nodiscard]] std::size_t position() const { return position_; }
    [[nodiscard]] int depth() const { return depth_; }
    [[nodiscard]] bool insideString() const { return insideString_; }
    [[nodiscard]] char peek() const { return text_[position_]; }

    // Takes one byte into the scanner's state.
    void advance() {
        const char byte = text_[position_++];
        if (insideString_) {
            // The byte after a backslash loses its meaning, so in `"a\"b"` the middle quote does
            // not end the string; after `\\` the flag is down again and a quote does.
            if (escaped_) {
                escaped_ = false;
            } else if (byte == '\\') {
                escaped_ = true;
            } else if (byte == '"') {
                insideString_ = false;
            }
            return;
        }
        if (byte == '"') {
            insideString_ = true;
        } else if (byte == '{' || byte == '[') {
            ++depth_;
        } else if (byte == '}' || byte == ']') {
            --depth_;
        }
    }

    void skipWhitespace() {
        while (!atEnd() && isJSONWhitespace(peek())) {
            // Bypasses `advance()` because whitespace outside a string changes no state; not for
            // use inside one.
            ++position_;
        }
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
    int depth_ = 0;
    bool insideString_ = false;
    bool escaped_ = false;
};

std::string decodedKey(std::string_view quoted) {
    const json::Value array = json::parse("[" + std::string(quoted) + "]");
    const json::Decoder decoder(array);
    const std::vector<json::Decoder> elements = decoder.elements();
    if (elements.empty()) {
        throw FlatJSONObjectFileError::malformedValue(std::string(unknownKey));
    }
    return elements.front().string();
}

}  // namespace

FlatJSONObjectFileError::FlatJSONObjectFileError(Kind kind, std::string description, std::string key)
    : Error(std::move(description)), kind_(kind), key_(std::move(key)) {}

FlatJSONObjectFileError FlatJSONObjectFileError::malformedValue(std::string key) {
    return FlatJSONObjectFileError(Kind::malformedValue, "malformedValue(key: " + key + ")", std::move(key));
}

FlatJSONObjectFileError FlatJSONObjectFileError::spanOutOfBounds(std::string key, std::uint64_t lower,
                                                                 std::uint64_t upper, std::uint64_t fileLength) {
    FlatJSONObjectFileError error(Kind::spanOutOfBounds,
                                  "spanOutOfBounds(key: " + key + ", span: " + std::to_string(lower) + "..<" +
                                      std::to_string(upper) + ", fileLength: " + std::to_string(fileLength) + ")",
                                  std::move(key));
    // Only this kind carries numbers; in the others all three stay 0, and equality compares them
    // too.
    error.spanLower_ = lower;
    error.spanUpper_ = upper;
    error.fileLength_ = fileLength;
    return error;
}

FlatJSONObjectFileError FlatJSONObjectFileError::missingOffsetTable(std::string key) {
    return FlatJSONObjectFileError(Kind::missingOffsetTable, "missingOffsetTable(key: " + key + ")", std::move(key));
}

FlatJSONObjectFile::FlatJSONObjectFile(const std::filesystem::path& url, const std::filesystem::path& offsetsURL)
    : data_(SharedBytes::mapping(url)) {
    offsets_.emplace(offsetsURL, data_.bytes());
}

FlatJSONObjectFile::FlatJSONObjectFile(SharedBytes data, std::optional<ModelOffsetTable> offsets)
    : data_(std::move(data)), offsets_(std::move(offsets)) {}

std::optional<std::string> FlatJSONObjectFile::valueData(std::string_view key) const {
    if (!offsets_) {
        throw FlatJSONObjectFileError::missingOffsetTable(std::string(key));
    }
    const std::optional<ModelOffsetTable::Span> span = offsets_->span(key);
    if (!span) {
        return std::nullopt;
    }
    const std::uint64_t end = span->offset + span->length;
    // `end` serves only the message: offset 90 and length 20 in a 100-byte model are reported as
    // 90..<110 of 100.
    const std::optional<std::string_view> value = data_.text(span->offset, span->length);
    if (!value) {
        throw FlatJSONObjectFileError::spanOutOfBounds(std::string(key), span->offset, end, data_.size());
    }
    return std::string(*value);
}

void FlatJSONObjectFile::forEachEntry(const EntryBody& body) const {
    const std::string_view text(reinterpret_cast<const char*>(data_.bytes().data()), data_.size());
    Scanner scanner(text);
    std::string lastKey(unknownKey);
    while (!scanner.atEnd()) {
        // Quotes deeper down belong to values, which are consumed whole below, so a quote met at
        // depth 1 is taken for a key.
        if (scanner.insideString() || scanner.depth() != 1 || scanner.peek() != '"') {
            scanner.advance();
            continue;
        }
        const std::size_t keyStart = scanner.position();
        do {
            scanner.advance();
        } while (!scanner.atEnd() && scanner.insideString());
        if (scanner.insideString()) {
            // The file ended inside a key; the check after the loop throws, naming the last key
            // read in full.
            break;
        }
        const std::string key = decodedKey(text.substr(keyStart, scanner.position() - keyStart));
        lastKey = key;
        scanner.skipWhitespace();
        if (scanner.atEnd() || scanner.peek() != ':') {
            continue;
        }
        scanner.advance();
        scanner.skipWhitespace();
        if (scanner.atEnd() || (scanner.peek() != '{' && scanner.peek() != '[')) {
            throw FlatJSONObjectFileError::malformedValue(key);
        }
        const std::size_t valueStart = scanner.position();
        // The opening bracket lifts the depth to 2 and its partner brings it back to 1. In
        // `{"a":{"b":1}}` the quoted key takes bytes 1 to 3, the value starts at 5 and ends before
        // 12, giving `{"b":1}`.
        do {
            scanner.advance();
        } while (!scanner.atEnd() && scanner.depth() > 1);
        if (scanner.depth() > 1) {
            throw FlatJSONObjectFileError::malformedValue(key);
        }
        // The value is a view into the model's bytes, so a body that keeps it longer than they
        // live must copy it.
        body(key, text.substr(valueStart, scanner.position() - valueStart));
    }
    // Catches a file cut off between members, where the depth is still 1. An empty file passes
    // without a call.
    if (scanner.depth() != 0 || scanner.insideString()) {
        throw FlatJSONObjectFileError::malformedValue(lastKey);
    }
}

}  // namespace velk
