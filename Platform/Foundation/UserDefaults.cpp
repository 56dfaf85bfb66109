#include "Platform/Foundation/UserDefaults.hpp"

#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Json.hpp"
#include "Platform/Foundation/Log.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <mutex>
#include <utility>

namespace velk {

namespace {

// A defaults file holds a few dozen settings; a larger one is not ours.
constexpr std::size_t maximumFileBytes = 4 << 20;

// JSON has no data or date: they are stored as one-member objects under these names.
constexpr std::string_view dataTag = "$data";
constexpr std::string_view dateTag = "$date";

const Log& log() {
    static const Log instance(logSubsystem, "UserDefaults");
    return instance;
}

// --- JSON form of the values -------------------------------------------------------------------

constexpr char base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64(const PropertyListValue::Data& data) {
    std::string text;
    text.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t index = 0; index < data.size(); index += 3) {
        const std::size_t count = std::min<std::size_t>(3, data.size() - index);
        std::uint32_t group = 0;
        for (std::size_t offset = 0; offset < 3; ++offset) {
            group <<= 8;
            if (offset < count) group |= std::to_integer<std::uint32_t>(data[index + offset]);
        }
        for (std::size_t digit = 0; digit < 4; ++digit) {
            text += digit <= count ? base64Alphabet[(group >> (18 - 6 * digit)) & 0x3F] : '=';
        }
    }
    return text;
}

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
            if (digit == '=' && index + 4 == text.size() && offset >= 2) {
                ++padding;
                continue;
            }
            if (padding > 0) return std::nullopt;
            const char* found = std::find(std::begin(base64Alphabet), std::end(base64Alphabet) - 1, digit);
            if (found == std::end(base64Alphabet) - 1) return std::nullopt;
            group |= static_cast<std::uint32_t>(found - base64Alphabet);
        }
        for (std::size_t byte = 0; byte < 3 - padding; ++byte) {
            data.push_back(static_cast<std::byte>((group >> (16 - 8 * byte)) & 0xFF));
        }
    }
    return data;
}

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
            json::Value object = json::Value::object();
            for (const auto& [key, member] : value.asDictionary()) object[key] = toJSON(member);
            return object;
        }
    }
    fatal("PropertyListValue has a kind outside its enumeration");
}

// A JSON value as a property-list value; none for null, which property lists cannot hold.
std::optional<PropertyListValue> fromJSON(const json::Value& value) {
    switch (value.type()) {
        case json::Value::value_t::boolean:
            return PropertyListValue(value.get<bool>());
        case json::Value::value_t::number_integer:
            return PropertyListValue(value.get<std::int64_t>());
        case json::Value::value_t::number_unsigned: {
            const auto number = value.get<std::uint64_t>();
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
                if (auto converted = fromJSON(element)) array.push_back(std::move(*converted));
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
                if (tag == dateTag && payload.is_number()) {
                    return PropertyListValue(PropertyListValue::Date{payload.get<double>()});
                }
            }
            PropertyListValue::Dictionary dictionary;
            for (auto member = value.begin(); member != value.end(); ++member) {
                if (auto converted = fromJSON(member.value()))
                    dictionary.insert_or_assign(member.key(), std::move(*converted));
            }
            return PropertyListValue(std::move(dictionary));
        }
        default:
            return std::nullopt;
    }
}

// --- Foundation's coercions -------------------------------------------------------------------

std::string_view trimmedStart(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    return text;
}

// The integer a string begins with, as NSString's integerValue reads it: leading blanks, a sign,
// digits; anything after is ignored, an overflow is clamped, no digits give 0.
std::int64_t leadingInteger(std::string_view text) {
    text = trimmedStart(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    (void)end;
    constexpr auto maximum = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (error == std::errc::invalid_argument) return 0;
    if (error == std::errc::result_out_of_range || magnitude > maximum) {
        return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    return negative ? -signedMagnitude : signedMagnitude;
}

double leadingNumber(std::string_view text) {
    text = trimmedStart(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    (void)end;
    return error == std::errc() ? number : 0.0;
}

bool equalsIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool truthOf(const PropertyListValue& value) {
    switch (value.kind()) {
        case PropertyListValue::Kind::boolean:
            return value.asBool();
        case PropertyListValue::Kind::integer:
            return value.asInteger() != 0;
        case PropertyListValue::Kind::real:
            return value.asReal() != 0.0;
        case PropertyListValue::Kind::string: {
            const std::string_view text = trimmedStart(value.asString());
            if (equalsIgnoringCase(text, "yes") || equalsIgnoringCase(text, "true")) return true;
            return leadingInteger(text) != 0;
        }
        default:
            return false;
    }
}

std::int64_t truncated(double number) {
    if (std::isnan(number)) return 0;
    constexpr auto lowest = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    // 2^63 itself is out of range, so compare with it rather than with the rounded maximum.
    if (number >= -lowest) return std::numeric_limits<std::int64_t>::max();
    if (number <= lowest) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(number);
}

std::string decimal(double number) {
    char buffer[64];
    const auto [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), number);
    (void)error;
    return std::string(buffer, end);
}

// --- The file ---------------------------------------------------------------------------------

std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// Moves an unusable defaults file aside so that nothing is lost and the next write starts afresh.
void setAside(const std::filesystem::path& file, std::string_view reason) {
    const std::string stem = file.filename().string() + ".corrupt-" + utcStamp();
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string name = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
        const std::filesystem::path target = file.parent_path() / name;
        try {
            files::renameNoReplace(file, target);
            log().error("The defaults file " + file.string() + " is unusable (" + std::string(reason) +
                        "); it was moved to " + target.string() + " and the registered defaults apply.");
            return;
        } catch (const files::FileError& error) {
            if (error.code != EEXIST) {
                log().error("The defaults file " + file.string() + " is unusable (" + std::string(reason) +
                            ") and could not be moved aside: " + error.what());
                return;
            }
        }
    }
    log().error("The defaults file " + file.string() + " is unusable (" + std::string(reason) +
                ") and every name to move it to is taken.");
}

std::map<std::string, PropertyListValue> load(const std::filesystem::path& file) {
    std::optional<std::string> text;
    try {
        text = files::readFile(file, maximumFileBytes);
    } catch (const files::FileError& error) {
        log().error("The defaults file " + file.string() + " cannot be read: " + error.what());
        return {};
    }
    if (!text) return {};
    json::Value root;
    try {
        root = json::parse(*text);
    } catch (const json::DecodingError& error) {
        setAside(file, error.what());
        return {};
    }
    if (!root.is_object()) {
        setAside(file, "its top level is not an object");
        return {};
    }
    std::map<std::string, PropertyListValue> values;
    for (auto member = root.begin(); member != root.end(); ++member) {
        if (auto value = fromJSON(member.value())) values.insert_or_assign(member.key(), std::move(*value));
    }
    return values;
}

}  // namespace

UserDefaults::UserDefaults(std::filesystem::path file) : file_(std::move(file)), stored_(load(file_)) {}

UserDefaults& UserDefaults::standard() {
    static UserDefaults defaults(files::configHome() / "velk-keys" / "defaults.json");
    return defaults;
}

void UserDefaults::registerDefaults(const std::map<std::string, PropertyListValue>& defaults) {
    const std::unique_lock lock(mutex_);
    for (const auto& [key, value] : defaults) registered_.insert_or_assign(key, value);
}

std::optional<PropertyListValue> UserDefaults::object(std::string_view key) const {
    const std::shared_lock lock(mutex_);
    const std::string name(key);
    if (const auto found = stored_.find(name); found != stored_.end()) return found->second;
    if (const auto found = registered_.find(name); found != registered_.end()) return found->second;
    return std::nullopt;
}

bool UserDefaults::boolForKey(std::string_view key) const {
    const auto value = object(key);
    return value && truthOf(*value);
}

std::optional<std::string> UserDefaults::string(std::string_view key) const {
    const auto value = object(key);
    if (!value) return std::nullopt;
    switch (value->kind()) {
        case PropertyListValue::Kind::string:
            return value->asString();
        case PropertyListValue::Kind::integer:
            return std::to_string(value->asInteger());
        case PropertyListValue::Kind::real:
            return decimal(value->asReal());
        case PropertyListValue::Kind::boolean:
            return value->asBool() ? "1" : "0";
        default:
            return std::nullopt;
    }
}

std::int64_t UserDefaults::integer(std::string_view key) const {
    const auto value = object(key);
    if (!value) return 0;
    switch (value->kind()) {
        case PropertyListValue::Kind::integer:
            return value->asInteger();
        case PropertyListValue::Kind::real:
            return truncated(value->asReal());
        case PropertyListValue::Kind::boolean:
            return value->asBool() ? 1 : 0;
        case PropertyListValue::Kind::string:
            return leadingInteger(value->asString());
        default:
            return 0;
    }
}

double UserDefaults::doubleForKey(std::string_view key) const {
    const auto value = object(key);
    if (!value) return 0;
    switch (value->kind()) {
        case PropertyListValue::Kind::real:
            return value->asReal();
        case PropertyListValue::Kind::integer:
            return static_cast<double>(value->asInteger());
        case PropertyListValue::Kind::boolean:
            return value->asBool() ? 1.0 : 0.0;
        case PropertyListValue::Kind::string:
            return leadingNumber(value->asString());
        default:
            return 0;
    }
}

std::optional<std::vector<std::string>> UserDefaults::stringArray(std::string_view key) const {
    const auto value = object(key);
    if (!value || !value->isArray()) return std::nullopt;
    std::vector<std::string> strings;
    for (const auto& element : value->asArray()) {
        if (!element.isString()) return std::nullopt;
        strings.push_back(element.asString());
    }
    return strings;
}

void UserDefaults::set(std::string_view key, PropertyListValue value) {
    // Refuse up front what the file cannot hold, so one bad value never blocks saving the others.
    (void)json::encode(toJSON(value));
    {
        const std::unique_lock lock(mutex_);
        stored_.insert_or_assign(std::string(key), std::move(value));
        persist(stored_);
    }
    NotificationCenter::defaultCenter().post(std::string(didChangeNotification));
}

void UserDefaults::removeObject(std::string_view key) {
    {
        const std::unique_lock lock(mutex_);
        if (stored_.erase(std::string(key)) == 0) return;
        persist(stored_);
    }
    NotificationCenter::defaultCenter().post(std::string(didChangeNotification));
}

void UserDefaults::persist(const std::map<std::string, PropertyListValue>& values) const {
    json::Value root = json::Value::object();
    for (const auto& [key, value] : values) root[key] = toJSON(value);
    const std::string text = json::encode(root, {.prettyPrinted = true}) + "\n";
    try {
        files::writeAtomically(file_, text);
    } catch (const files::FileError& error) {
        log().error("The settings could not be saved to " + file_.string() + ": " + error.what() +
                    "; they stay in effect until the program ends.");
    }
}

}  // namespace velk
