// This program's version and the version that last ran, as the user defaults remember it.
#pragma once

#include "Platform/Foundation/UserDefaults.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

struct VersionRecord {
    // The user default that holds the version that last ran.
    static constexpr std::string_view recordedVersionKey = "RecordedVersion";

    // The bundle's short version string.
    std::string version;
    std::reference_wrapper<UserDefaults> defaults;

    // The text under "RecordedVersion"; none while no version was recorded.
    [[nodiscard]] std::optional<std::string> recorded() const;
    // Whether another version ran before this one: false while none was recorded.
    [[nodiscard]] bool isOfAnotherVersion() const;
    // Stores this version as the one that last ran.
    void recordVersion() const;
};

}  // namespace velk
