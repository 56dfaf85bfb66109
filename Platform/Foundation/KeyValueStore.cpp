/*
 * Keeps a map of property-list values in memory in step with one JSON file that several processes
 * may write. readFile turns the file into a FileState, adoptFile puts that in place of the values
 * in memory and works out which keys differ, and announce reports those keys. Two paths lead
 * there: set, which merges the file's state before writing, and synchronize, which the Watch
 * thread also calls when the file changes. mutex_ guards values_ and lastContents_; set takes the
 * file lock before it, and both are released before announce.
 */
#include "Platform/Foundation/KeyValueStore.hpp"

#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Json.hpp"
#include "Platform/Foundation/Log.hpp"
#include "Platform/Foundation/MainQueue.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/PropertyListJSON.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <functional>
#include <set>
#include <thread>
#include <utility>

namespace velk {

namespace {

// The store holds a word list and its versions; a larger file is not ours.
constexpr std::size_t maximumFileBytes = 4 << 20;

const Log& log() {
    static const Log instance(logSubsystem, "KeyValueStore");
    return instance;
}

// Serialises the writers of one file across processes for as long as it lives; a lock that cannot be
// taken is logged and the write goes ahead, as it would without other processes.
class FileLock {
public:
    // The lock sits on a sibling file, such as KeyValueStore.json.lock, since a lock on the
    // store's own file would stay with the old inode once that file is replaced. Each FileLock
    // opens the file anew, so two threads of one process exclude each other too.
    explicit FileLock(const std::filesystem::path& file) {
        const std::filesystem::path lockFile = file.string() + ".lock";
        std::error_code ignored;
        std::filesystem::create_directories(lockFile.parent_path(), ignored);
        fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0) {
            log().error("The key-value store could not lock " + lockFile.string() + ": " + std::strerror(errno));
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() {
        if (fd_ >= 0) {
            ::close(fd_);  // closing releases the lock
        }
    }

private:
    int fd_ = -1;
};

std::string encoded(const std::map<std::string, PropertyListValue>& values) {
    // Starting from an object rather than the default null lets readFile accept the text of an
    // empty store again.
    json::Value root = json::Value::object();
    for (const auto& [key, value] : values) {
        root[key] = toJSON(value);
    }
    return json::encode(root, {.prettyPrinted = true}) + "\n";
}

}  // namespace

struct KeyValueStore::FileState {
    std::string contents;
    std::map<std::string, PropertyListValue> values;
    bool isReadable = true;  // false for a file that is not a store, which is never written over
};

// Watches the store's folder with inotify on a thread of its own and calls back whenever the store's file
// is written or replaced there.
class KeyValueStore::Watch {
public:
    // The folder is watched rather than the file: a watch on the file would stay with the old
    // inode after a replacement, and the file need not exist yet. The folder must, so it is
    // created first.
    Watch(const std::filesystem::path& file, std::function<void()> changed) : changed_(std::move(changed)) {
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        stop_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (inotify_ < 0 || stop_ < 0 ||
            ::inotify_add_watch(inotify_, file.parent_path().c_str(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE) < 0) {
            log().error("Changes to " + file.string() +
                        " by other programs will not be noticed: " + std::strerror(errno));
            // thread_ is not joinable in this case, so the destructor skips the wake-up and only
            // closes what was opened.
            return;
        }
        name_ = file.filename().string();
        thread_ = std::thread([this] { run(); });
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    // The thread is woken and joined before the descriptors close, because it polls and reads them
    // until it ends. The join also waits for a changed_ call in progress, so the owner must not
    // hold a lock that changed_ takes.
    ~Watch() {
        if (thread_.joinable()) {
            const std::uint64_t one = 1;
            (void)!::write(stop_, &one, sizeof one);
            thread_.join();
        }
        for (const int fd : {inotify_, stop_}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }

private:
    void run() {
        std::array<pollfd, 2> waiting{pollfd{inotify_, POLLIN, 0}, pollfd{stop_, POLLIN, 0}};
        alignas(inotify_event) std::array<char, 4096> buffer{};
        while (true) {
            if (::poll(waiting.data(), waiting.size(), -1) < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return;
            }
            // Stopping comes before pending file events, so no further callback starts once the
            // destructor's write is seen.
            if (waiting[1].revents != 0) {
                return;
            }
            bool ours = false;
            ssize_t length = 0;
            // The descriptor is non-blocking, so this drains the queue until read has nothing
            // more, and a burst of events leads to a single callback.
            while ((length = ::read(inotify_, buffer.data(), buffer.size())) > 0) {
                for (ssize_t offset = 0; offset < length;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
                    // Whole names are compared, so closing KeyValueStore.json.lock in the same
                    // folder does not count. An event about the folder itself has len 0 and no
                    // name to read.
                    ours = ours || (event->len > 0 && name_ == event->name);
                    // Events vary in size, as len covers the name with its padding: a len of 32
                    // after the 16-byte header moves offset by 48.
                    offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                }
            }
            if (ours) {
                changed_();
            }
        }
    }

    std::function<void()> changed_;
    std::string name_;
    int inotify_ = -1;
    int stop_ = -1;
    std::thread thread_;
};

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    // The first reading is adopted before the watch thread exists, so it needs no lock, and its
    // keys are not announced.
    if (const std::optional<FileState> read = readFile()) {
        (void)adoptFile(*read);
    }
    watch_ = std::make_unique<Watch>(file_, [this] { fileMayHaveChanged(); });
}

// Ends the watch thread while the mutex and values its callback uses are still alive.
KeyValueStore::~KeyValueStore() { watch_.reset(); }

KeyValueStore& KeyValueStore::defaultStore() {
    static KeyValueStore store(files::dataHome() / "Velk Keys" / "KeyValueStore.json");
    return store;
}

// Gives nullopt when reading fails, a default state when there is no file, and isReadable false
// with empty values when the text is not a JSON object.
std::optional<KeyValueStore::FileState> KeyValueStore::readFile() const {
    std::optional<std::string> text;
    try {
        text = files::readFile(file_, maximumFileBytes);
    } catch (const std::exception& error) {
        log().error("The key-value store could not read " + file_.string() + ": " + error.what());
        return std::nullopt;
    }
    FileState state;
    if (!text) {
        return state;  // no file yet: an empty store
    }
    state.contents = *text;
    std::string fault;
    try {
        const json::Value root = json::parse(*text);
        if (root.is_object()) {
            for (auto member = root.begin(); member != root.end(); ++member) {
                if (std::optional<PropertyListValue> value = propertyListFromJSON(member.value())) {
                    state.values.insert_or_assign(member.key(), std::move(*value));
                }
            }
            return state;
        }
        fault = "its top level is not an object";
    } catch (const json::DecodingError& error) {
        fault = error.what();
    }
    log().error("The key-value store " + file_.string() + " is unreadable (" + fault +
                "); its values count as empty and the file is left as it is.");
    state.isReadable = false;
    return state;
}

// Compares the union of both key sets, so added, removed and altered keys all count. With {a: 1,
// b: 2} in memory and {b: 3, c: 4} in the file, the result is a, b, c, in ascending order. Once
// the watch runs, the caller must hold mutex_.
std::vector<std::string> KeyValueStore::adoptFile(const FileState& read) {
    std::set<std::string> keys;
    for (const auto& [key, value] : values_) {
        keys.insert(key);
    }
    for (const auto& [key, value] : read.values) {
        keys.insert(key);
    }
    std::vector<std::string> changed;
    for (const std::string& key : keys) {
        const auto before = values_.find(key);
        const auto after = read.values.find(key);
        const bool same = before != values_.end() && after != read.values.end() && before->second == after->second;
        if (!same) {
            changed.push_back(key);
        }
    }
    values_ = read.values;
    lastContents_ = read.contents;
    return changed;
}

void KeyValueStore::announce(std::vector<std::string> changedKeys) const {
    if (changedKeys.empty()) {
        return;
    }
    // The closure owns the keys and does not refer to the store, so it may run after the store is
    // gone.
    MainQueue::async([changedKeys = std::move(changedKeys)] {
        NotificationCenter::defaultCenter().post(std::string(didChangeExternallyNotification),
                                                 {{std::string(changeReasonKey), static_cast<int>(serverChange)},
                                                  {std::string(changedKeysKey), changedKeys}});
    });
}

void KeyValueStore::fileMayHaveChanged() { (void)synchronize(); }

bool KeyValueStore::synchronize() {
    std::vector<std::string> changed;
    {
        // Read under the lock, so that a write of ours in between cannot be undone by an older reading.
        const std::scoped_lock guard(mutex_);
        const std::optional<FileState> read = readFile();
        if (!read || !read->isReadable) {
            return false;
        }
        // A write by set can wake the watch too; its text equals lastContents_, so nothing is
        // announced. A deleted file reads as empty text, which differs from saved text, so its
        // keys are dropped and announced.
        if (read->contents == lastContents_) {
            return true;
        }
        changed = adoptFile(*read);
    }
    announce(std::move(changed));
    return true;
}

std::optional<PropertyListValue> KeyValueStore::object(std::string_view key) const {
    const std::scoped_lock guard(mutex_);
    const auto found = values_.find(std::string(key));
    if (found == values_.end()) {
        return std::nullopt;
    }
    // Copied while the lock is held, so a later set or reload does not affect the caller's value.
    return found->second;
}

std::optional<PropertyListValue::Array> KeyValueStore::array(std::string_view key) const {
    std::optional<PropertyListValue> value = object(key);
    if (!value || !value->isArray()) {
        return std::nullopt;
    }
    return value->asArray();
}

std::optional<PropertyListValue::Dictionary> KeyValueStore::dictionary(std::string_view key) const {
    std::optional<PropertyListValue> value = object(key);
    if (!value || !value->isDictionary()) {
        return std::nullopt;
    }
    return value->asDictionary();
}

void KeyValueStore::set(std::string_view key, std::optional<PropertyListValue> value) {
    if (value) {
        // Refused up front, so that a value the file cannot hold never blocks saving the others.
        (void)json::encode(toJSON(*value));
    }
    std::vector<std::string> changedOutside;
    {
        // The file lock comes first because it may wait on another process; holding mutex_
        // meanwhile would block readers in this one.
        const FileLock lock(file_);
        const std::scoped_lock guard(mutex_);
        const std::optional<FileState> read = readFile();
        if (read && read->isReadable && read->contents != lastContents_) {
            // Merging before the change keeps other writers' keys. With {a: 1} in memory and {a:
            // 1, b: 2} in the file, setting c writes a, b and c, and announces b.
            changedOutside = adoptFile(*read);
        }
        if (value) {
            values_.insert_or_assign(std::string(key), std::move(*value));
        } else {
            values_.erase(std::string(key));
        }
        if (read && !read->isReadable) {
            log().error("The key-value store " + file_.string() + " was not written over, as it is unreadable; " +
                        "its values stay in effect until the program ends.");
        } else {
            const std::string contents = encoded(values_);
            try {
                files::writeAtomically(file_, contents);
                // Updated only after a successful write, so that it keeps matching the text on
                // disk when saving fails.
                lastContents_ = contents;
            } catch (const files::FileError& error) {
                log().error("The key-value store could not be saved to " + file_.string() + ": " + error.what() +
                            "; its values stay in effect until the program ends.");
            }
        }
    }
    // The caller's own value has just replaced whatever another writer gave this key, so it is not
    // reported as an outside change.
    std::erase(changedOutside, std::string(key));
    announce(std::move(changedOutside));
}

}  // namespace velk
