/*
 * Keeps settings by key and converts them to the type a caller asks for. Values that were set live
 * in one map, loaded from a file at construction and written back whole after a change; registered
 * defaults live in another, are not written, and show only where nothing is set. Typed reads share
 * one lookup under a shared lock and coerce the copy it returns. Changes hold the exclusive lock
 * while they alter the map and write the file, then post a notification once it is released.
 */
#include "Platform/Foundation/UserDefaults.hpp"

#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Json.hpp"
#include "Platform/Foundation/Log.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/UserDefaultsFile.hpp"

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

const Log& log() {
    static const Log instance(logSubsystem, "UserDefaults");
    return instance;
}

// --- Coercions between kinds -------------------------------------------------------------------

std::string_view trimmedStart(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    return text;
}

// The integer a string begins with: leading blanks, a sign, decimal digits; anything after is ignored, an
// overflow is clamped to the nearest int64, no digits give 0.
std::int64_t leadingInteger(std::string_view text) {
    text = trimmedStart(text);
    bool negative = false;
    // The sign is taken off by hand because from_chars accepts no plus, and no minus for an
    // unsigned type. The text "  -12px" leaves 12 as the magnitude and gives -12.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    (void)end;
    constexpr auto maximum = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (error == std::errc::invalid_argument) return 0;
    // The magnitude is unsigned, so values from 2^63 up to 2^64 - 1 parse without an error and
    // need the second test. A negative 2^63 also lands here, and the clamp gives exactly that
    // value.
    if (error == std::errc::result_out_of_range || magnitude > maximum) {
        return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    return negative ? -signedMagnitude : signedMagnitude;
}

double leadingNumber(std::string_view text) {
    text = trimmedStart(text);
    // from_chars reads a minus sign but not a plus. It stops at the first character that does not
    // fit, so "+1.5em" gives 1.5; text with no number, or one outside the range of double, gives
    // 0.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    (void)end;
    return error == std::errc() ? number : 0.0;
}

// The lengths must match as well, so "yesterday" does not count as "yes".
bool equalsIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Strings are true when they read yes or true in either case, or begin with a non-zero integer: "2
// items" is true, while "0.5" is false because its leading integer is 0. Kinds without a case
// here, such as arrays, are false.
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

// Drops the fraction towards zero, so -2.9 gives -2. NaN and values beyond int64 are dealt with
// first, because casting them would be undefined behaviour.
std::int64_t truncated(double number) {
    if (std::isnan(number)) return 0;
    // The lowest int64 is -2^63, a power of two that a double holds exactly, so its negation is
    // exactly 2^63.
    constexpr auto lowest = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    // 2^63 itself is out of range, so compare with it rather than with the rounded maximum.
    if (number >= -lowest) return std::numeric_limits<std::int64_t>::max();
    if (number <= lowest) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(number);
}

std::string decimal(double number) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // which fits well within the buffer: 0.1 gives "0.1" and 3.0 gives "3".
    const auto [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), number);
    (void)error;
    return std::string(buffer, end);
}

// --- The file ---------------------------------------------------------------------------------

std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // gmtime_r fills this local value, where gmtime would share one buffer between threads.
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// Moves an unusable defaults file aside so that nothing is lost and the next write starts afresh. Gives
// whether it was moved; a file left in place must then never be overwritten.
bool setAside(const std::filesystem::path& file, std::string_view reason) {
    const std::string stem = file.filename().string() + ".corrupt-" + utcStamp();
    // The stamp counts whole seconds, so two files set aside within one second want the same name.
    // The second attempt adds "-2" to it, and so on up to "-100".
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string name = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
        const std::filesystem::path target = file.parent_path() / name;
        try {
            files::renameNoReplace(file, target);
            log().error("The defaults file " + file.string() + " is unusable (" + std::string(reason) +
                        "); it was moved to " + target.string() + " and the registered defaults apply.");
            return true;
        } catch (const files::FileError& error) {
            // Only a taken name is worth another attempt; any other error ends the search with the
            // file still in its place.
            if (error.code != EEXIST) {
                log().error("The defaults file " + file.string() + " is unusable (" + std::string(reason) +
                            ") and could not be moved aside: " + error.what() +
                            "; it is left as it is and no setting is saved to it.");
                return false;
            }
        }
    }
    log().error("The defaults file " + file.string() + " is unusable (" + std::string(reason) +
                ") and every name to move it to is taken; it is left as it is and no setting is saved to it.");
    return false;
}

// What loading yields: the values, and whether later changes may be written to the path.
struct Loaded {
    UserDefaultsFile::Values values;
    bool writable = true;  // false while a file that could not be read or moved aside stands at the path
};

Loaded load(const std::filesystem::path& file) {
    std::optional<std::string> text;
    try {
        text = files::readFile(file, maximumFileBytes);
    } catch (const files::FileError& error) {
        // Too large to be ours is as unusable as a corrupt file. Anything else (no permission, an I/O
        // error, a folder or a pipe in its place) may hold the user's settings or pass: it stays untouched.
        if (error.code == EFBIG) {
            return {.values = {}, .writable = setAside(file, error.what())};
        }
        log().error("The defaults file " + file.string() + " cannot be read: " + error.what() +
                    "; it is left as it is, the registered defaults apply and no setting is saved to it.");
        return {.values = {}, .writable = false};
    }
    // No text and no error means there is nothing to load: the values start empty and the path may
    // be written.
    if (!text) return {};
    try {
        return {.values = UserDefaultsFile::values(*text)};
    } catch (const json::DecodingError& error) {
        // Once the corrupt file has been moved the path is free and saving stays on; if the move
        // failed, saving is off so that the file is not overwritten.
        return {.values = {}, .writable = setAside(file, error.what())};
    }
}

}  // namespace

// Reads the file before the object can be shared, so no lock is taken. A bad file does not stop
// construction: load turns read and decoding errors into empty values and a flag.
UserDefaults::UserDefaults(std::filesystem::path file) : file_(std::move(file)) {
    Loaded loaded = load(file_);
    stored_ = std::move(loaded.values);
    writable_ = loaded.writable;
}

UserDefaults& UserDefaults::standard() {
    // Built on the first call, which therefore reads the file; the language makes that
    // initialisation happen once even when threads race to it.
    static UserDefaults defaults(files::configHome() / "velk-keys" / "defaults.json");
    return defaults;
}

void UserDefaults::registerDefaults(const std::map<std::string, PropertyListValue>& defaults) {
    const std::unique_lock lock(mutex_);
    // A later registration replaces an earlier one for the same key and leaves other keys alone.
    // Nothing is saved or posted.
    for (const auto& [key, value] : defaults) registered_.insert_or_assign(key, value);
}

std::optional<PropertyListValue> UserDefaults::object(std::string_view key) const {
    const std::shared_lock lock(mutex_);
    const std::string name(key);
    // A stored value hides the registered one whatever its kind. With "abc" stored over a
    // registered 5, integer() gives 0, not 5. The value is returned as a copy, so callers can use
    // it after the lock is released.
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
            // Written as digits, so that reading the text back with leadingInteger gives the same
            // truth value.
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
        // Goes through truncated rather than a plain cast, so an out-of-range real is clamped.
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
            // Integers beyond 2^53 may be rounded, since a double cannot hold them all exactly.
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
        // One element of another kind makes the whole array unusable, rather than giving a
        // shortened list. An empty array gives an empty list, which differs from no value.
        if (!element.isString()) return std::nullopt;
        strings.push_back(element.asString());
    }
    return strings;
}

void UserDefaults::set(std::string_view key, PropertyListValue value) {
    // Refuse up front what the file cannot hold, so one bad value never blocks saving the others.
    (void)UserDefaultsFile::text({{std::string(key), value}});
    {
        // The lock covers both the change and the write, so files are written in the order the
        // changes were made and no other thread alters the map while it is being saved.
        const std::unique_lock lock(mutex_);
        stored_.insert_or_assign(std::string(key), std::move(value));
        persist(stored_);
    }
    // Posted after the lock is released, because an observer that reads a setting on this thread
    // would otherwise wait for a lock the thread itself holds. It is posted even when the value is
    // unchanged or could not be saved.
    NotificationCenter::defaultCenter().post(std::string(didChangeNotification));
}

void UserDefaults::removeObject(std::string_view key) {
    {
        const std::unique_lock lock(mutex_);
        // A key with no stored value causes no write and no notification, even if it has a
        // registered default. After a removal, that default shows through again.
        if (stored_.erase(std::string(key)) == 0) return;
        persist(stored_);
    }
    NotificationCenter::defaultCenter().post(std::string(didChangeNotification));
}

// Writes the whole map, not just the changed key. Callers hold the exclusive lock, and pass stored
// values only, so registered defaults do not reach the file.
void UserDefaults::persist(const std::map<std::string, PropertyListValue>& values) const {
    if (!writable_) {
        log().error("The settings are not saved: the defaults file " + file_.string() +
                    " could not be read and is kept as it is; they stay in effect until the program ends.");
        return;
    }
    try {
        // A failed write is logged and not passed on, so the change stays in memory and the next
        // change tries to save everything again.
        files::writeAtomically(file_, UserDefaultsFile::text(values));
    } catch (const files::FileError& error) {
        log().error("The settings could not be saved to " + file_.string() + ": " + error.what() +
                    "; they stay in effect until the program ends.");
    }
}

}  // namespace velk
