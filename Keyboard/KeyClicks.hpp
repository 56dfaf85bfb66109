// The key click of each key press: a click for a letter, a modifier sound for the named keys and the space
// bar, a delete sound for delete; played only with full access and the "keyboardClicks" setting on.
#pragma once

#include "Keyboard/KeyClickEngine.hpp"

#include <filesystem>
#include <memory>

namespace velk {

class KeyModel;

class KeyClicks {
public:
    KeyClicks() = delete;

    static constexpr float gainDecibels = -12.0F;

    // The program's own folder for the scaled copies: "KeyClicks-" and the process number, in the user's
    // runtime folder (which only the user can open).
    [[nodiscard]] static std::filesystem::path workingDirectory();
    // Makes the working folder, mode 0700, and returns it. One left by an earlier process with the same
    // number is used only when it is a folder of this user's that no one else can open; else throws Error.
    // Without a runtime folder, a fresh folder with an unguessable name in the temporary folder stands in.
    [[nodiscard]] static std::filesystem::path prepareWorkingDirectory();

    // The process-wide engine, made at the first call; none when it could not be made (logged once), and then
    // clicks stay silent for the rest of the process. A caller may replace it (with a silent engine, say).
    [[nodiscard]] static std::shared_ptr<KeyClickEngine> engine();
    static void setEngine(std::shared_ptr<KeyClickEngine> engine);

    // The number of the sound a key plays: 1155 for delete, 1156 for the other named keys and the space bar,
    // else 1104.
    [[nodiscard]] static std::uint32_t soundFor(const KeyModel& key);

    static void play(const KeyModel& key, bool hasFullAccess);
};

}  // namespace velk
