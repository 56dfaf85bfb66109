// The key-value store the user's words are kept in, shared by every process of ours that the user runs:
// one JSON file in the user's data folder. Each process keeps the values in memory; a write merges into
// what the file holds under a lock shared with the other processes, so one writer never drops another's
// keys. When another process changes the file, the store reloads it and posts
// didChangeExternallyNotification on the main queue, naming the keys that changed.
#pragma once

#include "Platform/Foundation/PropertyList.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

class KeyValueStore {
public:
    // Posted on the default notification centre, on the main queue, after another writer changed the file.
    static constexpr std::string_view didChangeExternallyNotification = "KeyValueStoreDidChangeExternally";
    // The user info of the notice: the reason (an int) and the changed keys (a std::vector<std::string>).
    static constexpr std::string_view changeReasonKey = "changeReason";
    static constexpr std::string_view changedKeysKey = "changedKeys";
    enum ChangeReason : int { serverChange = 0, initialSyncChange = 1, quotaViolationChange = 2, accountChange = 3 };

    // A store kept in the file, read now and watched from now on.
    explicit KeyValueStore(std::filesystem::path file);
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    ~KeyValueStore();

    // The process's store: "KeyValueStore.json" in the folder "Velk Keys" of $XDG_DATA_HOME.
    [[nodiscard]] static KeyValueStore& defaultStore();

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

    [[nodiscard]] std::optional<PropertyListValue> object(std::string_view key) const;
    // The value when it is an array, or a dictionary; none for a missing key or a value of another kind.
    [[nodiscard]] std::optional<PropertyListValue::Array> array(std::string_view key) const;
    [[nodiscard]] std::optional<PropertyListValue::Dictionary> dictionary(std::string_view key) const;
    // Stores the value (none removes the key) and writes the file atomically. A failed write is logged
    // and the value is kept for this process.
    void set(std::string_view key, std::optional<PropertyListValue> value);
    // Reads the file again, announcing what another writer changed; false when it cannot be read.
    bool synchronize();

private:
    class Watch;
    struct FileState;

    // Takes in what the file holds now; the keys that differ from the values in memory.
    [[nodiscard]] std::vector<std::string> adoptFile(const FileState& read);
    [[nodiscard]] std::optional<FileState> readFile() const;
    void announce(std::vector<std::string> changedKeys) const;
    void fileMayHaveChanged();

    const std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::map<std::string, PropertyListValue> values_;
    std::string lastContents_;  // the file as last read or written here, to tell others' writes from ours
    std::unique_ptr<Watch> watch_;
};

}  // namespace velk
