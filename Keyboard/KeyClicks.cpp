/*
 * Turns a key press into a sound number and hands it to one engine shared by the whole process. A
 * press must pass the access and settings checks before the engine is asked for, so a silenced
 * keyboard does not cause one to be built here. Building it first prepares a private folder, and a
 * failure at either step is logged and leaves no engine. The getter and the setter both go through
 * one slot guarded by a mutex.
 */
#include "Keyboard/KeyClicks.hpp"

#include "Core/Keys/KeyModel.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Keyboard/BoostedKeyClickEngine.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/Log.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Platform/Sound/SystemSounds.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace velk {

namespace {

// A null `engine` is a valid outcome, so `made` records separately that the slot is settled and
// must not be filled again.
struct EngineSlot {
    std::mutex lock;
    bool made = false;
    std::shared_ptr<KeyClickEngine> engine;
};

EngineSlot& slot() {
    static EngineSlot shared;
    return shared;
}

const Log& log() {
    static const Log shared(logSubsystem, "KeyClicks");
    return shared;
}

std::shared_ptr<KeyClickEngine> makeEngine() {
    try {
        const std::filesystem::path folder = KeyClicks::prepareWorkingDirectory();
        return std::make_shared<BoostedKeyClickEngine>(KeyClicks::gainDecibels, folder, SystemSounds::play,
                                                       Bundle::main().root() / "Sounds");
    } catch (const std::exception& error) {
        log().error(std::string("key clicks stay silent: ") + error.what());
        return nullptr;
    }
}

}  // namespace

// The shared temporary folder is never given a predictable name, which another user could take first.
std::filesystem::path KeyClicks::prepareWorkingDirectory() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || runtime[0] != '/') {
        // mkdtemp writes the real name over the six X's in place, so the string must be writable
        // and holds the finished path afterwards.
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("KeyClicks-" + std::to_string(::getpid()) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw Error("cannot make a folder for the key clicks: " + std::string(std::strerror(errno)));
        }
        return pattern;
    }
    const std::filesystem::path folder = workingDirectory();
    // Creating first and asking questions later leaves no gap between a check and the creation:
    // success proves that the folder is new.
    if (::mkdir(folder.c_str(), 0700) == 0) {
        return folder;
    }
    if (errno != EEXIST) {
        throw Error("cannot make the folder " + folder.string() + ": " + std::strerror(errno));
    }
    struct stat status {};
    // lstat judges a symbolic link itself, not its target, so a link fails the folder test. The
    // mask 077 finds any right of group or others: 0700 passes, while 0750 leaves 050 and is
    // refused.
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() ||
        (status.st_mode & 077) != 0) {
        throw Error("the folder " + folder.string() + " exists and is not the program's own");
    }
    return folder;
}

std::filesystem::path KeyClicks::workingDirectory() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::filesystem::path root = runtime != nullptr && runtime[0] == '/' ? std::filesystem::path(runtime)
                                                                               : std::filesystem::temp_directory_path();
    return root / ("KeyClicks-" + std::to_string(::getpid()));
}

std::shared_ptr<KeyClickEngine> KeyClicks::engine() {
    EngineSlot& shared = slot();
    const std::lock_guard guard(shared.lock);
    if (!shared.made) {
        // Set before the attempt, so a failed one is not repeated at every key press. The lock is
        // held while the engine is made, so nothing in makeEngine may call engine() or
        // setEngine().
        shared.made = true;
        shared.engine = makeEngine();
    }
    return shared.engine;
}

void KeyClicks::setEngine(std::shared_ptr<KeyClickEngine> engine) {
    EngineSlot& shared = slot();
    const std::lock_guard guard(shared.lock);
    // Even a null engine counts as made, which keeps the default one from being built later.
    shared.made = true;
    shared.engine = std::move(engine);
}

std::uint32_t KeyClicks::soundFor(const KeyModel& key) {
    // Tested before the key type, or a delete key of the special type would get 1156.
    if (text::lowercased(key.identifier()) == "delete") {
        return 1155;
    }
    if (key.keyType() == KeyType::special || key.keyType() == KeyType::space) {
        return 1156;
    }
    return 1104;
}

void KeyClicks::play(const KeyModel& key, bool hasFullAccess) {
    if (!hasFullAccess || !UserSettings::keyboardClicks()) {
        return;
    }
    if (const std::shared_ptr<KeyClickEngine> clicks = engine()) {
        clicks->play(soundFor(key));
    }
}

}  // namespace velk
