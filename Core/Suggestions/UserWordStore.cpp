/*
 * Holds the user's words in memory as a map of versions and merges it with two entries in the
 * key-value store. Edits, refreshes and ordinary outside changes run through reconcile(), which
 * reads both entries, merges them into versions_, applies the edit and writes back what differs.
 * An account change goes to adoptStoredWords() instead, which replaces versions_. Both hold lock_
 * for the whole pass, and presentWords() relies on its caller holding it.
 */
#include "Core/Suggestions/UserWordStore.hpp"

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/KeyValueStore.hpp"
#include "Platform/Foundation/Log.hpp"

#include <any>
#include <utility>

namespace velk {

namespace {

const Log& log() {
    static const Log instance(logSubsystem, "UserWords");
    return instance;
}

std::string describe(const PropertyListValue& value) {
    switch (value.kind()) {
        case PropertyListValue::Kind::string:
            return "\"" + value.asString() + "\"";
        case PropertyListValue::Kind::integer:
            return std::to_string(value.asInteger());
        case PropertyListValue::Kind::array: {
            std::string text = "[";
            for (const PropertyListValue& element : value.asArray()) {
                // The text starts as one bracket, so a size above 1 means an element is already
                // there and a comma is due.
                text += (text.size() > 1 ? ", " : "") + describe(element);
            }
            return text + "]";
        }
        case PropertyListValue::Kind::dictionary: {
            std::string text = "{";
            for (const auto& [key, member] : value.asDictionary()) {
                text += (text.size() > 1 ? ", " : "") + key + ": " + describe(member);
            }
            return text + "}";
        }
        default:
            return std::string(kindName(value.kind()));
    }
}

// Lists the keys alone, since a std::any has no general way to print what it holds.
std::string describe(const UserInfo& userInfo) {
    std::string text = "{";
    for (const auto& [key, value] : userInfo) {
        text += (text.size() > 1 ? ", " : "") + key;
    }
    return text + "}";
}

// Merging the same map twice changes nothing. With a word at 1 in into and 2 in from, the slot
// becomes 2; at 3 in into it stays 3.
void mergeKeepingLarger(std::map<std::string, std::int64_t>& into, const std::map<std::string, std::int64_t>& from) {
    for (const auto& [word, version] : from) {
        auto [slot, inserted] = into.try_emplace(word, version);
        if (!inserted && slot->second < version) {
            slot->second = version;
        }
    }
}

}  // namespace

UserWordStore::UserWordStore(std::shared_ptr<UserWordStorage> storage) : storage_(std::move(storage)) {}

UserDictionary::Words UserWordStore::refresh() {
    if (!storage_->synchronize()) {
        log().error(
            "iCloud key-value store did not synchronize; expected without Full Access or when signed out of iCloud");
    }
    return reconcile(Edit::none, {});
}

UserDictionary::Words UserWordStore::add(std::string_view word) { return reconcile(Edit::add, word); }

UserDictionary::Words UserWordStore::remove(std::string_view word) { return reconcile(Edit::remove, word); }

void UserWordStore::observeChanges(std::function<void(const Words&)> observer) {
    if (changeObserver_) {
        fatal("A second observer was registered for the user word store");
    }
    // The observer runs after applyExternalChange() has returned and released lock_, so a call to
    // add() or remove() from it does not lock the mutex twice.
    changeObserver_ = NotificationCenter::defaultCenter().addObserver(
        std::string(KeyValueStore::didChangeExternallyNotification),
        [this, observer = std::move(observer)](const Notification& notification) {
            observer(applyExternalChange(notification));
        });
}

UserDictionary::Words UserWordStore::applyExternalChange(const Notification& notification) {
    const auto found = notification.userInfo.find(std::string(KeyValueStore::changeReasonKey));
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // a missing reason and one that is no int are handled alike.
    const int* reason = found == notification.userInfo.end() ? nullptr : std::any_cast<int>(&found->second);
    if (!reason) {
        log().error("iCloud key-value change notification carries no change reason: " +
                    describe(notification.userInfo));
        return reconcile(Edit::none, {});
    }
    switch (*reason) {
        // Merging here would write the words of the account used before into the new account's
        // entries.
        case KeyValueStore::accountChange:
            return adoptStoredWords();
        case KeyValueStore::quotaViolationChange: {
            log().error("Custom dictionary exceeds the iCloud key-value store quota");
            // Locked in this case alone: the other cases call methods that lock the mutex
            // themselves, and it is not recursive.
            const std::scoped_lock guard(lock_);
            return presentWords();
        }
        default:
            return reconcile(Edit::none, {});
    }
}

UserDictionary::Words UserWordStore::readStoredWords() const {
    const std::optional<PropertyListValue::Array> stored = storage_->array(wordsKey);
    Words words;
    if (!stored) {
        return words;
    }
    for (const PropertyListValue& value : *stored) {
        if (!value.isString()) {
            log().error("Custom dictionary entry '" + std::string(wordsKey) +
                        "' is not a list of words: " + describe(PropertyListValue(*stored)));
            // One element of another kind voids the whole list, including the words already
            // collected.
            return {};
        }
        words.insert(value.asString());
    }
    return words;
}

UserWordStore::Versions UserWordStore::readStoredVersions() const {
    const std::optional<PropertyListValue::Dictionary> stored = storage_->dictionary(versionsKey);
    Versions versions;
    if (!stored) {
        return versions;
    }
    for (const auto& [word, value] : *stored) {
        if (!value.isInteger()) {
            log().error("Custom dictionary entry '" + std::string(versionsKey) +
                        "' is not a map of word versions: " + describe(PropertyListValue(*stored)));
            return {};
        }
        versions.emplace(word, value.asInteger());
    }
    return versions;
}

UserDictionary::Words UserWordStore::presentWords() const {
    Words words;
    for (const auto& [word, version] : versions_) {
        // Compared with 0 rather than 1, because the remainder of a negative odd number is -1.
        if (version % 2 != 0) {
            words.insert(word);
        }
    }
    return words;
}

UserDictionary::Words UserWordStore::reconcile(Edit edit, std::string_view word) {
    const std::scoped_lock guard(lock_);
    const Words storedWords = readStoredWords();
    const Versions storedHigher = readStoredVersions();
    Versions stored;
    for (const std::string& present : storedWords) {
        // Version 1 is not stored as a number, so being listed stands for it. A word still listed
        // while its stored version is 2 merges to 2 and counts as absent.
        stored.emplace(present, 1);
    }
    mergeKeepingLarger(stored, storedHigher);
    mergeKeepingLarger(versions_, stored);

    if (edit != Edit::none) {
        // Indexing gives an unknown word version 0. Adding it makes that 1, removing it 2, adding
        // it again 3; an edit that matches the present state leaves the number alone.
        std::int64_t& version = versions_[std::string(word)];
        const bool present = version % 2 != 0;
        if ((edit == Edit::add && !present) || (edit == Edit::remove && present)) {
            ++version;
        }
        if (version == 0) {
            versions_.erase(std::string(word));  // removing a word never seen leaves no trace
        }
    }

    const Words present = presentWords();
    // Written only on a difference, so that merging an outside change that brings nothing new does
    // not cause a write in turn.
    if (present != storedWords) {
        PropertyListValue::Array list;
        for (const std::string& each : present) {
            list.emplace_back(each);
        }
        storage_->set(wordsKey, PropertyListValue(std::move(list)));
    }
    // Even versions are stored too: the 2 of a removed word outweighs the 1 of a writer that still
    // lists it, which would otherwise bring the word back.
    Versions higher;
    for (const auto& [each, version] : versions_) {
        if (version > 1) {
            higher.emplace(each, version);
        }
    }
    if (higher != storedHigher) {
        PropertyListValue::Dictionary map;
        for (const auto& [each, version] : higher) {
            map.emplace(each, PropertyListValue(version));
        }
        storage_->set(versionsKey, PropertyListValue(std::move(map)));
    }
    return present;
}

UserDictionary::Words UserWordStore::adoptStoredWords() {
    const std::scoped_lock guard(lock_);
    Versions stored;
    for (const std::string& present : readStoredWords()) {
        stored.emplace(present, 1);
    }
    mergeKeepingLarger(stored, readStoredVersions());
    versions_ = std::move(stored);
    return presentWords();
}

}  // namespace velk
