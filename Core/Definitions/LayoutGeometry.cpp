#include "Core/Definitions/LayoutGeometry.hpp"

#include "Core/Definitions/USKeyToken.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace velk {

namespace {

// The US row of a token; none for a token that is not a base token.
std::optional<int> usRow(const std::string& token) {
    const auto found = USKeyToken::rowOfBase().find(token);
    return found == USKeyToken::rowOfBase().end() ? std::nullopt : std::optional(found->second);
}

// A list in the messages' form: ["compact", "mid-size"].
template <class Texts>
std::string listForm(const Texts& texts) {
    std::string out = "[";
    bool first = true;
    for (const auto& text : texts) {
        out += first ? "\"" : ", \"";
        out += text;
        out += "\"";
        first = false;
    }
    return out + "]";
}

std::string listForm(const std::vector<KeyboardSize>& sizes) {
    std::vector<std::string_view> texts;
    texts.reserve(sizes.size());
    for (const KeyboardSize size : sizes) {
        texts.push_back(rawValue(size));
    }
    return listForm(texts);
}

// The shortest decimal text that reads back as the same number, a whole number with ".0"; very small and
// very large magnitudes in exponent form ("1e-05", "2.5e+20").
std::string decimal(double number) {
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number, std::chars_format::scientific);
    if (error != std::errc{}) {
        fatal("a double does not fit its shortest scientific form");
    }
    // digits holds [-]d[.ddd]e±XX
    const std::string_view scientific(digits, static_cast<std::size_t>(end - digits));
    const auto e = scientific.find('e');
    std::string_view mantissa = scientific.substr(0, e);
    const int exponent = std::stoi(std::string(scientific.substr(e + 1)));
    std::string sign;
    if (mantissa.starts_with('-')) {
        sign = "-";
        mantissa.remove_prefix(1);
    }
    std::string significant;
    for (const char c : mantissa) {
        if (c != '.') {
            significant += c;
        }
    }
    const double magnitude = std::fabs(number);
    if (magnitude != 0 && (exponent < -4 || magnitude > 0x1.0p54)) {
        std::string text = sign + significant.substr(0, 1);
        if (significant.size() > 1) {
            text += "." + significant.substr(1);
        }
        const int absolute = std::abs(exponent);
        return text + (exponent < 0 ? "e-" : "e+") + (absolute < 10 ? "0" : "") + std::to_string(absolute);
    }
    if (exponent < 0) {
        return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (significant.size() <= whole) {
        return sign + significant + std::string(whole - significant.size(), '0') + ".0";
    }
    return sign + significant.substr(0, whole) + "." + significant.substr(whole);
}

double positiveWidth(const json::Decoder& decoder) {
    const double width = decoder.number();
    if (!(width > 0)) {
        decoder.dataCorrupted("A width must be positive, not " + decimal(width));
    }
    return width;
}

bool optionalFlag(const json::Decoder& object, std::string_view key) {
    const auto member = object.ifPresent(key);
    return member && member->boolean();
}

std::optional<std::string> condition(const json::Decoder& object, std::string_view key) {
    const auto member = object.ifPresent(key);
    if (!member) {
        return std::nullopt;
    }
    std::string name = member->string();
    if (std::ranges::find(LayoutGeometry::positionConditions, name) == std::end(LayoutGeometry::positionConditions)) {
        member->dataCorrupted("A position may depend on " + listForm(LayoutGeometry::positionConditions) +
                              " only, not " + name);
    }
    return name;
}

LayoutGeometry::Position decodePosition(const json::Decoder& decoder) {
    if (decoder.value().is_string()) {
        std::string token = decoder.string();
        if (!USKeyToken::base().contains(token)) {
            decoder.dataCorrupted("\"" + token + "\" is not an unshifted US key");
        }
        return LayoutGeometry::Position::character(std::move(token));
    }
    if (decoder.contains("key")) {
        LayoutGeometry::NamedKey key;
        key.key = decoder.at("key").string();
        key.width = positiveWidth(decoder.at("width"));
        key.flex = optionalFlag(decoder, "flex");
        key.switchTo = decoder.stringIfPresent("switchTo");
        key.returnsToPreviousLayer = optionalFlag(decoder, "returnsToPreviousLayer");
        key.when = condition(decoder, "when");
        key.unless = condition(decoder, "unless");
        return LayoutGeometry::Position::named(std::move(key));
    }
    LayoutGeometry::Spacer gap;
    gap.spacer = positiveWidth(decoder.at("spacer"));
    gap.flex = optionalFlag(decoder, "flex");
    gap.when = condition(decoder, "when");
    gap.unless = condition(decoder, "unless");
    return LayoutGeometry::Position::spacer(std::move(gap));
}

LayoutGeometry::Variant decodeVariant(const json::Decoder& decoder) {
    LayoutGeometry::Variant variant;
    for (const json::Decoder& size : decoder.at("sizes").elements()) {
        variant.sizes.push_back(decodeKeyboardSize(size));
    }
    for (const json::Decoder& row : decoder.at("rows").elements()) {
        LayoutGeometry::Row positions;
        for (const json::Decoder& position : row.elements()) {
            positions.push_back(decodePosition(position));
        }
        variant.rows.push_back(std::move(positions));
    }
    return variant;
}

// The first fault of a variant's rows, or none: a token placed twice, a US row split over two rows, a
// row that mixes US rows.
std::optional<std::string> rowFault(const LayoutGeometry::Variant& variant) {
    const std::string sizes = listForm(variant.sizes);
    const std::vector<std::string> tokens = variant.placedTokens();
    if (std::set<std::string>(tokens.begin(), tokens.end()).size() != tokens.size()) {
        return "A variant for " + sizes + " places a token twice";
    }
    std::set<int> usRows;
    for (const LayoutGeometry::Row& row : variant.rows) {
        const auto usRow = LayoutGeometry::keyboardRow(row);
        if (usRow && !usRows.insert(*usRow).second) {
            return "A variant for " + sizes + " splits a keyboard row across rows";
        }
    }
    for (const LayoutGeometry::Row& row : variant.rows) {
        std::set<std::optional<int>> rowsOfTokens;
        for (const LayoutGeometry::Position& position : row) {
            if (position.kind == LayoutGeometry::Position::Kind::character) {
                rowsOfTokens.insert(usRow(position.token));
            }
        }
        if (rowsOfTokens.size() > 1) {
            return "A row of the variant for " + sizes + " mixes keyboard rows";
        }
    }
    return std::nullopt;
}

}  // namespace

LayoutGeometry::Position LayoutGeometry::Position::character(std::string token) {
    Position position;
    position.kind = Kind::character;
    position.token = std::move(token);
    return position;
}

LayoutGeometry::Position LayoutGeometry::Position::named(NamedKey key) {
    Position position;
    position.kind = Kind::named;
    position.key = std::move(key);
    return position;
}

LayoutGeometry::Position LayoutGeometry::Position::spacer(Spacer gap) {
    Position position;
    position.kind = Kind::spacer;
    position.gap = std::move(gap);
    return position;
}

std::vector<std::string> LayoutGeometry::Variant::placedTokens() const {
    std::vector<std::string> tokens;
    for (const Row& row : rows) {
        for (const Position& position : row) {
            if (position.kind == Position::Kind::character) {
                tokens.push_back(position.token);
            }
        }
    }
    return tokens;
}

bool LayoutGeometry::Variant::isMobile() const {
    return std::ranges::find(sizes, KeyboardSize::fullSize) == sizes.end();
}

LayoutGeometry LayoutGeometry::decode(const json::Decoder& decoder) {
    const json::Decoder variantsDecoder = decoder.at("variants");
    LayoutGeometry geometry;
    for (const json::Decoder& variant : variantsDecoder.elements()) {
        geometry.variants.push_back(decodeVariant(variant));
    }

    std::vector<KeyboardSize> joined;
    bool everyVariantNamesASize = true;
    for (const Variant& variant : geometry.variants) {
        joined.insert(joined.end(), variant.sizes.begin(), variant.sizes.end());
        everyVariantNamesASize = everyVariantNamesASize && !variant.sizes.empty();
    }
    std::ranges::sort(joined);
    if (!std::ranges::equal(joined, allKeyboardSizes) || !everyVariantNamesASize) {
        variantsDecoder.dataCorrupted("Every size must be laid out by exactly one variant, not " + listForm(joined));
    }
    for (const Variant& variant : geometry.variants) {
        if (const auto fault = rowFault(variant)) {
            variantsDecoder.dataCorrupted(*fault);
        }
    }
    return geometry;
}

LayoutGeometry LayoutGeometry::withMobileRows(const LayoutGeometry& other) const {
    LayoutGeometry combined;
    for (const Variant& variant : other.variants) {
        if (variant.isMobile()) {
            combined.variants.push_back(variant);
        }
    }
    for (const Variant& variant : variants) {
        if (!variant.isMobile()) {
            combined.variants.push_back(variant);
        }
    }
    return combined;
}

std::optional<int> LayoutGeometry::keyboardRow(const Row& row) {
    for (const Position& position : row) {
        if (position.kind == Position::Kind::character) {
            return usRow(position.token);
        }
    }
    return std::nullopt;
}

}  // namespace velk
