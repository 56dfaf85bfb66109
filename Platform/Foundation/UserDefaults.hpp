// The user's settings: a persisted domain over an in-memory registration domain, read as typed values
// that coerce between kinds.
#pragma once

#include "Platform/Foundation/PropertyList.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

class UserDefaults {
public:
    // Posted on the default notification centre after every set and every removal of a stored key.
    static constexpr std::string_view didChangeNotification = "UserDefaultsDidChange";

    // A store persisted in the given file (its form is UserDefaultsFile's), which is read now. A file that
    // is not a defaults file, or too large to be one, is logged, renamed beside itself to
    // "<name>.corrupt-<UTC time>" and the store starts empty. A file that exists but cannot be read (no
    // permission, an I/O error, a folder or a pipe in its place) is logged and left as it is: the store
    // starts empty and saves nothing to it, so the settings it holds are not lost.
    explicit UserDefaults(std::filesystem::path file);
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // The process's store: "defaults.json" in $XDG_CONFIG_HOME/velk-keys (or ~/.config/velk-keys).
    [[nodiscard]] static UserDefaults& standard();

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

    // Adds to the registration domain, which answers for keys the user has not stored; it lives in
    // memory only. A key registered again takes the newer value.
    void registerDefaults(const std::map<std::string, PropertyListValue>& defaults);

    // The stored value of the key, else its registered one.
    [[nodiscard]] std::optional<PropertyListValue> object(std::string_view key) const;

    // As a flag: a number is true when non-zero; a string when it is "YES" or "true" in
    // any case, or begins with a non-zero integer; anything else, and a missing key, is false.
    [[nodiscard]] bool boolForKey(std::string_view key) const;
    // A string as it is, a number in its decimal form; none for other kinds.
    [[nodiscard]] std::optional<std::string> string(std::string_view key) const;
    // An integer as it is, a real truncated, a Boolean as 0 or 1, a string's leading integer; else 0.
    [[nodiscard]] std::int64_t integer(std::string_view key) const;
    // A number as a double, a Boolean as 0 or 1, a string's leading number; else 0.
    [[nodiscard]] double doubleForKey(std::string_view key) const;
    // An array whose every element is a string; none otherwise.
    [[nodiscard]] std::optional<std::vector<std::string>> stringArray(std::string_view key) const;

    // Stores the value and writes the file atomically. A failed or withheld write is logged and the value
    // is kept for this process. A value the file cannot hold (a real that is not finite, text that is not
    // UTF-8) throws json::EncodingError and nothing changes.
    void set(std::string_view key, PropertyListValue value);
    // Removes the stored value, so the registered one answers again.
    void removeObject(std::string_view key);

private:
    void persist(const std::map<std::string, PropertyListValue>& values) const;

    const std::filesystem::path file_;
    mutable std::shared_mutex mutex_;
    std::map<std::string, PropertyListValue> stored_;
    std::map<std::string, PropertyListValue> registered_;
    bool writable_ = true;
};

}  // namespace velk
