/*
 * Checks a sound file once, keeps its path under a new number, and hands that path to libcanberra
 * at each play. Both calls share one registry, whose lock guards the paths, the next number and
 * the context.
 */
#include "Platform/Sound/SystemSounds.hpp"

#include "Platform/Foundation/Log.hpp"

#include <canberra.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <string>

namespace velk {

namespace {

struct Registry {
    std::mutex lock;
    std::map<SystemSounds::SoundID, std::string> files;
    // Starts at 1 because 0 in a Registration names no sound.
    SystemSounds::SoundID nextSound = 1;
    ca_context* context = nullptr;  // opened at the first play, kept for the process
    bool contextFailed = false;
};

Registry& registry() {
    static Registry* shared = new Registry;  // never destroyed: sounds may play while the program exits
    return *shared;
}

const Log& log() {
    static const Log shared(logSubsystem, "SystemSounds");
    return shared;
}

}  // namespace

SystemSounds::Registration SystemSounds::registerSound(const std::filesystem::path& file) {
    // O_NONBLOCK keeps a pipe with no writer from blocking the open; O_NOFOLLOW refuses a path
    // whose last part is a symbolic link.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (descriptor < 0) {
        return {.status = errno, .sound = 0};
    }
    struct stat status {};
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    ::close(descriptor);
    // A folder can be opened for reading, so it gets past open and is refused here with EINVAL.
    if (!regular) {
        return {.status = EINVAL, .sound = 0};
    }
    Registry& shared = registry();
    const std::lock_guard guard(shared.lock);
    const SoundID sound = shared.nextSound++;
    shared.files.emplace(sound, file.string());
    return {.status = 0, .sound = sound};
}

void SystemSounds::play(SoundID sound) {
    Registry& shared = registry();
    const std::lock_guard guard(shared.lock);
    const auto found = shared.files.find(sound);
    if (found == shared.files.end() || shared.contextFailed) {
        return;
    }
    if (shared.context == nullptr) {
        if (const int result = ca_context_create(&shared.context); result != CA_SUCCESS) {
            shared.context = nullptr;
            // Remembered so that later plays return at once instead of trying, and logging, again.
            shared.contextFailed = true;
            log().info(std::string("no event-sound service: ") + ca_strerror(result));
            return;
        }
    }
    const int result = ca_context_play(shared.context, 0, CA_PROP_MEDIA_FILENAME, found->second.c_str(),
                                       CA_PROP_EVENT_DESCRIPTION, "key click", nullptr);
    // Unlike a failed creation, this leaves the context in use, so the next play tries again.
    if (result != CA_SUCCESS) {
        log().debug(std::string("a sound was not played: ") + ca_strerror(result));
    }
}

}  // namespace velk
