// Plays key clicks from quieter copies of the three key sounds: each is read, scaled by a fixed gain,
// written to a private folder and registered once, so a key press only plays a sound that is ready.
#pragma once

#include "Keyboard/KeyClickEngine.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Sound/SystemSounds.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace velk {

class BoostedKeyClickEngine final : public KeyClickEngine {
public:
    // Why the engine could not be made.
    class BoostError : public Error {
    public:
        enum class Kind { wouldClip, registrationFailed };

        static BoostError wouldClip(std::filesystem::path source, float peak, float gainDecibels);
        static BoostError registrationFailed(std::filesystem::path copy, std::int32_t status);

        Kind kind;
        std::filesystem::path file;  // the source that would clip, or the copy that was not registered
        float peak = 0;
        float gainDecibels = 0;
        std::int32_t status = 0;

    private:
        BoostError(Kind kind, const std::string& description, std::filesystem::path file);
    };

    using SoundPlayer = std::function<void(SystemSounds::SoundID)>;
    using SoundRegistrar = std::function<SystemSounds::Registration(const std::filesystem::path&)>;

    struct Sound {
        std::string_view fileName;
        std::uint32_t identifier;  // the number callers ask for
    };
    // In the order they are prepared.
    static constexpr std::array<Sound, 3> sounds{{
        {"key_press_click.caf", 1104},
        {"key_press_modifier.caf", 1156},
        {"key_press_delete.caf", 1155},
    }};

    // Prepares the three sounds from `soundsFolder` into `workingDirectory`, which must exist and be the
    // program's own. Throws BoostError, or Error when a sound file cannot be read or written.
    BoostedKeyClickEngine(float gainDecibels, const std::filesystem::path& workingDirectory,
                          SoundPlayer playSystemSound, const std::filesystem::path& soundsFolder,
                          const SoundRegistrar& registerSystemSound = SystemSounds::registerSound);

    // Plays the copy registered for the asked number; a number without one plays nothing.
    void play(std::uint32_t sound) override;

    [[nodiscard]] const std::map<std::uint32_t, SystemSounds::SoundID>& boostedSounds() const { return boostedSounds_; }

private:
    static void writeBoostedCopy(const std::filesystem::path& source, const std::filesystem::path& copy,
                                 float gainDecibels);

    std::map<std::uint32_t, SystemSounds::SoundID> boostedSounds_;
    SoundPlayer playSystemSound_;
};

}  // namespace velk
