// Short sounds the program plays on demand, such as key clicks: a sound file is registered once and
// then played by the number it was given, through the desktop's event-sound service (libcanberra),
// where a sound device exists.
#pragma once

#include <cstdint>
#include <filesystem>

namespace velk {

class SystemSounds {
public:
    SystemSounds() = delete;

    using SoundID = std::uint32_t;

    struct Registration {
        std::int32_t status = 0;  // 0 when registered; else the errno value of opening the file
        SoundID sound = 0;        // the number to play it by (0 names none)
    };

    // Registers a sound file for playing. The file must be a regular file that can be opened now; it is read
    // again at each play, so it must stay in place.
    [[nodiscard]] static Registration registerSound(const std::filesystem::path& file);

    // Plays a registered sound without waiting for it; nothing happens for an unknown number, and a missing
    // sound device only leaves the sound unheard.
    static void play(SoundID sound);
};

}  // namespace velk
